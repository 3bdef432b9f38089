#include "monkey_actions.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QTest>

#include <array>
#include <string_view>

#include "tests/support/settle.h"

namespace humix::monkey {

namespace {

// How often each kind of action is drawn, in parts of the sum.
struct TWeight {
  TActionKind Kind;
  int Parts;
};
constexpr std::array<TWeight, 10> kWeights = {{
    {TActionKind::Type, 30},
    {TActionKind::Backspace, 10},
    {TActionKind::Delete, 4},
    {TActionKind::ClearAll, 5},
    {TActionKind::MoveCursor, 4},
    {TActionKind::Paste, 8},
    {TActionKind::ListKey, 14},
    {TActionKind::ListPopup, 7},
    {TActionKind::RadioClick, 8},
    {TActionKind::Tab, 10},
}};

// What people type into the number fields: digits, both separators, exponents (the Latin and
// the Cyrillic letter e), signs, spaces (also a no-break space), letters, the degree sign.
constexpr std::array<std::string_view, 30> kPieces = {
    "0", "1", "2", "3", "4", "5", "6",      "7", "8", "9", ".", ",", ".", ",", "e",
    "E", "е", "Е", "+", "-", " ", "\u00A0", "а", "б", "о", "З", "Ж", "°", "x", "1e5000",
};

constexpr std::array<Qt::Key, 6> kListKeys = {Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Home,
                                              Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
constexpr std::array<Qt::Key, 4> kCursorKeys = {Qt::Key_Home, Qt::Key_End, Qt::Key_Left,
                                                Qt::Key_Right};

int Between(std::mt19937_64& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

// A number as a person might type it, sometimes not quite one.
std::string NumberLike(std::mt19937_64& random) {
  std::string text;
  if (Between(random, 0, 9) == 0) text += " ";
  if (Between(random, 0, 3) == 0) text += Between(random, 0, 1) != 0 ? "-" : "+";
  for (int i = Between(random, 0, 4); i > 0; --i)
    text += static_cast<char>('0' + Between(random, 0, 9));
  if (Between(random, 0, 1) != 0) {
    text += Between(random, 0, 1) != 0 ? "." : ",";
    for (int i = Between(random, 0, 3); i > 0; --i)
      text += static_cast<char>('0' + Between(random, 0, 9));
  }
  if (Between(random, 0, 5) == 0) {
    text += Between(random, 0, 3) == 0 ? "е" : "e";  // sometimes the Cyrillic letter
    if (Between(random, 0, 1) != 0) text += "-";
    for (int i = Between(random, 0, 3); i > 0; --i)
      text += static_cast<char>('0' + Between(random, 0, 9));
  }
  if (Between(random, 0, 9) == 0) text += " ";
  return text;
}

std::string RandomText(std::mt19937_64& random) {
  if (Between(random, 0, 2) != 0) return NumberLike(random);
  std::string text;
  for (int i = Between(random, 1, 6); i > 0; --i) {
    text += kPieces[static_cast<std::size_t>(Between(random, 0, kPieces.size() - 1))];
  }
  return text;
}

template <typename Widget>
Widget* PickVisible(std::initializer_list<Widget*> widgets, std::uint32_t pick,
                    const ui::TMainWindow& window) {
  std::vector<Widget*> visible;
  for (Widget* widget : widgets) {
    if (widget->isVisibleTo(window.Form)) visible.push_back(widget);
  }
  if (visible.empty()) return nullptr;
  return visible[pick % visible.size()];
}

ui::TEditBox* PickEdit(const TAction& action, const ui::TMainWindow& w) {
  return PickVisible({w.InputTempEdit, w.InputPressureEdit, w.InputValueEdit, w.OutputTempEdit,
                      w.OutputPressureEdit},
                     action.Pick, w);
}

ui::TDropDownList* PickList(const TAction& action, const ui::TMainWindow& w) {
  return PickVisible(
      {w.InputMeasureList, w.InputPressureUnitList, w.OutputMeasureList, w.OutputPressureUnitList},
      action.Pick, w);
}

// One key press and release per character, the character as the event's text (QTest's own
// typing refuses text beyond Latin-1).
void TypeText(QWidget& widget, const std::string& utf8) {
  for (const QChar c : QString::fromUtf8(utf8)) {
    Qt::Key key = Qt::Key_unknown;
    if (c.unicode() < 0x80) key = static_cast<Qt::Key>(c.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Click, &widget, key, QString(c), Qt::NoModifier);
  }
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

std::string Name(const QWidget& widget) {
  return widget.objectName().toStdString();
}

}  // namespace

std::vector<TAction> DrawActions(std::uint64_t seed, int count) {
  std::mt19937_64 random(seed);
  int total = 0;
  for (const TWeight& weight : kWeights) total += weight.Parts;
  std::vector<TAction> actions;
  actions.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    TAction action;
    int roll = Between(random, 0, total - 1);
    for (const TWeight& weight : kWeights) {
      if (roll < weight.Parts) {
        action.Kind = weight.Kind;
        break;
      }
      roll -= weight.Parts;
    }
    action.Pick = static_cast<std::uint32_t>(random());
    action.Where = static_cast<std::uint32_t>(random());
    action.Count = Between(random, 1, 4);
    action.Whole = Between(random, 0, 1) != 0;
    if (action.Kind == TActionKind::Type || action.Kind == TActionKind::Paste) {
      action.Text = RandomText(random);
    }
    actions.push_back(std::move(action));
  }
  return actions;
}

std::string Perform(const TAction& action, ui::TMainWindow& window) {
  std::string done = "nothing";
  switch (action.Kind) {
    case TActionKind::Type:
      if (ui::TEditBox* edit = PickEdit(action, window)) {
        const int x = static_cast<int>(action.Where % static_cast<std::uint32_t>(edit->width()));
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(x, edit->height() / 2));
        TypeText(*edit, action.Text);
        done =
            "type " + Quoted(action.Text) + " into " + Name(*edit) + " at x " + std::to_string(x);
      }
      break;
    case TActionKind::Backspace:
    case TActionKind::Delete:
      if (ui::TEditBox* edit = PickEdit(action, window)) {
        const bool back = action.Kind == TActionKind::Backspace;
        for (int i = 0; i < action.Count; ++i) {
          QTest::keyClick(edit, back ? Qt::Key_Backspace : Qt::Key_Delete);
        }
        done = std::string(back ? "Backspace" : "Delete") + " x" + std::to_string(action.Count) +
               " in " + Name(*edit);
      }
      break;
    case TActionKind::ClearAll:
      if (ui::TEditBox* edit = PickEdit(action, window)) {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        done = "Ctrl+A, Backspace in " + Name(*edit);
      }
      break;
    case TActionKind::MoveCursor:
      if (ui::TEditBox* edit = PickEdit(action, window)) {
        const Qt::Key key = kCursorKeys[action.Where % kCursorKeys.size()];
        QTest::keyClick(edit, key);
        static constexpr std::array<const char*, 4> kKeyNames = {"Home", "End", "Left", "Right"};
        done = std::string(kKeyNames[action.Where % kCursorKeys.size()]) + " in " + Name(*edit);
      }
      break;
    case TActionKind::Paste:
      if (ui::TEditBox* edit = PickEdit(action, window)) {
        QApplication::clipboard()->setText(QString::fromUtf8(action.Text));
        if (action.Whole) QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        done = std::string(action.Whole ? "paste over all of " : "paste into ") + Name(*edit) +
               ": " + Quoted(action.Text);
      }
      break;
    case TActionKind::ListKey:
      if (ui::TDropDownList* list = PickList(action, window)) {
        const Qt::Key key = kListKeys[action.Where % kListKeys.size()];
        QTest::keyClick(list, key);
        static constexpr std::array<const char*, 6> kKeyNames = {"Up",  "Down",   "Home",
                                                                 "End", "PageUp", "PageDown"};
        done = std::string(kKeyNames[action.Where % kListKeys.size()]) + " on " + Name(*list);
      }
      break;
    case TActionKind::ListPopup:
      if (ui::TDropDownList* list = PickList(action, window)) {
        const int entry =
            static_cast<int>(action.Where % static_cast<std::uint32_t>(list->count()));
        list->showPopup();
        QAbstractItemView* view = list->view();
        QTest::keyClick(view, Qt::Key_Home);
        for (int i = 0; i < entry; ++i) QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        if (view->isVisible()) list->hidePopup();
        // The offscreen platform has no window manager to hand the activation back to the
        // window when the popup closes; do what one would.
        window.Form->activateWindow();
        if (!QTest::qWaitForWindowActive(window.Form)) qWarning("the window is not active again");
        done = "choose entry " + std::to_string(entry) + " in " + Name(*list);
      }
      break;
    case TActionKind::RadioClick: {
      ui::TRadioButton* radio = action.Pick % 2 == 0 ? window.WmoRadio : window.GoffGratchRadio;
      QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, radio->rect().center());
      done = "click " + Name(*radio);
      break;
    }
    case TActionKind::Tab: {
      QWidget* focus = QApplication::focusWidget();
      QWidget* target = focus != nullptr ? focus : window.Form;
      QTest::keyClick(target, Qt::Key_Tab, action.Whole ? Qt::ShiftModifier : Qt::NoModifier);
      done = std::string(action.Whole ? "Shift+Tab" : "Tab") + " from " +
             (focus != nullptr ? Name(*focus) : std::string("no focus"));
      break;
    }
  }
  support::Settle();
  return done;
}

}  // namespace humix::monkey
