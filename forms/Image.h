// Pixels in memory, and the reading of the two kinds of image file that are built into the program.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "forms/Style.h"
#include "forms/Units.h"

namespace forms {

using Bytes = std::span<const std::uint8_t>;

struct Image {
  int Width = 0, Height = 0;
  std::vector<Color> Pixels;  // Row by row, from the top.

  Color At(int x, int y) const { return Pixels[y * Width + x]; }
};

struct Icon {
  Image Large, Small;
};

// An uncompressed 24-bit .bmp file.
Image ReadBitmap(Bytes file);

// The sixteen-colour images of an .ico file, 32 and 16 pixels wide.
Icon ReadIcon(Bytes file);

// What of the image fits into `size`, from its top-left corner.
Image Clipped(const Image& image, Size size);

}  // namespace forms
