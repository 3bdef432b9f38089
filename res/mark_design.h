// The maker's mark: a water drop carrying a thermometer. The logo bitmap and every size of the
// window icon are drawn from this one design, so that they always agree.
#pragma once

#include <QPainter>
#include <QRgb>

namespace humix::res {

// Side of the square the mark is designed in, in design units (one unit is one logo pixel).
inline constexpr double kMarkDesignSize = 60.0;

// The mark's colours: the paper it stands on, the drop and the thermometer's column.
inline constexpr QRgb kMarkWhite = qRgb(255, 255, 255);  // paper and the thermometer's glass
inline constexpr QRgb kMarkTeal = qRgb(0, 128, 128);     // the drop
inline constexpr QRgb kMarkNavy = qRgb(0, 0, 128);  // the thermometer's liquid, column and bulb

// Draws the mark in design units: the square (0, 0)–(60, 60), the drop kept clear of its
// outermost 3 units so that a logo of 60 × 60 pixels keeps a white border. The caller sets the
// painter's transform to place and scale the square; the background is left untouched.
void DrawMark(QPainter& painter);

}  // namespace humix::res
