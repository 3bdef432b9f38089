// Pixel checks of the band painting and of the logo box on widgets grabbed headless.
#include "ui/painting/panel_paint.h"
#include "res/resources.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <optional>

namespace {

// Colour the probe's own background is filled with before its paint handler runs: wherever it
// shows, the handler painted nothing.
const QColor kUnpainted(255, 0, 255);
const QColor kGreen(0, 255, 0);  // the form's green, the bands' background

constexpr int kLogoFrameSide = 70;  // px, the logo box's frame runs over 0..69 both ways
constexpr int kLogoOffset = 5;      // px, the logo's top-left pixel

// A widget that paints itself by the function under test, like the window's bands.
class PaintProbe : public QWidget {
 public:
  explicit PaintProbe(std::function<void(QPainter&, const QRect&)> paint)
      : paint_(std::move(paint)) {
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kUnpainted);
    setPalette(colours);
  }

  // What the widget shows now, one image pixel per widget pixel.
  QImage Shot() {
    QImage shot = grab().toImage().convertToFormat(QImage::Format_RGB32);
    shot.setDevicePixelRatio(1.0);
    return shot;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter canvas(this);
    paint_(canvas, rect());
  }

 private:
  std::function<void(QPainter&, const QRect&)> paint_;
};

// Compares every pixel with the expected colour and names the first that differs.
void ExpectPixels(const QImage& shot, const QSize& size,
                  const std::function<QColor(int x, int y)>& expected) {
  QCOMPARE(shot.size(), size);  // a device pixel ratio of 1, as set for the test
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      const QColor want = expected(x, y);
      const QColor got = shot.pixelColor(x, y);
      if (got != want) {
        QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                             .arg(x)
                             .arg(y)
                             .arg(got.name(), want.name())));
      }
    }
  }
}

// What the logo box must show: background outside the fixed 70 × 70 frame, the black frame on
// its outermost pixels, white inside, and the logo's own pixels from (5, 5) when there is one.
QColor LogoBoxPixel(int x, int y, const QColor& background, const std::optional<QImage>& logo) {
  if (x >= kLogoFrameSide || y >= kLogoFrameSide) {
    return background;
  }
  if (x == 0 || y == 0 || x == kLogoFrameSide - 1 || y == kLogoFrameSide - 1) {
    return Qt::black;
  }
  if (logo) {
    const QPoint inLogo(x - kLogoOffset, y - kLogoOffset);
    if (logo->rect().contains(inLogo)) {
      return logo->pixelColor(inLogo);
    }
  }
  return Qt::white;
}

QImage Solid(const QSize& size, const QColor& colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

}  // namespace

class PanelPaintTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void panelFrameOnOwnEdges_data();
  void panelFrameOnOwnEdges();
  void logoBox_data();
  void logoBox();
  void logoReadAfreshAtEveryPaint();

 private:
  QTemporaryDir scratch_;
  QString notAnImage_;
  QString damagedLogo_;
};

void PanelPaintTest::initTestCase() {
  QVERIFY(scratch_.isValid());
  notAnImage_ = scratch_.filePath(QStringLiteral("not-an-image.bmp"));
  QFile text(notAnImage_);
  QVERIFY(text.open(QIODevice::WriteOnly));
  text.write("this is a text file, not a picture\n");
  text.close();

  // The real logo with an impossible pixel depth (3 bits) in its header.
  QFile logo(QString::fromLatin1(humix::ui::kLogoResource));
  QVERIFY(logo.open(QIODevice::ReadOnly));
  QByteArray bytes = logo.readAll();
  constexpr int kBitCountOffset = 14 + 14;  // bytes, bits per pixel in the bitmap header
  QVERIFY(bytes.size() > kBitCountOffset);
  bytes[kBitCountOffset] = 3;
  damagedLogo_ = scratch_.filePath(QStringLiteral("damaged.bmp"));
  QFile damaged(damagedLogo_);
  QVERIFY(damaged.open(QIODevice::WriteOnly));
  damaged.write(bytes);
}

// A panel of any size is white with a black frame on its own first and last rows and columns;
// after a size change the frame follows.
void PanelPaintTest::panelFrameOnOwnEdges_data() {
  QTest::addColumn<QSize>("firstSize");
  QTest::addColumn<QSize>("size");
  QTest::newRow("input and output bands 553x71") << QSize(553, 71) << QSize(553, 71);
  QTest::newRow("information band 553x81") << QSize(553, 81) << QSize(553, 81);
  QTest::newRow("contact strip 482x70") << QSize(482, 70) << QSize(482, 70);
  QTest::newRow("small square 10x10") << QSize(10, 10) << QSize(10, 10);
  QTest::newRow("three by three, one white pixel") << QSize(3, 3) << QSize(3, 3);
  QTest::newRow("two by two, all frame") << QSize(2, 2) << QSize(2, 2);
  QTest::newRow("single pixel") << QSize(1, 1) << QSize(1, 1);
  QTest::newRow("one row 7x1") << QSize(7, 1) << QSize(7, 1);
  QTest::newRow("one column 1x7") << QSize(1, 7) << QSize(1, 7);
  QTest::newRow("shrunk 553x71 to 200x30") << QSize(553, 71) << QSize(200, 30);
  QTest::newRow("grown 10x10 to 553x81") << QSize(10, 10) << QSize(553, 81);
}

