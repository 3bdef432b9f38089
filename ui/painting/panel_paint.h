// Painting of the window's bands: the framed white panels and the logo box.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QString>

namespace humix::ui {

// White fill and a one-pixel black frame on the outermost pixels of clientRect (the panel's own
// client rectangle): its first and last column and its first and last row, whatever its size.
void PaintFramedPanel(QPainter& canvas, const QRect& clientRect);

// Resource path of the maker's logo, a 60 × 60 bitmap.
inline constexpr const char* kLogoResource = ":/KALIDRON";

// The logo box: clientRect filled with background, then a black frame with a white interior on
// the fixed square from (0, 0) to (70, 70) exclusive whatever the box's size, then the logo loaded
// afresh from logoResource and drawn unscaled and opaque with its top-left pixel at (5, 5).
// A logo that is missing or cannot be read leaves the framed white square, silently.
void PaintLogoBox(QPainter& canvas, const QRect& clientRect, const QColor& background,
                  const QString& logoResource = QString::fromLatin1(kLogoResource));

}  // namespace humix::ui
