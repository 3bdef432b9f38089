// The painted window, pixel by pixel: the bands framed in black and white inside, the green gaps
// between them, and the logo in its box. The same checks run on a screen of scale 1 and on
// desktops scaled to 150 % and 200 %, where the program rounds the scale to a whole number of
// device pixels per pixel: every pixel named below is then a whole square of device pixels.
#include <QApplication>
#include <QImage>
#include <QTest>
#include <cmath>

#include "res/resources.h"
#include "ui/program.h"
#include "window_fixture.h"

using namespace humix::ui;
using namespace humix::ui::test;

// Takes the built-in pictures away, as in a build without them (undone by InitResources).
static void RemoveResources() {
  Q_CLEANUP_RESOURCE(humix_res);
}

namespace {

const QColor kGreenPixel(0, 255, 0);
const QColor kWhitePixel(255, 255, 255);
const QColor kBlackPixel(0, 0, 0);

QImage GrabForm(TWindowFixture& f) {
  f.Show();
  return f.Window().Form->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Device pixels per pixel of a grabbed image.
int Ratio(const QImage& image) {
  return static_cast<int>(std::lround(image.devicePixelRatio()));
}

// The first pixel of the line from..to (inclusive, horizontal or vertical, in pixels) of which
// some device pixel is not color, as "x,y", or an empty text.
QString FirstOther(const QImage& image, QPoint from, QPoint to, const QColor& color) {
  const int ratio = Ratio(image);
  const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                    (to.y() > from.y()) - (to.y() < from.y()));
  for (QPoint p = from;; p += step) {
    for (int dy = 0; dy < ratio; ++dy) {
      for (int dx = 0; dx < ratio; ++dx) {
        if (image.pixelColor(p * ratio + QPoint(dx, dy)) != color) {
          return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
        }
      }
    }
    if (p == to) {
      return {};
    }
  }
}

// The device pixels of rect (in pixels) of a grabbed image.
QImage DeviceCopy(const QImage& image, const QRect& rect) {
  const int ratio = Ratio(image);
  QImage copy = image.copy(QRect(rect.topLeft() * ratio, rect.size() * ratio));
  copy.setDevicePixelRatio(1.0);
  return copy;
}

}  // namespace

class WindowPixelsTest : public QObject {
  Q_OBJECT

 private slots:
  void ratioIsWhole();
  void lines_data();
  void lines();
  void logoIsDrawnAtFiveFiveUnscaled();
  void logoIsReadAtEveryPaintAndItsLackLeavesTheWhiteSquare();
  void focusedListShowsItsTextHighlighted_data();
  void focusedListShowsItsTextHighlighted();
};

// A scale of 1.5 is drawn at 2: a one-pixel line never falls on a device pixel and a half.
void WindowPixelsTest::ratioIsWhole() {
  TWindowFixture f;
  const QImage image = GrabForm(f);
  const qreal ratio = image.devicePixelRatio();
  QCOMPARE(ratio, std::round(ratio));
  QCOMPARE(image.size(), QSize(551, 294) * Ratio(image));
}

