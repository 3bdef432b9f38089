#include "ui/reference_view/psychrometric_chart.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainterPath>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "ui/reference_view/measure_table_model.h"
#include "ui/reference_view/reference_texts.h"

namespace humix::ui {

namespace {

namespace ref = humix::reference;

// Margins of the plot area inside the drawing, px.
constexpr double kLeftMargin = 52;
constexpr double kRightMargin = 44;
constexpr double kTopMargin = 12;
constexpr double kBottomMargin = 40;
constexpr double kTemperatureTickK = 5;  // a tick every 5 K (5 °C)
constexpr double kPointRadius = 4.5;     // px
constexpr int kTickLength = 4;           // px

const QColor kCurveColour(0, 96, 160);
const QColor kSaturationColour(0, 0, 128);
const QColor kStateColour(200, 0, 0);
const QColor kDewColour(0, 128, 0);
const QColor kWetBulbColour(160, 96, 0);
const QColor kGridColour(225, 225, 225);

// A round step of about a fifth of span: 1, 2 or 5 times a power of ten.
double RoundStep(double span) {
  const double raw = span / 5;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double m : {1.0, 2.0, 5.0}) {
    if (raw <= m * power) return m * power;
  }
  return 10 * power;
}

QString Number(double value, const QString& separator, int digits = 4) {
  return NumberText(std::abs(value) < 1e-9 ? 0.0 : value, digits, separator);
}

}  // namespace

QRectF TChartPicture::PlotArea(const QRectF& bounds) {
  return bounds.adjusted(kLeftMargin, kTopMargin, -kRightMargin, -kBottomMargin);
}

double TChartPicture::TopMassRatio() const {
  if (!Data) return 1;
  double top = std::max(Data->StateMassRatio, Data->WetBulbMassRatio);
  for (const std::vector<double>& curve : Data->Curves) {
    for (const double v : curve) {
      if (std::isfinite(v)) top = std::max(top, v);
    }
  }
  if (!(top > 0)) return 1;
  const double step = RoundStep(top);
  return std::ceil(top / step) * step;
}

QPointF TChartPicture::PointAt(const QRectF& bounds, double tK, double massRatio) const {
  const QRectF plot = PlotArea(bounds);
  if (!Data || !(Data->HighK > Data->LowK)) return plot.bottomLeft();
  const double x = plot.left() + (tK - Data->LowK) / (Data->HighK - Data->LowK) * plot.width();
  const double y = plot.bottom() - massRatio / TopMassRatio() * plot.height();
  return {x, y};
}

