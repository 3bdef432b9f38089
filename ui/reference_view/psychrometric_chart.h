// The psychrometric chart of the reference view, drawn with QPainter: the mixing ratio over the
// temperature for the relative humidities 10 to 100 % over water at the state's pressure, the
// state itself, its dew point and its wet-bulb temperature. The same drawing goes to the screen,
// to a PNG and to an SVG file.
#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <optional>

#include "reference/units.h"
#include "ui/reference_view/reference_evaluation.h"

namespace humix::ui {

// What one drawing shows: the chart's data (none: the reason instead) and how to label it.
struct TChartPicture {
  std::optional<TChartData> Data;
  QString Reason;  // shown when there is no data
  reference::TTemperatureUnit TemperatureUnit = reference::TTemperatureUnit::tuCelsius;
  QString DecimalSeparator = QStringLiteral(".");

  // The plot area (inside the axes) for a drawing of the given size.
  static QRectF PlotArea(const QRectF& bounds);
  // The top of the mixing-ratio axis, g/kg: a round number above every point drawn.
  double TopMassRatio() const;
  // Where the point (temperature tK, mixing ratio g/kg) falls in a drawing of the given size.
  QPointF PointAt(const QRectF& bounds, double tK, double massRatio) const;
  // Draws the whole chart into bounds.
  void Draw(QPainter& painter, const QRectF& bounds) const;
  // A sentence naming the state and its two points, for a screen reader.
  QString Summary() const;
};

class TPsychrometricChart : public QWidget {
 public:
  explicit TPsychrometricChart(QWidget* parent = nullptr);
  // Shows the picture and redraws; the accessible description follows it.
  void SetPicture(TChartPicture picture);
  const TChartPicture& Picture() const { return picture_; }
  // The point in the widget's own coordinates.
  QPointF PointAt(double tK, double massRatio) const;
  // Writes the chart at the widget's size as a PNG or an SVG file (by the suffix); false when
  // the file cannot be written.
  bool SaveAs(const QString& path) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TChartPicture picture_;
};

}  // namespace humix::ui
