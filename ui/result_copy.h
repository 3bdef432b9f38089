// Copying the result.
#pragma once

#include "ui/main_window.h"

namespace humix::ui {

// Puts ResultEdit's text, exactly as shown, on the clipboard.
void CopyResult(TMainWindow& window);

}  // namespace humix::ui
