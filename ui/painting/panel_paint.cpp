#include "ui/painting/panel_paint.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPoint>

namespace humix::ui {
namespace {

constexpr QRect kLogoFrame(0, 0, 70, 70);  // px, the logo box's frame, (0, 0) to (70, 70) exclusive
constexpr QPoint kLogoOrigin(5, 5);        // px, where the logo's top-left pixel goes
constexpr qreal kHiDpiLogoRatio = 2.0;     // device pixels per pixel of the larger logo

// A white rectangle outlined in black on its own outermost pixels. The outline is filled as four
// one-pixel bars rather than stroked, so that it lands on exactly those pixels for every size,
// one pixel wide or high included.
void DrawFramedRect(QPainter& canvas, const QRect& rect) {
  if (rect.isEmpty()) {
    return;
  }
  canvas.fillRect(rect, Qt::white);
  const int right = rect.left() + rect.width() - 1;   // last column
  const int bottom = rect.top() + rect.height() - 1;  // last row
  canvas.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), Qt::black);
  canvas.fillRect(QRect(rect.left(), bottom, rect.width(), 1), Qt::black);
  canvas.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), Qt::black);
  canvas.fillRect(QRect(right, rect.top(), 1, rect.height()), Qt::black);
}

// The logo read from its resource: a fresh image at every call, nothing kept between paints.
// A missing or unreadable resource gives a null image; the reader is asked first whether it
// can read the data at all, so that nothing is printed for a missing file.
QImage LoadLogo(const QString& resource) {
  if (resource.isEmpty() || !QFile::exists(resource)) {
    return QImage();
  }
  // Read as the bitmap it is, by Qt's own reader: guessing the type of a name without a suffix
  // would load every image plugin to ask it.
  QImageReader reader(resource, "bmp");
  reader.setAutoDetectImageFormat(false);
  if (!reader.canRead()) {
    return QImage();
  }
  return reader.read();
}

}  // namespace

void PaintFramedPanel(QPainter& canvas, const QRect& clientRect) {
  DrawFramedRect(canvas, clientRect);
}

void PaintLogoBox(QPainter& canvas, const QRect& clientRect, const QColor& background,
                  const QString& logoResource, const QString& hiDpiLogoResource) {
  canvas.fillRect(clientRect, background);
  DrawFramedRect(canvas, kLogoFrame);
  const qreal ratio = canvas.device() != nullptr ? canvas.device()->devicePixelRatioF() : 1.0;
  QImage logo;
  if (ratio > 1.0) {
    logo = LoadLogo(hiDpiLogoResource);
    logo.setDevicePixelRatio(kHiDpiLogoRatio);
  }
  if (logo.isNull()) {
    logo = LoadLogo(logoResource);
  }
  if (logo.isNull()) {
    return;
  }
  canvas.save();
  canvas.setCompositionMode(QPainter::CompositionMode_Source);  // a plain copy: nothing transparent
  canvas.setRenderHint(QPainter::SmoothPixmapTransform);        // only where it is scaled
  canvas.drawImage(kLogoOrigin, logo);
  canvas.restore();
}

}  // namespace humix::ui
