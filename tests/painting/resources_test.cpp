// The built-in pictures: the logo bitmap's exact format, read byte by byte, its picture, and the
// window and desktop icons.
#include "res/resources.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <set>

namespace {

constexpr int kFileHeaderSize = 14;  // bytes, BITMAPFILEHEADER before the device-independent part
constexpr int kLogoSide = 60;        // pixels, width and height of the logo
constexpr int kPaletteOffset =
    kFileHeaderSize + 40;            // bytes, colour table after the 40-byte header
constexpr int kPaletteEntries = 32;  // colours in the table
constexpr int kPixelOffset = kPaletteOffset + kPaletteEntries * 4;  // bytes, first pixel row

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Little-endian unsigned value of width bytes at offset.
std::uint32_t ReadLE(const QByteArray& bytes, int offset, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<std::uint8_t>(bytes.at(offset + i));
  }
  return value;
}

// The logo's raw pixels as palette indexes, addressed from the top row down as seen on screen.
class RawLogo {
 public:
  explicit RawLogo(QByteArray bytes) : bytes_(std::move(bytes)) {}
  bool Complete() const { return bytes_.size() == kPixelOffset + kLogoSide * kLogoSide; }
  int Index(int x, int y) const {
    const int storedRow = kLogoSide - 1 - y;  // rows are stored bottom-up
    return static_cast<std::uint8_t>(bytes_.at(kPixelOffset + storedRow * kLogoSide + x));
  }
  QRgb Colour(int x, int y) const {
    const int entry = kPaletteOffset + Index(x, y) * 4;
    return qRgb(static_cast<std::uint8_t>(bytes_.at(entry + 2)),
                static_cast<std::uint8_t>(bytes_.at(entry + 1)),
                static_cast<std::uint8_t>(bytes_.at(entry)));
  }

 private:
  QByteArray bytes_;
};

QString Logo() {
  return QStringLiteral(":/KALIDRON");
}

}  // namespace

class ResourcesTest : public QObject {
  Q_OBJECT

 private slots:
  void logoHeaderFields_data();
  void logoHeaderFields();
  void logoSizes();
  void logoBorderIsWhite();
  void logoStandsUpright();
  void logoReadByQt();
  void hiDpiLogoIsTheSameDesignAtTwiceTheSize();
  void windowIcon();
  void desktopIcons_data();
  void desktopIcons();
};

// Every field of the file header and of the 40-byte bitmap header.
void ResourcesTest::logoHeaderFields_data() {
  QTest::addColumn<int>("offset");
  QTest::addColumn<int>("width");
  QTest::addColumn<uint>("expected");
  const int h = kFileHeaderSize;  // the device-independent part starts here
  QTest::newRow("file type BM") << 0 << 2 << uint(0x4D42);
  QTest::newRow("file size") << 2 << 4 << uint(14 + 3768);
  QTest::newRow("file reserved 1") << 6 << 2 << uint(0);
  QTest::newRow("file reserved 2") << 8 << 2 << uint(0);
  QTest::newRow("offset of the pixels") << 10 << 4 << uint(14 + 40 + 128);
  QTest::newRow("header size") << h + 0 << 4 << uint(40);
  QTest::newRow("width") << h + 4 << 4 << uint(60);
  QTest::newRow("height, positive: bottom-up") << h + 8 << 4 << uint(60);
  QTest::newRow("planes") << h + 12 << 2 << uint(1);
  QTest::newRow("bits per pixel") << h + 14 << 2 << uint(8);
  QTest::newRow("compression: none") << h + 16 << 4 << uint(0);
  QTest::newRow("size of the pixels") << h + 20 << 4 << uint(3600);
  QTest::newRow("pixels per metre across") << h + 24 << 4 << uint(2834);
  QTest::newRow("pixels per metre down") << h + 28 << 4 << uint(2834);
  QTest::newRow("colours used") << h + 32 << 4 << uint(32);
  QTest::newRow("colours important") << h + 36 << 4 << uint(32);
}

void ResourcesTest::logoHeaderFields() {
  QFETCH(int, offset);
  QFETCH(int, width);
  QFETCH(uint, expected);
  const QByteArray bytes = ReadAll(Logo());
  QVERIFY(bytes.size() >= offset + width);
  QCOMPARE(ReadLE(bytes, offset, width), expected);
}

// 3768 bytes as a device-independent bitmap: header, 32 colours of 4 bytes, 3600 bytes of pixels.
void ResourcesTest::logoSizes() {
  const QByteArray bytes = ReadAll(Logo());
  QCOMPARE(bytes.size() - kFileHeaderSize, 3768);
  QCOMPARE(bytes.size() - kPixelOffset, 3600);
  for (int entry = 0; entry < kPaletteEntries; ++entry) {
    QCOMPARE(static_cast<int>(bytes.at(kPaletteOffset + entry * 4 + 3)), 0);  // reserved byte
  }
}

void ResourcesTest::logoBorderIsWhite() {
  const RawLogo logo(ReadAll(Logo()));
  QVERIFY(logo.Complete());
  for (int i = 0; i < kLogoSide; ++i) {
    for (const QPoint p :
         {QPoint(i, 0), QPoint(i, kLogoSide - 1), QPoint(0, i), QPoint(kLogoSide - 1, i)}) {
      QVERIFY2(logo.Colour(p.x(), p.y()) == qRgb(255, 255, 255),
               qPrintable(QStringLiteral("border pixel (%1, %2)").arg(p.x()).arg(p.y())));
    }
  }
}

