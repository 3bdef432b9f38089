// The calculator's two views: the classic window and the reference model's window, one shown at
// a time in the same place. Ctrl+Tab goes from either to the other; the classic window also
// offers it, with the help (F1) and the About box, from the context menu of its bands, and names
// the keys in its accessible description. The classic window's controls, pixels and size stay
// as they are: the keys and the menu are actions of the form, not controls on it.
#pragma once

#include "ui/main_window.h"
#include "ui/reference_view/reference_window.h"

namespace humix::ui {

// Run by CreateMainWindow once the controls exist: the form's actions and its description, and
// the result box's tooltip on copying.
void AttachViewActions(TMainWindow& window);

// Shows the reference view where the classic window stands (created on first use, with the
// choices of the user's configuration folder) and hides the classic window; and back.
void ShowReferenceView(TMainWindow& window);
void ShowClassicView(TMainWindow& window);

// The reference view of the window, nullptr before it was first shown.
TReferenceWindow* ReferenceView(const TMainWindow& window);

}  // namespace humix::ui
