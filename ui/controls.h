// The window layer: the nine kinds of control the calculator's window is built from, on Qt Widgets.
//
// Each kind fixes its look and behaviour once, so that the window's control table only places
// controls and sets texts and colours. Events reach the calculator through plain callbacks that
// the window attaches after every control exists; a callback left empty does nothing.
//
// How each kind delivers its events:
// - edit box: OnChange runs synchronously on every change of the text, also one made by the
//   program (SetText), before the change returns;
// - drop-down list: OnSelectionChange runs only for an entry the user chose, later, when the
//   posted notification leaves the event queue; selecting an entry by program runs nothing;
// - radio button: OnClick runs after the click has checked the clicked button and cleared its
//   sibling, also when it was checked already; checking by program runs nothing;
// - label, paint box: OnClick runs for a mouse click (press and release over the control);
// - form: OnClose runs when the form is asked to close, with the accept flag preset to true.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>

namespace humix::ui {

// Text colours and backgrounds of the window, RGB.
inline const QColor kGreen(0, 255, 0);      // the form and the bands without a frame
inline const QColor kWhite(255, 255, 255);  // every control's background
inline const QColor kBlack(0, 0, 0);        // the default text colour
inline const QColor kTeal(0, 128, 128);     // the address and the telephone numbers
inline const QColor kNavy(0, 0, 128);       // the web address and the definition

// Places control at (left, top) in its parent's client coordinates with the given outer size.
// A parent with a border (a paint box with HasBorder) has its client area inside that border.
void PlaceControl(QWidget& control, int left, int top, int width, int height);

// Sets the text colour of control (its foreground in every state).
void SetTextColor(QWidget& control, const QColor& color);

// The click of a label or a paint box: the left button pressed over the control and released
// over it again. The control passes its press and release events on.
class TClickTracker {
 public:
  void Press(QMouseEvent& event);
  // Runs onClick (when set) when the release completes a click.
  void Release(const QWidget& control, QMouseEvent& event, const std::function<void()>& onClick);

 private:
  bool pressed_ = false;
};

// The top-level window: title bar with system menu, minimize and close buttons, no maximize
// button, a client area of fixed size that neither the frame nor the window manager can change.
class TForm : public QWidget {
 public:
  TForm(const QString& caption, int clientWidth, int clientHeight, const QColor& background);
  // Centres the window's outer frame on the primary screen (whole pixels, rounded down).
  void CenterOnScreen();

  std::function<void(bool& accept)> OnClose;
  // Tab and Shift+Tab: the next or previous control in creation order that is a tab stop,
  // enabled and shown, wrapping around. Every radio button is a stop of its own (Qt's default
  // would visit one button per group).
  bool focusNextPrevChild(bool next) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
};

// A text-less child window that draws nothing itself: OnPaint draws it on its client area.
// With a border, a one-pixel black window border surrounds the client area, which then starts
// at (1, 1) and is two pixels narrower and lower than the box.
class TPaintBox : public QWidget {
 public:
  TPaintBox(QWidget& parent, const QColor& background, bool hasBorder = false);
  bool HasBorder() const { return hasBorder_; }
  const QColor& Color() const { return background_; }
  // The client area in the box's own coordinates.
  QRect ClientArea() const;

  // canvas is translated to the client area's origin and clipped to it; the rectangle is the
  // client rectangle (0, 0, client width, client height).
  std::function<void(QPainter& canvas, const QRect& clientRect)> OnPaint;
  std::function<void()> OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QColor background_;
  bool hasBorder_;
  TClickTracker clicks_;
};

// A static one-line text that sizes itself to its text whenever the text changes, draws no
// background of its own, centres its text vertically and reports clicks. Not a tab stop.
class TLabel : public QLabel {
 public:
  // font, when given, is set before the text, so that the label is laid out and sized once, in
  // its own font.
  TLabel(QWidget& parent, int left, int top, const QString& text, bool centred = false,
         const QFont& font = QFont());
  void SetText(const QString& text);

  std::function<void()> OnClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  TClickTracker clicks_;
};

// A single-line edit box with a flat one-pixel black border; the text scrolls horizontally.
// A result box is read-only and disabled: neither typing nor the focus reach it. Its context
// menu offers "Копировать" all the same.
class TEditBox : public QLineEdit {
 public:
  enum class TKind { Edit, Result };
  // font, when given, is set before the text, so that the text is laid out once, in the box's
  // own font.
  TEditBox(QWidget& parent, const QString& text, TKind kind = TKind::Edit,
           const QFont& font = QFont());
  // Sets the text by program. A result box then shows it from its first character, as an edit
  // box of the original platform shows a new text: a long text loses its end from view, never
  // its start (a minus sign stays in sight).
  void SetText(const QString& text);
  std::string Utf8Text() const { return text().toStdString(); }

  std::function<void()> OnChange;
  // Runs for the result box's context menu entry "Копировать", and for Ctrl+C (the platform's
  // copy keys) in an edit box without a selection; with a selection the keys copy it as usual.
  std::function<void()> OnCopy;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TKind kind_;
};

// A multi-line text box that wraps at word boundaries, with neither border nor scroll bars;
// disabled, so it takes neither focus nor input, and it shows the arrow cursor.
class TTextBox : public QPlainTextEdit {
 public:
  explicit TTextBox(QWidget& parent);
  void SetText(const QString& text) { setPlainText(text); }
  QString Text() const { return toPlainText(); }
};

// A choose-only drop-down list with a flat one-pixel border; its opened list shows at most
// eight entries at a time and scrolls for the others.
class TDropDownList : public QComboBox {
 public:
  explicit TDropDownList(QWidget& parent);
  void SetItems(const QStringList& items);
  QStringList Items() const;
  // The selected index, -1 for none.
  int SelectedIndex() const { return currentIndex(); }
  // Selects by program: runs no handler.
  void SelectIndex(int index) { setCurrentIndex(index); }

  std::function<void()> OnSelectionChange;

 protected:
  // With the focus, the closed list shows its text highlighted in the highlight colours of its
  // palette, as the original platform shows a focused list.
  void paintEvent(QPaintEvent* event) override;
};

// A frame with a caption. Not a tab stop.
class TGroupBox : public QGroupBox {
 public:
  TGroupBox(QWidget& parent, const QString& caption);
};

// An option button that sizes itself to its caption and round mark. The buttons of one parent
// form one group: a click checks the clicked one and clears the others.
class TRadioButton : public QRadioButton {
 public:
  // font, when given, is set before the button sizes itself, so that it is sized once.
  TRadioButton(QWidget& parent, int left, int top, const QString& caption,
               const QFont& font = QFont());
  bool Checked() const { return isChecked(); }
  // Sets or clears this button's check mark alone, leaving its siblings as they are; runs no
  // handler.
  void SetChecked(bool checked);

  std::function<void()> OnClick;

 protected:
  void changeEvent(QEvent* event) override;
};

}  // namespace humix::ui
