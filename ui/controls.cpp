#include "ui/controls.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPalette>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace humix::ui {

namespace {

void SetBackground(QWidget& control, const QColor& color) {
  QPalette palette = control.palette();
  palette.setColor(QPalette::Window, color);
  palette.setColor(QPalette::Base, color);
  control.setPalette(palette);
}

}  // namespace

void PlaceControl(QWidget& control, int left, int top, int width, int height) {
  QPoint origin(0, 0);
  if (const auto* box = dynamic_cast<const TPaintBox*>(control.parentWidget())) {
    origin = box->ClientArea().topLeft();
  }
  control.setGeometry(QRect(origin + QPoint(left, top), QSize(width, height)));
}

void SetTextColor(QWidget& control, const QColor& color) {
  QPalette palette = control.palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::WindowText, color);
    palette.setColor(group, QPalette::Text, color);
    palette.setColor(group, QPalette::ButtonText, color);
  }
  control.setPalette(palette);
}

// ---- TClickTracker

void TClickTracker::Press(QMouseEvent& event) {
  pressed_ = event.button() == Qt::LeftButton;
  event.accept();
}

void TClickTracker::Release(const QWidget& control, QMouseEvent& event,
                            const std::function<void()>& onClick) {
  const bool click = pressed_ && event.button() == Qt::LeftButton &&
                     control.rect().contains(event.position().toPoint());
  pressed_ = false;
  event.accept();
  if (click && onClick) {
    onClick();
  }
}

// ---- TForm

TForm::TForm(const QString& caption, int clientWidth, int clientHeight, const QColor& background)
    : QWidget(nullptr,
              // Title bar with system menu, minimize and close buttons only: no maximize button;
              // the fixed-size hint asks the window manager for a frame without sizing areas.
              Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                  Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(caption);
  // The look of the edit boxes, text boxes and drop-down lists, set once here for all of them:
  // one sheet parsed once costs a fraction of a sheet per control. Flat one-pixel borders;
  // combobox-popup 0 gives a plain list popup, which honours the maximum of visible entries
  // (the default style's own popup ignores it).
  setStyleSheet(
      QStringLiteral("QLineEdit { border: 1px solid black; background: white; padding: 0px 1px; }"
                     "QPlainTextEdit { border: none; background: white; }"
                     "QComboBox { combobox-popup: 0; border: 1px solid black; background: white;"
                     " padding: 0px 2px; }"));
  // Minimum and maximum size both the client size: neither the frame nor the window manager's
  // size command can change it.
  setFixedSize(clientWidth, clientHeight);
  SetBackground(*this, background);
  setAutoFillBackground(true);
}

void TForm::CenterOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    return;
  }
  const QRect area = screen->geometry();
  const QSize outer = frameGeometry().size();
  // Whole pixels, rounded down.
  move(area.left() + (area.width() - outer.width()) / 2,
       area.top() + (area.height() - outer.height()) / 2);
}

void TForm::closeEvent(QCloseEvent* event) {
  bool accept = true;
  if (OnClose) {
    OnClose(accept);
  }
  event->setAccepted(accept);
}