void TChartPicture::Draw(QPainter& painter, const QRectF& bounds) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(bounds, Qt::white);
  if (!Data) {
    painter.setPen(Qt::black);
    painter.drawText(bounds, Qt::AlignCenter | Qt::TextWordWrap, Reason);
    painter.restore();
    return;
  }
  const TChartData& d = *Data;
  const QRectF plot = PlotArea(bounds);
  const QFontMetricsF metrics(painter.font());
  const double top = TopMassRatio();
  const double yStep = RoundStep(top);

  // The grid and the axes' ticks.
  painter.setPen(QPen(kGridColour, 1));
  for (double t = d.LowK; t <= d.HighK + 1e-9; t += kTemperatureTickK) {
    const QPointF p = PointAt(bounds, t, 0);
    painter.drawLine(QPointF(p.x(), plot.top()), QPointF(p.x(), plot.bottom()));
  }
  for (double m = 0; m <= top + 1e-9; m += yStep) {
    const QPointF p = PointAt(bounds, d.LowK, m);
    painter.drawLine(QPointF(plot.left(), p.y()), QPointF(plot.right(), p.y()));
  }
  painter.setPen(QPen(Qt::black, 1));
  painter.drawRect(plot);
  for (double t = d.LowK; t <= d.HighK + 1e-9; t += kTemperatureTickK) {
    const QPointF p = PointAt(bounds, t, 0);
    painter.drawLine(p, p + QPointF(0, kTickLength));
    const QString label = Number(ref::FromKelvin(t, TemperatureUnit), DecimalSeparator);
    painter.drawText(QRectF(p.x() - 30, p.y() + kTickLength, 60, metrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop, label);
  }
  for (double m = 0; m <= top + 1e-9; m += yStep) {
    const QPointF p = PointAt(bounds, d.LowK, m);
    painter.drawLine(p, p - QPointF(kTickLength, 0));
    painter.drawText(QRectF(bounds.left(), p.y() - metrics.height() / 2,
                            kLeftMargin - kTickLength - 3, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, Number(m, DecimalSeparator));
  }
  painter.drawText(QRectF(plot.left(), plot.bottom() + kTickLength + metrics.height(), plot.width(),
                          metrics.height() + 2),
                   Qt::AlignHCenter | Qt::AlignTop,
                   QCoreApplication::translate("ReferenceView", "Температура, %1")
                       .arg(TemperatureUnitText(TemperatureUnit)));
  painter.save();
  painter.translate(bounds.left() + metrics.height() / 2 + 1, plot.center().y());
  painter.rotate(-90);
  painter.drawText(
      QRectF(-plot.height() / 2, -metrics.height() / 2, plot.height(), metrics.height()),
      Qt::AlignCenter, QCoreApplication::translate("ReferenceView", "Влагосодержание, г/кг"));
  painter.restore();

  // The curves, clipped to the plot area; each labelled at its right end.
  painter.save();
  painter.setClipRect(plot.adjusted(-1, -1, 1, 1));
  for (std::size_t c = 0; c < d.Curves.size(); ++c) {
    const bool saturation = c + 1 == d.Curves.size();
    painter.setPen(QPen(saturation ? kSaturationColour : kCurveColour, saturation ? 2.0 : 1.0));
    QPainterPath path;
    bool drawing = false;
    for (std::size_t i = 0; i < d.TemperaturesK.size() && i < d.Curves[c].size(); ++i) {
      const double v = d.Curves[c][i];
      if (!std::isfinite(v)) {
        drawing = false;
        continue;
      }
      const QPointF p = PointAt(bounds, d.TemperaturesK[i], v);
      if (drawing) {
        path.lineTo(p);
      } else {
        path.moveTo(p);
        drawing = true;
      }
    }
    painter.drawPath(path);
  }
  painter.restore();
  painter.setPen(kCurveColour);
  for (std::size_t c = 0; c < d.Curves.size(); ++c) {
    const std::vector<double>& curve = d.Curves[c];
    if (curve.empty() || !std::isfinite(curve.back())) continue;
    QPointF p = PointAt(bounds, d.HighK, curve.back());
    if (p.y() < plot.top()) continue;  // leaves through the top
    painter.drawText(
        QRectF(plot.right() + 3, p.y() - metrics.height() / 2, kRightMargin - 3, metrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("%1 %").arg(static_cast<int>(c + 1) * kChartCurveStepPercent));
  }

  // The state, its dew point (along the constant mixing ratio) and its wet bulb.
  const QPointF state = PointAt(bounds, d.StateK, d.StateMassRatio);
  const QPointF dew = PointAt(bounds, d.DewPointK, d.StateMassRatio);
  const QPointF wet = PointAt(bounds, d.WetBulbK, d.WetBulbMassRatio);
  painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
  painter.drawLine(state, dew);
  if (std::isfinite(d.WetBulbMassRatio)) painter.drawLine(state, wet);
  const auto mark = [&](const QPointF& at, const QColor& colour) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(colour);
    painter.drawEllipse(at, kPointRadius, kPointRadius);
    painter.setBrush(Qt::NoBrush);
  };
  mark(dew, kDewColour);
  if (std::isfinite(d.WetBulbMassRatio)) mark(wet, kWetBulbColour);
  mark(state, kStateColour);

  // The key, top left inside the plot.
  const struct {
    QColor Colour;
    QString Text;
  } key[] = {{kStateColour, QCoreApplication::translate("ReferenceView", "Состояние")},
             {kDewColour, QCoreApplication::translate("ReferenceView", "Точка росы")},
             {kWetBulbColour, QCoreApplication::translate("ReferenceView", "Мокрый термометр")}};
  double y = plot.top() + 8 + metrics.height() / 2;
  for (const auto& entry : key) {
    mark(QPointF(plot.left() + 12, y), entry.Colour);
    painter.setPen(Qt::black);
    painter.drawText(
        QRectF(plot.left() + 22, y - metrics.height() / 2, plot.width() - 24, metrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter, entry.Text);
    y += metrics.height() + 2;
  }
  painter.restore();
}

QString TChartPicture::Summary() const {
  if (!Data) return Reason;
  const auto t = [this](double k) {
    return Number(ref::FromKelvin(k, TemperatureUnit), DecimalSeparator) + QLatin1Char(' ') +
           TemperatureUnitText(TemperatureUnit);
  };
  return QCoreApplication::translate("ReferenceView",
                                     "Состояние: %1, %2 г/кг; точка росы %3; мокрый термометр %4")
      .arg(t(Data->StateK), Number(Data->StateMassRatio, DecimalSeparator), t(Data->DewPointK),
           t(Data->WetBulbK));
}

TPsychrometricChart::TPsychrometricChart(QWidget* parent) : QWidget(parent) {
  setAccessibleName(QCoreApplication::translate("ReferenceView", "Психрометрическая диаграмма"));
  setMinimumSize(320, 240);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPsychrometricChart::SetPicture(TChartPicture picture) {
  picture_ = std::move(picture);
  setAccessibleDescription(picture_.Summary());
  update();
}

QPointF TPsychrometricChart::PointAt(double tK, double massRatio) const {
  return picture_.PointAt(QRectF(rect()), tK, massRatio);
}

bool TPsychrometricChart::SaveAs(const QString& path) const {
  const QRectF bounds(QPointF(0, 0), QSizeF(size()));
  if (QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(size());
    svg.setViewBox(bounds);
    svg.setTitle(accessibleName());
    svg.setDescription(accessibleDescription());
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    painter.setFont(font());
    picture_.Draw(painter, bounds);
    // The generator reports no failure of its own: the file must be there.
    return painter.end() && QFileInfo(path).size() > 0;
  }
  const qreal ratio = devicePixelRatioF();
  QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  QPainter painter(&image);
  painter.setFont(font());
  picture_.Draw(painter, bounds);
  painter.end();
  return image.save(path, "PNG");
}

void TPsychrometricChart::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  picture_.Draw(painter, QRectF(rect()));
}

}  // namespace humix::ui
