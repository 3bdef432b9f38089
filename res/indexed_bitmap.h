// An 8-bit palette image and its encoding as a Windows bitmap file (BITMAPFILEHEADER followed by
// a device-independent bitmap: BITMAPINFOHEADER, colour table, pixel rows bottom-up).
#pragma once

#include <QImage>
#include <QRgb>

#include <cstdint>
#include <vector>

namespace humix::res {

struct IndexedBitmap {
  int width = 0;                     // pixels
  int height = 0;                    // pixels
  std::vector<QRgb> palette;         // colour table, at most 256 entries, all opaque
  std::vector<std::uint8_t> pixels;  // palette indexes, row by row from the top, width * height
};

// Maps every pixel of picture to the nearest palette colour (Euclidean distance in RGB; the first
// of equally near entries wins). The picture's alpha is ignored.
IndexedBitmap QuantizeToPalette(const QImage& picture, const std::vector<QRgb>& palette);

// The bitmap as the bytes of a .bmp file: uncompressed, 8 bits per pixel, bottom-up (positive
// height), every colour of the palette counted as used and important, rows padded to 4 bytes.
std::vector<std::uint8_t> EncodeBitmapFile(const IndexedBitmap& bitmap,
                                           std::int32_t pixelsPerMetre);

}  // namespace humix::res
