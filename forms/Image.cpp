/*
 * Decodes .bmp and .ico bytes into pixels that run from the top row down. Numbers are read through
 * Byte, which checks the offset, so a file that is cut short raises an Error and is not read past
 * its end. Rows turns a pixel's position into a file offset, and MakeImage asks a callback for the
 * colours one by one.
 */
#include "forms/Image.h"

#include <algorithm>
#include <utility>

#include "forms/Error.h"

namespace forms {
namespace {

void Require(bool condition) {
  if (!condition) throw Error("Неверный формат рисунка");
}

std::uint8_t Byte(Bytes file, int at) {
  Require(at >= 0 && std::cmp_less(at, file.size()));
  return file[at];
}

// The low byte comes first: the bytes 40 and 1 give 40 | 1 << 8 = 296.
int Word(Bytes file, int at) { return Byte(file, at) | Byte(file, at + 1) << 8; }

int DoubleWord(Bytes file, int at) { return Word(file, at) | Word(file, at + 2) << 16; }

Color BlueGreenRed(Bytes file, int at) {
  return {.Red = Byte(file, at + 2), .Green = Byte(file, at + 1), .Blue = Byte(file, at)};
}

// Both formats store their rows from the bottom up, each padded to a multiple of four bytes.
struct Rows {
  int Start, Width, Height, BitsPerPixel;

  // Rounds up to whole groups of 32 bits: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32 *
  // 4 = 16 bytes.
  int Stride() const { return (Width * BitsPerPixel + 31) / 32 * 4; }
  int End() const { return Start + Height * Stride(); }
  // Row 0 is the last in the file: with 3 rows of 16 bytes it begins at Start + 48 - 16. Below 8
  // bits per pixel this is the byte that holds the pixel.
  int Offset(int x, int y) const { return End() - (y + 1) * Stride() + x * BitsPerPixel / 8; }
};

Image MakeImage(int width, int height, const auto& colorAt) {
  Image image{width, height, {}};
  // Widened before the multiplication, so that the product is not computed in int.
  image.Pixels.reserve(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.Pixels.push_back(colorAt(x, y));
  }
  return image;
}

// The directory entry of an icon's image leads to a header, a palette, the colours and a mask.
Image ReadIconImage(Bytes file, int side) {
  // Entries of 16 bytes follow a header of 6. Their first byte is the width and their third the
  // number of colours. If none matches, the search runs off the end of the file and Byte raises
  // the Error.
  int entry = 6;
  while (Byte(file, entry) != side || Byte(file, entry + 2) != 16) entry += 16;
  // The entry holds the offset of the image, whose header of 40 bytes comes before the palette.
  const int palette = DoubleWord(file, entry + 12) + 40;
  const Rows colors{palette + 16 * 4, side, side, 4};
  const Rows mask{colors.End(), side, side, 1};
  return MakeImage(side, side, [&](int x, int y) {
    // Two pixels share a byte, the left one in the high half: 0x3A gives 3 for an even x and 10
    // for an odd one.
    const int index = Byte(file, colors.Offset(x, y)) >> (x % 2 == 0 ? 4 : 0) & 15;
    Color color = BlueGreenRed(file, palette + index * 4);
    // One bit for each pixel, the leftmost highest, and a set bit means transparent. For x = 10
    // the bit is 128 >> 2 = 32.
    if (Byte(file, mask.Offset(x, y)) & 128 >> x % 8) color.Alpha = 0;
    return color;
  });
}

}  // namespace

Image ReadBitmap(Bytes file) {
  const Rows rows{.Start = DoubleWord(file, 10),
                  .Width = DoubleWord(file, 18),
                  .Height = DoubleWord(file, 22),
                  .BitsPerPixel = Word(file, 28)};
  // Checked before MakeImage reserves memory by these sizes. A negative height would mean rows
  // stored from the top, which Rows cannot address.
  Require(rows.Width > 0 && rows.Height > 0 && rows.BitsPerPixel == 24);
  return MakeImage(rows.Width, rows.Height,
                   [&](int x, int y) { return BlueGreenRed(file, rows.Offset(x, y)); });
}

Icon ReadIcon(Bytes file) { return {ReadIconImage(file, 32), ReadIconImage(file, 16)}; }

Image Clipped(const Image& image, Size size) {
  return MakeImage(std::min(image.Width, size.Width), std::min(image.Height, size.Height),
                   [&](int x, int y) { return image.At(x, y); });
}

}  // namespace forms
