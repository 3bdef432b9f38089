#include "res/indexed_bitmap.h"

#include <cstddef>
#include <limits>

namespace humix::res {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;  // bytes, BITMAPFILEHEADER
constexpr std::uint32_t kInfoHeaderSize = 40;  // bytes, BITMAPINFOHEADER
constexpr std::uint32_t kColourEntrySize = 4;  // bytes per colour: blue, green, red, reserved
constexpr std::uint16_t kBitsPerPixel = 8;     // one palette index per byte
constexpr std::uint32_t kUncompressed = 0;     // BI_RGB

// Little-endian writers, as the format requires whatever the host.
void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFFu));
  }
}

int SquaredDistance(QRgb a, QRgb b) {
  const int dr = qRed(a) - qRed(b);
  const int dg = qGreen(a) - qGreen(b);
  const int db = qBlue(a) - qBlue(b);
  return dr * dr + dg * dg + db * db;
}

}  // namespace

IndexedBitmap QuantizeToPalette(const QImage& picture, const std::vector<QRgb>& palette) {
  IndexedBitmap bitmap;
  bitmap.width = picture.width();
  bitmap.height = picture.height();
  bitmap.palette = palette;
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  bitmap.pixels.reserve(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  for (int y = 0; y < rgb.height(); ++y) {
    for (int x = 0; x < rgb.width(); ++x) {
      const QRgb colour = rgb.pixel(x, y);
      std::size_t best = 0;
      int bestDistance = std::numeric_limits<int>::max();
      for (std::size_t i = 0; i < palette.size(); ++i) {
        const int distance = SquaredDistance(colour, palette[i]);
        if (distance < bestDistance) {
          bestDistance = distance;
          best = i;
        }
      }
      bitmap.pixels.push_back(static_cast<std::uint8_t>(best));
    }
  }
  return bitmap;
}

std::vector<std::uint8_t> EncodeBitmapFile(const IndexedBitmap& bitmap,
                                           std::int32_t pixelsPerMetre) {
  const auto width = static_cast<std::uint32_t>(bitmap.width);
  const auto height = static_cast<std::uint32_t>(bitmap.height);
  const auto colours = static_cast<std::uint32_t>(bitmap.palette.size());
  const std::uint32_t rowBytes = (width + 3u) & ~3u;  // bytes per row, padded to 4
  const std::uint32_t pixelBytes = rowBytes * height;
  const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + colours * kColourEntrySize;
  const std::uint32_t fileSize = pixelOffset + pixelBytes;

  std::vector<std::uint8_t> out;
  out.reserve(fileSize);
  // BITMAPFILEHEADER
  out.push_back('B');
  out.push_back('M');
  Put32(out, fileSize);
  Put16(out, 0);  // reserved
  Put16(out, 0);  // reserved
  Put32(out, pixelOffset);
  // BITMAPINFOHEADER
  Put32(out, kInfoHeaderSize);
  Put32(out, width);
  Put32(out, height);  // positive: rows stored bottom-up
  Put16(out, 1);       // planes
  Put16(out, kBitsPerPixel);
  Put32(out, kUncompressed);
  Put32(out, pixelBytes);
  Put32(out, static_cast<std::uint32_t>(pixelsPerMetre));  // horizontal resolution
  Put32(out, static_cast<std::uint32_t>(pixelsPerMetre));  // vertical resolution
  Put32(out, colours);                                     // colours used
  Put32(out, colours);                                     // colours important
  // Colour table
  for (const QRgb colour : bitmap.palette) {
    out.push_back(static_cast<std::uint8_t>(qBlue(colour)));
    out.push_back(static_cast<std::uint8_t>(qGreen(colour)));
    out.push_back(static_cast<std::uint8_t>(qRed(colour)));
    out.push_back(0);
  }
  // Pixel rows, the bottom row first
  for (std::uint32_t row = height; row-- > 0;) {
    const auto first = bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(row * width);
    out.insert(out.end(), first, first + width);
    out.insert(out.end(), rowBytes - width, 0);
  }
  return out;
}

}  // namespace humix::res