// A picture, not a blank: several colours, and the drop's narrow tip above its wide round body
// (rows stored the wrong way round would show it upside down).
void ResourcesTest::logoStandsUpright() {
  const RawLogo logo(ReadAll(Logo()));
  QVERIFY(logo.Complete());
  std::set<int> indexes;
  auto inked = [&logo](int y) {
    int count = 0;
    for (int x = 0; x < kLogoSide; ++x) {
      count += logo.Colour(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    }
    return count;
  };
  for (int y = 0; y < kLogoSide; ++y) {
    for (int x = 0; x < kLogoSide; ++x) {
      indexes.insert(logo.Index(x, y));
    }
  }
  QVERIFY(indexes.size() >= 3);
  QVERIFY2(inked(10) > 0 && inked(10) < inked(45), "the drop's tip is at the top");
}

// Qt's reader, which the logo box uses, sees the same picture as the raw bytes describe.
void ResourcesTest::logoReadByQt() {
  const RawLogo raw(ReadAll(Logo()));
  QVERIFY(raw.Complete());
  const QImage logo(Logo());
  QCOMPARE(logo.size(), QSize(kLogoSide, kLogoSide));
  for (int y = 0; y < kLogoSide; ++y) {
    for (int x = 0; x < kLogoSide; ++x) {
      QCOMPARE(logo.pixel(x, y), raw.Colour(x, y));
    }
  }
}

// The logo for a device pixel ratio of 2: 120 × 120 in the same 8-bit format and colour table,
// a white ring two pixels wide, and, averaged over 2 × 2 blocks, the 60-pixel logo again.
void ResourcesTest::hiDpiLogoIsTheSameDesignAtTwiceTheSize() {
  const QString path = QStringLiteral(":/KALIDRON@2x");
  const QByteArray bytes = ReadAll(path);
  QCOMPARE(bytes.size(), kPixelOffset + 120 * 120);
  QCOMPARE(ReadLE(bytes, kFileHeaderSize + 4, 4), 120u);    // width
  QCOMPARE(ReadLE(bytes, kFileHeaderSize + 8, 4), 120u);    // height, bottom-up
  QCOMPARE(ReadLE(bytes, kFileHeaderSize + 14, 2), 8u);     // bits per pixel
  QCOMPARE(ReadLE(bytes, kFileHeaderSize + 24, 4), 5668u);  // pixels per metre: 144 dpi
  const QByteArray small = ReadAll(Logo());
  QCOMPARE(bytes.mid(kPaletteOffset, kPaletteEntries * 4),
           small.mid(kPaletteOffset, kPaletteEntries * 4));

  const QImage large = QImage(path).convertToFormat(QImage::Format_RGB32);
  const QImage logo = QImage(Logo()).convertToFormat(QImage::Format_RGB32);
  QCOMPARE(large.size(), QSize(120, 120));
  for (int i = 0; i < 120; ++i) {
    for (const QPoint p : {QPoint(i, 0), QPoint(i, 1), QPoint(i, 118), QPoint(i, 119), QPoint(0, i),
                           QPoint(1, i), QPoint(118, i), QPoint(119, i)}) {
      QVERIFY2(large.pixel(p) == qRgb(255, 255, 255),
               qPrintable(QStringLiteral("ring pixel (%1, %2)").arg(p.x()).arg(p.y())));
    }
  }
  // Mean difference per channel between the 60-pixel logo and the large one's 2 × 2 averages:
  // the antialiased edges differ a little, a shifted, turned or other picture a lot.
  double difference = 0;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 60; ++x) {
      const QRgb a = logo.pixel(x, y);
      int r = 0;
      int g = 0;
      int b = 0;
      for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
        const QRgb c = large.pixel(QPoint(2 * x, 2 * y) + d);
        r += qRed(c);
        g += qGreen(c);
        b += qBlue(c);
      }
      difference += std::abs(r / 4.0 - qRed(a)) + std::abs(g / 4.0 - qGreen(a)) +
                    std::abs(b / 4.0 - qBlue(a));
    }
  }
  difference /= 60.0 * 60.0 * 3.0;
  QVERIFY2(difference < 2.0, qPrintable(QString::number(difference)));
}

void ResourcesTest::windowIcon() {
  QImageReader reader(QStringLiteral(":/MAINICON"));
  QCOMPARE(reader.format(), QByteArray("png"));
  const QImage icon = reader.read();
  QCOMPARE(icon.size(), QSize(256, 256));
  QCOMPARE(qAlpha(icon.pixel(128, 128)), 255);  // the mark fills the middle
  QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);        // around it the icon is transparent
}

// The desktop icon theme: the same mark at every size, in hicolor/NxN/apps/humix.png.
void ResourcesTest::desktopIcons_data() {
  QTest::addColumn<int>("size");
  for (const QString& size : QStringLiteral(HUMIX_ICON_SIZES).split(QLatin1Char(','))) {
    QTest::newRow(qPrintable(size + QStringLiteral(" px"))) << size.toInt();
  }
}

void ResourcesTest::desktopIcons() {
  QFETCH(int, size);
  const QString path = QStringLiteral(HUMIX_ICON_DIR "/hicolor/%1x%1/apps/humix.png").arg(size);
  QImageReader reader(path);
  QCOMPARE(reader.format(), QByteArray("png"));
  const QImage icon = reader.read();
  QCOMPARE(icon.size(), QSize(size, size));
  QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
}

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QGuiApplication app(argc, argv);
  humix::res::InitResources();
  ResourcesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "resources_test.moc"
