// The maker's web address, opened in the user's browser by a click on the logo or the address.
#pragma once

#include <QString>
#include <functional>

#include "ui/main_window.h"

namespace humix::ui {

// The address, fixed when the program is built; never taken from any input.
QString MakerWebAddress();

// How an address reaches the browser. The default is OpenInDesktopBrowser; tests put their own.
using TBrowserOpener = std::function<void(const QString& address)>;
void SetBrowserOpener(TBrowserOpener opener);  // an empty opener restores the default

// Hands address to the desktop's handler for web addresses without waiting for it and without
// a word when there is none.
void OpenInDesktopBrowser(const QString& address);

// Both open the maker's web address, at every click.
void LogoBoxClick(TMainWindow& window);
void WebLinkLabelClick(TMainWindow& window);

}  // namespace humix::ui
