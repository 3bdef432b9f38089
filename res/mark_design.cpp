#include "res/mark_design.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

namespace humix::res {
namespace {

// The drop: a round body of radius 18 units below a pointed tip.
constexpr QPointF kDropTip(30.0, 4.0);      // units, the tip of the drop
constexpr QPointF kDropCentre(30.0, 37.0);  // units, centre of the round body
constexpr double kDropRadius = 18.0;        // units, radius of the round body (bottom at 55)

// The thermometer standing in the drop.
constexpr double kStemLeft = 26.0;          // units, left side of the glass stem
constexpr double kStemWidth = 8.0;          // units, width of the glass stem
constexpr double kStemTop = 14.0;           // units, top of the glass stem
constexpr QPointF kBulbCentre(30.0, 42.0);  // units, centre of the bulb
constexpr double kBulbRadius = 7.5;         // units, radius of the glass bulb
constexpr double kColumnWidth = 4.0;        // units, width of the liquid column
constexpr double kColumnTop = 22.0;         // units, top of the liquid column
constexpr double kLiquidRadius = 4.7;       // units, radius of the liquid in the bulb

// The scale: ticks to the right of the stem, every 4 units from the top of the column down,
// short and long in turn, all well inside the drop. Whole-unit positions keep the logo sharp.
constexpr double kTickLeft = 37.0;   // units, where the ticks start
constexpr double kShortTick = 3.0;   // units, length of a short tick
constexpr double kLongTick = 5.0;    // units, length of a long tick
constexpr double kTickWidth = 2.0;   // units, thickness of a tick
constexpr double kFirstTick = 22.0;  // units, centre line of the top tick
constexpr double kTickStep = 4.0;    // units, distance between ticks
constexpr int kTickCount = 4;        // ticks on the scale

QPainterPath DropOutline() {
  const double right = kDropCentre.x() + kDropRadius;
  const double left = kDropCentre.x() - kDropRadius;
  QPainterPath drop(kDropTip);
  // Right flank: leaves the tip steeply and swells into the round body.
  drop.cubicTo(QPointF(31.6, 10.5), QPointF(right, 22.0), QPointF(right, kDropCentre.y()));
  // The round body, clockwise through the bottom.
  drop.arcTo(QRectF(left, kDropCentre.y() - kDropRadius, 2 * kDropRadius, 2 * kDropRadius), 0.0,
             -180.0);
  // Left flank, the mirror image of the right one.
  drop.cubicTo(QPointF(left, 22.0), QPointF(28.4, 10.5), kDropTip);
  drop.closeSubpath();
  return drop;
}

QPainterPath ThermometerGlass() {
  QPainterPath glass;
  glass.setFillRule(Qt::WindingFill);
  glass.addRoundedRect(QRectF(kStemLeft, kStemTop, kStemWidth, kBulbCentre.y() - kStemTop),
                       kStemWidth / 2, kStemWidth / 2);
  glass.addEllipse(kBulbCentre, kBulbRadius, kBulbRadius);
  return glass;
}

QPainterPath ThermometerLiquid() {
  QPainterPath liquid;
  liquid.setFillRule(Qt::WindingFill);
  const double columnLeft = kBulbCentre.x() - kColumnWidth / 2;
  liquid.addRoundedRect(QRectF(columnLeft, kColumnTop, kColumnWidth, kBulbCentre.y() - kColumnTop),
                        kColumnWidth / 2, kColumnWidth / 2);
  liquid.addEllipse(kBulbCentre, kLiquidRadius, kLiquidRadius);
  return liquid;
}

}  // namespace

void DrawMark(QPainter& painter) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);

  painter.setBrush(QColor(kMarkTeal));
  painter.drawPath(DropOutline());

  painter.setBrush(QColor(kMarkWhite));
  painter.drawPath(ThermometerGlass());

  painter.setBrush(QColor(kMarkNavy));
  painter.drawPath(ThermometerLiquid());

  // The ticks are filled bars rather than stroked lines, so that they land on whole pixels.
  QPainterPath ticks;
  for (int i = 0; i < kTickCount; ++i) {
    const double y = kFirstTick + i * kTickStep;
    const double length = (i % 2 == 0) ? kShortTick : kLongTick;
    ticks.addRect(QRectF(kTickLeft, y - kTickWidth / 2, length, kTickWidth));
  }
  painter.setBrush(QColor(kMarkWhite));
  painter.drawPath(ticks);
  painter.restore();
}

}  // namespace humix::res