void WindowPixelsTest::lines_data() {
  QTest::addColumn<QPoint>("from");
  QTest::addColumn<QPoint>("to");
  QTest::addColumn<QColor>("color");
  // The green gaps between the bands.
  QTest::newRow("gap row 71") << QPoint(0, 71) << QPoint(550, 71) << kGreenPixel;
  QTest::newRow("gap row 143") << QPoint(0, 143) << QPoint(550, 143) << kGreenPixel;
  QTest::newRow("gap row 225") << QPoint(0, 225) << QPoint(550, 225) << kGreenPixel;
  QTest::newRow("gap column 70") << QPoint(70, 226) << QPoint(70, 293) << kGreenPixel;
  // InputPanel (0, 0) 553 x 71 and OutputPanel (0, 72): frames on their outermost pixels; the
  // right column lies outside the client area.
  QTest::newRow("InputPanel top") << QPoint(0, 0) << QPoint(550, 0) << kBlackPixel;
  QTest::newRow("InputPanel bottom") << QPoint(0, 70) << QPoint(550, 70) << kBlackPixel;
  QTest::newRow("InputPanel left") << QPoint(0, 0) << QPoint(0, 70) << kBlackPixel;
  QTest::newRow("InputPanel inside") << QPoint(1, 1) << QPoint(550, 1) << kWhitePixel;
  QTest::newRow("InputPanel inside left") << QPoint(1, 1) << QPoint(1, 69) << kWhitePixel;
  QTest::newRow("OutputPanel top") << QPoint(0, 72) << QPoint(550, 72) << kBlackPixel;
  QTest::newRow("OutputPanel bottom") << QPoint(0, 142) << QPoint(550, 142) << kBlackPixel;
  QTest::newRow("OutputPanel left") << QPoint(0, 72) << QPoint(0, 142) << kBlackPixel;
  QTest::newRow("OutputPanel inside") << QPoint(1, 141) << QPoint(550, 141) << kWhitePixel;
  // InfoPanel (0, 144) 553 x 81 with a window border: the border, then the frame of its client
  // area one pixel inside.
  QTest::newRow("InfoPanel border top") << QPoint(0, 144) << QPoint(550, 144) << kBlackPixel;
  QTest::newRow("InfoPanel frame top") << QPoint(1, 145) << QPoint(550, 145) << kBlackPixel;
  QTest::newRow("InfoPanel frame bottom") << QPoint(1, 223) << QPoint(550, 223) << kBlackPixel;
  QTest::newRow("InfoPanel border bottom") << QPoint(0, 224) << QPoint(550, 224) << kBlackPixel;
  QTest::newRow("InfoPanel border left") << QPoint(0, 144) << QPoint(0, 224) << kBlackPixel;
  QTest::newRow("InfoPanel frame left") << QPoint(1, 145) << QPoint(1, 223) << kBlackPixel;
  QTest::newRow("InfoPanel inside") << QPoint(2, 146) << QPoint(2, 222) << kWhitePixel;
  // LogoBox (0, 226) 70 x 70: the frame from (0, 0) to (70, 70); its bottom row is outside.
  QTest::newRow("LogoBox top") << QPoint(0, 226) << QPoint(69, 226) << kBlackPixel;
  QTest::newRow("LogoBox left") << QPoint(0, 226) << QPoint(0, 293) << kBlackPixel;
  QTest::newRow("LogoBox right") << QPoint(69, 226) << QPoint(69, 293) << kBlackPixel;
  QTest::newRow("LogoBox margin") << QPoint(1, 227) << QPoint(68, 227) << kWhitePixel;
  // ContactPanel (71, 226) 482 x 70: top and left frame; right and bottom lie outside.
  QTest::newRow("ContactPanel top") << QPoint(71, 226) << QPoint(550, 226) << kBlackPixel;
  QTest::newRow("ContactPanel left") << QPoint(71, 226) << QPoint(71, 293) << kBlackPixel;
  QTest::newRow("ContactPanel inside") << QPoint(72, 293) << QPoint(550, 293) << kWhitePixel;
}

void WindowPixelsTest::lines() {
  QFETCH(QPoint, from);
  QFETCH(QPoint, to);
  QFETCH(QColor, color);
  TWindowFixture f;
  const QImage image = GrabForm(f);
  QCOMPARE(image.size(), QSize(551, 294) * Ratio(image));
  QCOMPARE(FirstOther(image, from, to, color), QString());
}

// At ratio 1 the 60-pixel bitmap, at ratio 2 the 120-pixel one, each device pixel for device pixel.
void WindowPixelsTest::logoIsDrawnAtFiveFiveUnscaled() {
  TWindowFixture f;
  const QImage image = GrabForm(f);
  const int ratio = Ratio(image);
  QVERIFY(ratio == 1 || ratio == 2);
  const QImage logo =
      QImage(ratio == 1 ? QStringLiteral(":/KALIDRON") : QStringLiteral(":/KALIDRON@2x"))
          .convertToFormat(QImage::Format_RGB32);
  QCOMPARE(logo.size(), QSize(60, 60) * ratio);
  QImage logoPixels = logo;
  logoPixels.setDevicePixelRatio(1.0);  // compared device pixel for device pixel
  const QPoint origin = f.Window().LogoBox->pos() + QPoint(5, 5);
  QCOMPARE(DeviceCopy(image, QRect(origin, QSize(60, 60))), logoPixels);
  // The white margin around it.
  QCOMPARE(FirstOther(image, origin - QPoint(1, 1), origin + QPoint(60, -1), kWhitePixel),
           QString());
}