void PanelPaintTest::panelFrameOnOwnEdges() {
  QFETCH(QSize, firstSize);
  QFETCH(QSize, size);
  PaintProbe panel(humix::ui::PaintFramedPanel);
  panel.resize(firstSize);
  panel.Shot();
  panel.resize(size);
  ExpectPixels(panel.Shot(), size, [&size](int x, int y) {
    const bool edge = x == 0 || y == 0 || x == size.width() - 1 || y == size.height() - 1;
    return edge ? QColor(Qt::black) : QColor(Qt::white);
  });
}

// The logo box's frame is always the square (0, 0)–(70, 70) whatever the box's size, the rest of
// the box shows its background, and the logo sits at (5, 5) at its own size; without a readable
// logo the framed white square stays, and nothing is printed.
void PanelPaintTest::logoBox_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QColor>("background");
  QTest::addColumn<QString>("resource");
  QTest::addColumn<bool>("drawn");
  const QString logo = QString::fromLatin1(humix::ui::kLogoResource);
  QTest::newRow("window's box 70x70") << QSize(70, 70) << kGreen << logo << true;
  QTest::newRow("larger box 100x90 shows its background")
      << QSize(100, 90) << kGreen << logo << true;
  QTest::newRow("wide box 120x70, navy background")
      << QSize(120, 70) << QColor(0, 0, 128) << logo << true;
  QTest::newRow("smaller box 40x50 cuts frame and logo") << QSize(40, 50) << kGreen << logo << true;
  QTest::newRow("missing resource")
      << QSize(70, 70) << kGreen << QStringLiteral(":/NO_SUCH_LOGO") << false;
  QTest::newRow("missing resource, larger box")
      << QSize(90, 80) << kGreen << QStringLiteral(":/NO_SUCH_LOGO") << false;
  QTest::newRow("no name") << QSize(70, 70) << kGreen << QString() << false;
  QTest::newRow("file that is no picture") << QSize(70, 70) << kGreen << notAnImage_ << false;
  QTest::newRow("bitmap with a damaged header") << QSize(70, 70) << kGreen << damagedLogo_ << false;
}

void PanelPaintTest::logoBox() {
  QFETCH(QSize, size);
  QFETCH(QColor, background);
  QFETCH(QString, resource);
  QFETCH(bool, drawn);
  QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
  std::optional<QImage> logo;
  if (drawn) {
    logo = QImage(resource);
    QCOMPARE(logo->size(), QSize(60, 60));
  }
  PaintProbe box([&](QPainter& canvas, const QRect& client) {
    humix::ui::PaintLogoBox(canvas, client, background, resource);
  });
  box.resize(size);
  ExpectPixels(box.Shot(), size,
               [&](int x, int y) { return LogoBoxPixel(x, y, background, logo); });
}

// Nothing of the logo is kept between paints: each paint reads the file as it is then, draws it
// at its own size, and a logo gone since the last paint leaves the white square.
void PanelPaintTest::logoReadAfreshAtEveryPaint() {
  const QString path = scratch_.filePath(QStringLiteral("changing-logo.bmp"));
  PaintProbe box([&path](QPainter& canvas, const QRect& client) {
    humix::ui::PaintLogoBox(canvas, client, kGreen, path);
  });
  box.resize(kLogoFrameSide, kLogoFrameSide);
  const QSize size(kLogoFrameSide, kLogoFrameSide);

  const QImage navy = Solid(QSize(60, 60), QColor(0, 0, 128));
  QVERIFY(navy.save(path, "BMP"));
  ExpectPixels(box.Shot(), size, [&](int x, int y) { return LogoBoxPixel(x, y, kGreen, navy); });

  const QImage smallRed = Solid(QSize(30, 20), QColor(200, 0, 0));
  QVERIFY(smallRed.save(path, "BMP"));
  ExpectPixels(box.Shot(), size,
               [&](int x, int y) { return LogoBoxPixel(x, y, kGreen, smallRed); });

  QVERIFY(QFile::remove(path));
  ExpectPixels(box.Shot(), size,
               [&](int x, int y) { return LogoBoxPixel(x, y, kGreen, std::nullopt); });
}

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  humix::res::InitResources();
  PanelPaintTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "panel_paint_test.moc"
