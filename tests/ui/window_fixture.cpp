#include "window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "res/resources.h"
#include "tests/support/settle.h"
#include "ui/translation.h"

namespace humix::ui::test {

TWindowFixture::TWindowFixture(const TSettingsFile& settings, bool build)
    : previousDir_(QDir::currentPath()) {
  if (!dir_.isValid() || !QDir::setCurrent(dir_.path())) {
    qFatal("no temporary directory");
  }
  const QString path = SettingsPath();
  if (settings.Kind == TSettingsFile::TKind::File) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(settings.Bytes) != settings.Bytes.size()) {
      qFatal("cannot write the settings file");
    }
  } else if (settings.Kind == TSettingsFile::TKind::Folder) {
    if (!QDir().mkdir(path)) {
      qFatal("cannot make the settings folder");
    }
  }
  if (build) {
    Build();
  }
}

TWindowFixture::~TWindowFixture() {
  if (MainWindow != nullptr) {
    delete MainWindow->Form;
  }
  QDir::setCurrent(previousDir_);
}

void TWindowFixture::Build() {
  res::InitResources();
  UseLanguage(InterfaceLanguage());  // as the program chooses it
  CalcState = calc::TCalcState{};    // as at program start
  CreateMainWindow();
}

void TWindowFixture::Show() {
  Window().Form->show();
  if (!QTest::qWaitForWindowExposed(Window().Form)) {
    qWarning("window not exposed");
  }
}

QString TWindowFixture::SettingsPath() const {
  return dir_.filePath(QStringLiteral("Humix.ini"));
}

std::optional<QByteArray> TWindowFixture::SettingsBytes() const {
  QFile file(SettingsPath());
  if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) {
    return std::nullopt;
  }
  return file.readAll();
}

bool TWindowFixture::CloseForm() {
  return Window().Form->close();
}

namespace {

// The window of the list chosen from last, to be active again once its popup has closed.
QPointer<QWidget>& ListWindow() {
  static QPointer<QWidget> window;
  return window;
}

}  // namespace

void ChooseEntry(TDropDownList& list, int index) {
  list.showPopup();
  QAbstractItemView* view = list.view();
  const int from = view->currentIndex().isValid() ? view->currentIndex().row() : -1;
  if (from < 0) {
    QTest::keyClick(view, Qt::Key_Home);
  }
  const int start = from < 0 ? 0 : from;
  for (int row = start; row < index; ++row) {
    QTest::keyClick(view, Qt::Key_Down);
  }
  for (int row = start; row > index; --row) {
    QTest::keyClick(view, Qt::Key_Up);
  }
  QTest::keyClick(view, Qt::Key_Return);
  ListWindow() = list.window();
}

void ChooseEntryAndSettle(TDropDownList& list, int index) {
  ChooseEntry(list, index);
  Settle();
}

void Settle() {
  support::Settle();
  // A desktop hands the activation back to the window when a list's popup closes; the offscreen
  // platform leaves it with the hidden popup, so it is handed back here.
  QWidget* window = ListWindow();
  ListWindow() = nullptr;
  if (window != nullptr && window->isVisible() && QApplication::activeWindow() != window) {
    QApplication::setActiveWindow(window);
  }
}

void TypeText(QLineEdit& edit, const QString& text) {
  edit.selectAll();
  QTest::keyClick(&edit, Qt::Key_Backspace);
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::KeyAction::Click, &edit, Qt::Key_unknown, QString(c),
                        Qt::NoModifier);
  }
}

QStringList ChooseFromContextMenu(TEditBox& box, const QString& entryText) {
  QStringList offered;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
      return;
    }
    for (QAction* action : menu->actions()) {
      offered.append(action->text());
      if (action->text() == entryText) {
        menu->setActiveAction(action);
      }
    }
    QTest::keyClick(menu, Qt::Key_Return);
  });
  // Through the window, as the platform delivers a click: the disabled box gets the menu event.
  QTest::mouseClick(box.window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                    box.mapTo(box.window(), box.rect().center()));
  return offered;
}

void ClickCenter(QWidget& control) {
  QTest::mouseClick(&control, Qt::LeftButton, Qt::NoModifier, control.rect().center());
}

bool Shown(const QWidget& control) {
  return control.isVisibleTo(control.window());
}

}  // namespace humix::ui::test