void WindowPixelsTest::logoIsReadAtEveryPaintAndItsLackLeavesTheWhiteSquare() {
  TWindowFixture f;
  const QImage withLogo = GrabForm(f);
  const QRect logoArea(f.Window().LogoBox->pos() + QPoint(5, 5), QSize(60, 60));
  QImage white(logoArea.size() * Ratio(withLogo), QImage::Format_RGB32);
  white.fill(kWhitePixel);
  QVERIFY(DeviceCopy(withLogo, logoArea) != white);  // the logo is there to begin with
  RemoveResources();
  const QImage without = f.Window().Form->grab().toImage().convertToFormat(QImage::Format_RGB32);
  humix::res::InitResources();
  // The frame from (0, 0) to (70, 70), white inside, nothing at (5, 5).
  const QPoint box = f.Window().LogoBox->pos();
  QCOMPARE(FirstOther(without, box, box + QPoint(69, 0), kBlackPixel), QString());
  QCOMPARE(FirstOther(without, box, box + QPoint(0, 67), kBlackPixel), QString());
  QCOMPARE(FirstOther(without, box + QPoint(69, 0), box + QPoint(69, 67), kBlackPixel), QString());
  for (int y = 1; y < 68; ++y) {
    QCOMPARE(FirstOther(without, box + QPoint(1, y), box + QPoint(68, y), kWhitePixel), QString());
  }
  // Everything else as before.
  QImage rest = without;
  QImage restWithLogo = withLogo;
  const int ratio = Ratio(withLogo);
  const QRect deviceLogoArea(logoArea.topLeft() * ratio, logoArea.size() * ratio);
  for (QImage* image : {&rest, &restWithLogo}) {
    for (int y = deviceLogoArea.top(); y <= deviceLogoArea.bottom(); ++y) {
      for (int x = deviceLogoArea.left(); x <= deviceLogoArea.right(); ++x) {
        image->setPixelColor(x, y, kWhitePixel);
      }
    }
  }
  QCOMPARE(rest, restWithLogo);
}

void WindowPixelsTest::focusedListShowsItsTextHighlighted_data() {
  QTest::addColumn<QString>("list");
  for (const char* list : {"InputMeasureList", "InputPressureUnitList", "OutputMeasureList",
                           "OutputPressureUnitList"}) {
    QTest::newRow(list) << QString::fromLatin1(list);
  }
}

void WindowPixelsTest::focusedListShowsItsTextHighlighted() {
  QFETCH(QString, list);
  TWindowFixture f;
  f.Show();
  TMainWindow& w = f.Window();
  w.Form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w.Form));
  auto* shown = w.Form->findChild<TDropDownList*>(list);
  const QColor highlight = shown->palette().color(QPalette::Active, QPalette::Highlight);
  const QColor highlightedText =
      shown->palette().color(QPalette::Active, QPalette::HighlightedText);
  auto count = [](const QImage& image, const QColor& color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        n += image.pixelColor(x, y) == color ? 1 : 0;
      }
    }
    return n;
  };
  auto shot = [&] {
    QApplication::processEvents();
    return shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  w.GoffGratchRadio->setFocus(Qt::TabFocusReason);
  const QImage unfocused = shot();
  QCOMPARE(count(unfocused, highlight), 0);
  shown->setFocus(Qt::TabFocusReason);
  const QImage focused = shot();
  // The text field, less the border and the arrow button, in the highlight colour, the text in
  // the highlighted text colour upon it.
  QVERIFY2(count(focused, highlight) > shown->width() * (shown->height() - 4) / 2,
           qPrintable(QString::number(count(focused, highlight))));
  QVERIFY(count(focused, highlightedText) > 10);
  // The border stays.
  QCOMPARE(FirstOther(focused, QPoint(0, 0), QPoint(shown->width() - 1, 0), kBlackPixel),
           QString());
}

// The screen's scale is rounded as the program rounds it, which must be set before the
// application exists.
int main(int argc, char* argv[]) {
  PrepareScreenScaling();
  QApplication application(argc, argv);
  WindowPixelsTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "window_pixels_test.moc"
