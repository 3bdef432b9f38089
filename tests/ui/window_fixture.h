// A fresh main window in a fresh current directory for one test, and a user's ways to act on it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <optional>

#include "ui/main_window.h"

namespace humix::ui::test {

// What the current directory holds under the settings file's name when the window starts.
struct TSettingsFile {
  enum class TKind { None, File, Folder };
  TKind Kind = TKind::None;
  QByteArray Bytes;  // the file's content, for TKind::File

  static TSettingsFile Absent() { return {}; }
  static TSettingsFile WithBytes(QByteArray bytes) { return {TKind::File, std::move(bytes)}; }
  static TSettingsFile AsFolder() { return {TKind::Folder, {}}; }
};

// Changes into an empty temporary directory, puts the settings file there, zeroes the calculator
// state and builds the window as the program does; the destructor destroys the window and
// returns to the previous directory. Build at most one at a time.
class TWindowFixture {
 public:
  explicit TWindowFixture(const TSettingsFile& settings = TSettingsFile::Absent(),
                          bool build = true);
  ~TWindowFixture();
  TWindowFixture(const TWindowFixture&) = delete;
  TWindowFixture& operator=(const TWindowFixture&) = delete;

  // Builds the window (when the constructor was told not to).
  void Build();
  TMainWindow& Window() const { return *MainWindow; }
  // Shows the form and waits until it is exposed.
  void Show();
  // The settings file's path in the temporary directory, and its bytes (nullopt when it is not
  // a readable regular file).
  QString SettingsPath() const;
  std::optional<QByteArray> SettingsBytes() const;
  // Closes the form as the title bar's close button does; true when the close went ahead.
  bool CloseForm();

 private:
  QTemporaryDir dir_;
  QString previousDir_;
};

// Opens the list's popup and chooses the entry with the keyboard, as a user would; the list's
// selection handler is then waiting in the event queue.
void ChooseEntry(TDropDownList& list, int index);
// ChooseEntry, then lets the queued handler run.
void ChooseEntryAndSettle(TDropDownList& list, int index);
// support::Settle, then hands the activation back to the window whose list's popup took it (a
// desktop does that itself; the offscreen platform does not).
void Settle();

// Replaces the edit box's text by typing: select all, then one key per character.
void TypeText(QLineEdit& edit, const QString& text);

// Opens the result box's context menu as a right click does and chooses the entry named
// entryText; returns the entries the menu offered.
QStringList ChooseFromContextMenu(TEditBox& box, const QString& entryText);

// A left mouse click in the middle of the control.
void ClickCenter(QWidget& control);

// The control's visibility within the form (not whether the form is on screen).
bool Shown(const QWidget& control);

// UTF-8 literal to QString.
inline QString U(const char* text) {
  return QString::fromUtf8(text);
}

}  // namespace humix::ui::test
