#include "ui/view_switch.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>

#include "ui/help_window.h"

namespace humix::ui {

namespace {

// Keeps the form's reference view and destroys it with the form (it is a window of its own, not
// one of the form's controls).
class TReferenceViewOwner : public QObject {
 public:
  explicit TReferenceViewOwner(QObject& form) : QObject(&form) {
    setObjectName(QStringLiteral("ReferenceViewOwner"));
  }
  ~TReferenceViewOwner() override { delete view_; }
  TReferenceViewOwner(const TReferenceViewOwner&) = delete;
  TReferenceViewOwner& operator=(const TReferenceViewOwner&) = delete;

  TReferenceWindow* View() const { return view_; }
  void SetView(TReferenceWindow* view) { view_ = view; }

 private:
  QPointer<TReferenceWindow> view_;
};

// By its name and its C++ type: the class has no meta-object of its own for findChild to test.
TReferenceViewOwner* OwnerOf(const TMainWindow& window) {
  return dynamic_cast<TReferenceViewOwner*>(window.Form->findChild<QObject*>(
      QStringLiteral("ReferenceViewOwner"), Qt::FindDirectChildrenOnly));
}

QAction* NewAction(TForm& form, const char* name, const QString& text, const QKeySequence& keys) {
  auto* action = new QAction(text, &form);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  form.addAction(action);
  return action;
}

// Puts the window where the other stands: the same centre, on the same screen.
void PlaceLike(QWidget& window, const QWidget& other) {
  QRect frame = window.frameGeometry();
  frame.moveCenter(other.frameGeometry().center());
  window.move(frame.topLeft());
}

}  // namespace

void AttachViewActions(TMainWindow& w) {
  TMainWindow* p = &w;
  new TReferenceViewOwner(*w.Form);
  QAction* reference = NewAction(*w.Form, "ReferenceViewAction",
                                 QCoreApplication::translate("Window", "Эталонная модель"),
                                 QKeySequence(Qt::CTRL | Qt::Key_Tab));
  QObject::connect(reference, &QAction::triggered, w.Form, [p] { ShowReferenceView(*p); });
  QAction* help = NewAction(*w.Form, "HelpAction", QCoreApplication::translate("Window", "Справка"),
                            QKeySequence::HelpContents);
  QObject::connect(help, &QAction::triggered, w.Form, [p] { ShowHelp(*p->Form); });
  QAction* about = NewAction(*w.Form, "AboutAction",
                             QCoreApplication::translate("Window", "О программе"), QKeySequence());
  QObject::connect(about, &QAction::triggered, w.Form, [p] { ShowAbout(*p->Form); });
  // A right click on a band, a label or the logo (which have no menu of their own) opens these.
  w.Form->setContextMenuPolicy(Qt::ActionsContextMenu);
  w.Form->setAccessibleDescription(
      QCoreApplication::translate("Window", "Ctrl+Tab — эталонная модель, F1 — справка"));
  w.ResultEdit->setToolTip(
      QCoreApplication::translate("Window", "Копировать: правая кнопка мыши или Ctrl+C"));
}

void ShowReferenceView(TMainWindow& w) {
  TReferenceViewOwner* owner = OwnerOf(w);
  if (owner == nullptr) return;
  if (owner->View() == nullptr) {
    auto* view = new TReferenceWindow(QString::fromStdString(DecimalSeparator));
    view->setWindowIcon(w.Form->windowIcon());
    TMainWindow* p = &w;
    view->OnClassicView = [p] { ShowClassicView(*p); };
    view->OnHelp = [view] { ShowHelp(*view); };
    view->OnAbout = [view] { ShowAbout(*view); };
    // Closing this view ends the program as closing the classic window does: the form's close
    // handler saves the formula choice.
    view->OnClose = [p] { p->Form->close(); };
    view->adjustSize();
    owner->SetView(view);
  }
  TReferenceWindow& view = *owner->View();
  PlaceLike(view, *w.Form);
  view.show();
  w.Form->hide();
  view.raise();
  view.activateWindow();
}

void ShowClassicView(TMainWindow& w) {
  TReferenceWindow* view = ReferenceView(w);
  w.Form->show();
  if (view != nullptr) view->hide();
  w.Form->raise();
  w.Form->activateWindow();
}

TReferenceWindow* ReferenceView(const TMainWindow& window) {
  const TReferenceViewOwner* owner = OwnerOf(window);
  return owner == nullptr ? nullptr : owner->View();
}

}  // namespace humix::ui