void TForm::changeEvent(QEvent* event) {
  // Some window managers (and the offscreen platform) maximize even a fixed-size window on
  // request; the window refuses the state so that its size never changes.
  if (event->type() == QEvent::WindowStateChange &&
      (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
  }
  QWidget::changeEvent(event);
}

bool TForm::focusNextPrevChild(bool next) {
  QWidget* current = focusWidget();
  if (current == nullptr) {
    current = this;
  }
  // The focus chain holds the window's widgets in creation order. Qt takes the tab focus
  // policy from every radio button of a group but one, so those count by their kind.
  for (QWidget* w = current;;) {
    w = next ? w->nextInFocusChain() : w->previousInFocusChain();
    if (w == current) {
      return false;
    }
    const bool tabStop =
        (w->focusPolicy() & Qt::TabFocus) || dynamic_cast<TRadioButton*>(w) != nullptr;
    if (w != this && w->window() == this && tabStop && w->focusProxy() == nullptr &&
        w->isEnabled() && w->isVisibleTo(this)) {
      w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
}

// ---- TPaintBox

TPaintBox::TPaintBox(QWidget& parent, const QColor& background, bool hasBorder)
    : QWidget(&parent), background_(background), hasBorder_(hasBorder) {
  SetBackground(*this, background);
  setAttribute(Qt::WA_OpaquePaintEvent);  // the paint handler covers the whole box
}

QRect TPaintBox::ClientArea() const {
  return hasBorder_ ? rect().adjusted(1, 1, -1, -1) : rect();
}

void TPaintBox::paintEvent(QPaintEvent*) {
  QPainter canvas(this);
  if (hasBorder_) {
    // The window border: one black pixel on each outer edge.
    canvas.fillRect(rect(), kBlack);
  }
  const QRect client = ClientArea();
  if (client.isEmpty()) {
    return;
  }
  canvas.setClipRect(client);
  canvas.translate(client.topLeft());
  if (OnPaint) {
    OnPaint(canvas, QRect(QPoint(0, 0), client.size()));
  } else {
    canvas.fillRect(QRect(QPoint(0, 0), client.size()), background_);
  }
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
  clicks_.Press(*event);
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
  clicks_.Release(*this, *event, OnClick);
}

// ---- TLabel

TLabel::TLabel(QWidget& parent, int left, int top, const QString& text, bool centred,
               const QFont& font)
    : QLabel(&parent) {
  setFont(font);
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
  setAutoFillBackground(false);  // transparent: the band under it shows through
  setMargin(0);
  setIndent(0);
  setAlignment(Qt::AlignVCenter | (centred ? Qt::AlignHCenter : Qt::AlignLeft));
  setFocusPolicy(Qt::NoFocus);
  PlaceControl(*this, left, top, 0, 0);
  SetText(text);
}

void TLabel::SetText(const QString& text) {
  setText(text);
  adjustSize();
}

void TLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    adjustSize();
  }
}

void TLabel::mousePressEvent(QMouseEvent* event) {
  clicks_.Press(*event);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
  clicks_.Release(*this, *event, OnClick);
}

// ---- TEditBox

TEditBox::TEditBox(QWidget& parent, const QString& text, TKind kind, const QFont& font)
    : QLineEdit(&parent), kind_(kind) {
  setFont(font);
  setText(text);
  setCursorPosition(0);
  if (kind == TKind::Result) {
    setReadOnly(true);
    setEnabled(false);
  }
  // Connected after the initial text: setting it runs nothing.
  QObject::connect(this, &QLineEdit::textChanged, this, [this] {
    if (OnChange) {
      OnChange();
    }
  });
}

void TEditBox::SetText(const QString& text) {
  setText(text);
  if (kind_ == TKind::Result) {
    setCursorPosition(0);  // the view follows the cursor: the text shows from its start
  }
}

bool TEditBox::event(QEvent* event) {
  // A disabled widget drops its context menu event; the result box handles it here first.
  if (kind_ == TKind::Result && event->type() == QEvent::ContextMenu) {
    QMenu menu(this);
    QAction* copy = menu.addAction(QCoreApplication::translate("Window", "Копировать"));
    copy->setObjectName(QStringLiteral("CopyAction"));
    QObject::connect(copy, &QAction::triggered, this, [this] {
      if (OnCopy) {
        OnCopy();
      }
    });
    menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }
  return QLineEdit::event(event);
}

void TEditBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy) && !hasSelectedText() && OnCopy) {
    OnCopy();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

// ---- TTextBox

TTextBox::TTextBox(QWidget& parent) : QPlainTextEdit(&parent) {
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WordWrap);
  setReadOnly(true);
  setEnabled(false);
  document()->setDocumentMargin(0);
  setCursor(Qt::ArrowCursor);
  viewport()->setCursor(Qt::ArrowCursor);
}

// ---- TDropDownList

TDropDownList::TDropDownList(QWidget& parent) : QComboBox(&parent) {
  setEditable(false);
  setMaxVisibleItems(8);  // entries shown at a time in the opened list
  setFocusPolicy(Qt::StrongFocus);
  // The user's choice arrives later, through the event queue; setCurrentIndex never emits it.
  QObject::connect(
      this, &QComboBox::activated, this,
      [this](int) {
        if (OnSelectionChange) {
          OnSelectionChange();
        }
      },
      Qt::QueuedConnection);
}

void TDropDownList::SetItems(const QStringList& items) {
  const QSignalBlocker noSignals(this);
  clear();
  addItems(items);
  setCurrentIndex(-1);
}

void TDropDownList::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  if (hasFocus()) {
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.fillRect(field, palette().color(QPalette::Active, QPalette::Highlight));
    const QColor text = palette().color(QPalette::Active, QPalette::HighlightedText);
    option.palette.setColor(QPalette::ButtonText, text);
    option.palette.setColor(QPalette::Text, text);
    option.palette.setColor(QPalette::WindowText, text);
  }
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

QStringList TDropDownList::Items() const {
  QStringList items;
  for (int i = 0; i < count(); ++i) {
    items.append(itemText(i));
  }
  return items;
}

// ---- TGroupBox

TGroupBox::TGroupBox(QWidget& parent, const QString& caption) : QGroupBox(caption, &parent) {
  SetBackground(*this, kWhite);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
}

// ---- TRadioButton

TRadioButton::TRadioButton(QWidget& parent, int left, int top, const QString& caption,
                           const QFont& font)
    : QRadioButton(caption, &parent) {
  setFont(font);
  SetBackground(*this, kWhite);
  setFocusPolicy(Qt::StrongFocus);
  PlaceControl(*this, left, top, 0, 0);
  adjustSize();
  QObject::connect(this, &QAbstractButton::clicked, this, [this] {
    if (OnClick) {
      OnClick();
    }
  });
}

void TRadioButton::changeEvent(QEvent* event) {
  QRadioButton::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    adjustSize();
  }
}

void TRadioButton::SetChecked(bool checked) {
  // The group would refuse to clear its checked button, and checking one clears its siblings;
  // outside the group for a moment, this button alone changes.
  const bool exclusive = autoExclusive();
  setAutoExclusive(false);
  setChecked(checked);
  setAutoExclusive(exclusive);
}

}  // namespace humix::ui
