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

// Resource paths of the maker's logo: a 60 × 60 bitmap, and the same design at 120 × 120 for
// screens with more than one device pixel per pixel.
inline constexpr const char* kLogoResource = ":/KALIDRON";
inline constexpr const char* kHiDpiLogoResource = ":/KALIDRON@2x";

// The logo box: clientRect filled with background, then a black frame with a white interior on
// the fixed square from (0, 0) to (70, 70) exclusive whatever the box's size, then the logo loaded
// afresh and drawn opaque with its top-left pixel at (5, 5), covering 60 × 60 pixels. At a device
// pixel ratio of 1 it is logoResource, unscaled; above 1 it is hiDpiLogoResource taken as an
// image of ratio 2 (at ratio 2 unscaled, device pixel for device pixel; between, scaled down
// smoothly), or logoResource scaled up where that is missing. A logo that is missing or cannot
// be read leaves the framed white square, silently.
void PaintLogoBox(QPainter& canvas, const QRect& clientRect, const QColor& background,
                  const QString& logoResource = QString::fromLatin1(kLogoResource),
                  const QString& hiDpiLogoResource = QString::fromLatin1(kHiDpiLogoResource));

}  // namespace humix::ui
