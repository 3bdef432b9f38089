// Draws the program's pictures from the mark's design and writes them into a folder:
//   KALIDRON.bmp                          the logo, 60 × 60, 8 bits per pixel, 32 colours
//   KALIDRON@2x.bmp                       the logo for a device pixel ratio of 2: 120 × 120, the
//                                         same design, colours and format
//   MAINICON.png                          the window icon, 256 × 256
//   icons/hicolor/NxN/apps/humix.png      the desktop icon at every size N named on the command
//   line
// Usage: humix_res_generator OUTDIR [N...]
#include "res/indexed_bitmap.h"
#include "res/mark_design.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kLogoSize = 60;                // pixels, side of the logo
constexpr int kLogoHiDpiRatio = 2;           // device pixels per logo pixel of the larger logo
constexpr std::int32_t kLogoDensity = 2834;  // pixels per metre, both ways (72 dpi)
constexpr int kLogoColours = 32;             // entries of the logo's colour table
constexpr int kRampSteps = 10;               // steps between two of the mark's colours
static_assert(kLogoColours == 3 + 3 * (kRampSteps - 1) + 2,
              "three colours, three ramps, two mixtures");
constexpr int kMainIconSize = 256;  // pixels, side of the window icon

// Side of the square, in design units, that an icon shows: the drop with a thin margin.
constexpr double kIconViewSize = 54.0;
constexpr double kIconViewCentreX = 30.0;  // design units, centre of the drop's bounding box
constexpr double kIconViewCentreY = 29.5;  // design units

QRgb Mix(QRgb a, QRgb b, double t) {
  auto channel = [t](int from, int to) { return static_cast<int>(from + (to - from) * t + 0.5); };
  return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)),
              channel(qBlue(a), qBlue(b)));
}

// The logo's colour table: white first (the border), the mark's two colours, the nine mixtures
// between each pair of the three colours (the antialiased edges) and two mixtures of all three
// (where the drop, the glass and the column meet): 32 entries.
std::vector<QRgb> LogoPalette() {
  const QRgb corners[] = {humix::res::kMarkWhite, humix::res::kMarkTeal, humix::res::kMarkNavy};
  std::vector<QRgb> palette(std::begin(corners), std::end(corners));
  for (int from = 0; from < 3; ++from) {
    const int to = (from + 1) % 3;
    for (int step = 1; step < kRampSteps; ++step) {
      palette.push_back(Mix(corners[from], corners[to], static_cast<double>(step) / kRampSteps));
    }
  }
  const QRgb tealNavy = Mix(humix::res::kMarkTeal, humix::res::kMarkNavy, 0.5);
  palette.push_back(Mix(humix::res::kMarkWhite, tealNavy, 1.0 / 3.0));
  palette.push_back(Mix(humix::res::kMarkWhite, tealNavy, 2.0 / 3.0));
  return palette;
}

// The logo at ratio device pixels per logo pixel: side kLogoSize * ratio.
QImage DrawLogo(int ratio) {
  const int side = kLogoSize * ratio;
  QImage logo(side, side, QImage::Format_RGB32);
  logo.fill(humix::res::kMarkWhite);
  QPainter painter(&logo);
  painter.scale(side / humix::res::kMarkDesignSize, side / humix::res::kMarkDesignSize);
  humix::res::DrawMark(painter);
  return logo;
}

humix::res::IndexedBitmap LogoBitmap(int ratio) {
  humix::res::IndexedBitmap bitmap = humix::res::QuantizeToPalette(DrawLogo(ratio), LogoPalette());
  // The outermost ring of logo pixels (ratio device pixels wide) is white (index 0) whatever the
  // design does near the border.
  const auto inRing = [ratio](int i, int side) { return i < ratio || i >= side - ratio; };
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (inRing(x, bitmap.width) || inRing(y, bitmap.height)) {
        bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width + x] = 0;
      }
    }
  }
  return bitmap;
}

QImage DrawIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  const double scale = size / kIconViewSize;
  painter.scale(scale, scale);
  painter.translate(kIconViewSize / 2 - kIconViewCentreX, kIconViewSize / 2 - kIconViewCentreY);
  humix::res::DrawMark(painter);
  painter.end();
  return icon;
}

bool WriteFile(const QString& path, const std::vector<std::uint8_t>& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    return false;
  }
  const auto size = static_cast<qint64>(bytes.size());
  return file.write(reinterpret_cast<const char*>(bytes.data()), size) == size;
}

bool WritePng(const QString& path, const QImage& image) {
  return QDir().mkpath(QFileInfo(path).absolutePath()) && image.save(path, "PNG");
}

int Fail(const QString& what) {
  std::fprintf(stderr, "humix_res_generator: cannot write %s\n", qPrintable(what));
  return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: humix_res_generator OUTDIR [ICON_SIZE...]\n");
    return EXIT_FAILURE;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(out.path())) {
    return Fail(out.path());
  }

  const QString logoPath = out.filePath(QStringLiteral("KALIDRON.bmp"));
  if (!WriteFile(logoPath, humix::res::EncodeBitmapFile(LogoBitmap(1), kLogoDensity))) {
    return Fail(logoPath);
  }
  const QString hiDpiLogoPath = out.filePath(QStringLiteral("KALIDRON@2x.bmp"));
  if (!WriteFile(hiDpiLogoPath, humix::res::EncodeBitmapFile(LogoBitmap(kLogoHiDpiRatio),
                                                             kLogoDensity * kLogoHiDpiRatio))) {
    return Fail(hiDpiLogoPath);
  }
  const QString mainIconPath = out.filePath(QStringLiteral("MAINICON.png"));
  if (!WritePng(mainIconPath, DrawIcon(kMainIconSize))) {
    return Fail(mainIconPath);
  }
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size <= 0) {
      std::fprintf(stderr, "humix_res_generator: bad icon size %s\n", argv[i]);
      return EXIT_FAILURE;
    }
    const QString path =
        out.filePath(QStringLiteral("icons/hicolor/%1x%1/apps/humix.png").arg(size));
    if (!WritePng(path, DrawIcon(size))) {
      return Fail(path);
    }
  }
  return EXIT_SUCCESS;
}
