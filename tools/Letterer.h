// Letters the question pictures, black on grey with no shades between, and writes them as 24-bit
// bitmaps. What they say is left to Texts.h.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace letterer {

// In a text, "•" is the multiplication dot, "⁷" an exponent and "{a|b}" a built-up fraction, in
// whose denominator the letter after a degree sign is italic.
struct Line {
  int Left;      // The first column with ink.
  int Baseline;  // The lowest row of the capitals.
  std::u32string_view Text;
};

struct Picture {
  const char* File;
  int Width, Height;
  std::vector<Line> Lines;
};

// Throws, with the existing files untouched, if a font or a glyph is missing or a line leaves its
// picture.
void WritePictures(const std::vector<Picture>& pictures, const std::filesystem::path& fontFolder,
                   const std::filesystem::path& outputFolder);

}  // namespace letterer
