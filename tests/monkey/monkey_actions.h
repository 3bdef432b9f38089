// The user's actions of the monkey test: what a person can do to the window with keyboard and
// mouse, drawn from a seed, described for a failure report and carried out on the window.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "ui/main_window.h"

namespace humix::monkey {

enum class TActionKind {
  Type,        // click into an edit box at a point, then type text
  Backspace,   // Backspace Count times in an edit box
  Delete,      // Delete Count times in an edit box
  ClearAll,    // select all (Ctrl+A), then Backspace
  MoveCursor,  // Home, End, Left or Right in an edit box
  Paste,       // put Text on the clipboard, then Ctrl+V in an edit box (after Ctrl+A if Whole)
  ListKey,     // a navigation key on a closed drop-down list
  ListPopup,   // open a drop-down list, walk to an entry with the keyboard, press Return
  RadioClick,  // a mouse click on one of the two formula radio buttons
  Tab,         // Tab, or Shift+Tab, on the control that has the focus
};

// One action. Which control it works on is Pick among the controls of its kind that are visible
// at the time (a person cannot reach a hidden one), so that every action can run in any history.
struct TAction {
  TActionKind Kind = TActionKind::Tab;
  std::uint32_t Pick = 0;
  std::uint32_t Where = 0;  // the click's x offset, the entry of a popup, the key of ListKey
  int Count = 1;
  bool Whole = false;  // Paste over the whole text; Tab backwards
  std::string Text;    // UTF-8
};

// count actions drawn from seed: always the same ones for the same seed.
std::vector<TAction> DrawActions(std::uint64_t seed, int count);

// Carries the action out on the window, lets every posted event run, and returns what was done
// as a person would read it ("type \"1,5\" into InputValueEdit at x 40"), naming the control
// the action reached; "nothing" when no control of its kind was visible.
std::string Perform(const TAction& action, ui::TMainWindow& window);

}  // namespace humix::monkey
