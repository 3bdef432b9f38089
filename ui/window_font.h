// The one font of the window's texts.
#pragma once

#include <QFont>

namespace humix::ui {

// The window's face is "MS Sans Serif" bold with a character-cell height of 12 pixels. That face
// exists only on Windows. Its stand-in is Liberation Sans bold (Debian's fonts-liberation, which
// the project's scripts install): a sans-serif face with Cyrillic, the degree sign and open
// metrics, narrower than the DejaVu Sans that fontconfig would pick instead, so every text keeps
// to its place in the layout. At a pixel (em) size of 11 its cell height (ascent 10 plus descent
// 2) is 12 pixels, the nearest match to the original cell.
inline constexpr const char* kWindowFontFamily = "Liberation Sans";
inline constexpr int kWindowFontPixelSize = 11;  // px, em height; gives a 12 px cell

QFont WindowFont();

}  // namespace humix::ui
