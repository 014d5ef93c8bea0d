/*
 * Turns lines of text into black dots and the dots into bitmap files. WritePictures loads the
 * fonts into a Typesetter, which splits each line into plain runs and fractions and joins their
 * Ink; Draw then checks each dot against the picture's bounds and blackens its pixel. In Ink, Top
 * grows downward and 0 is the lowest row of the capitals. All pictures are drawn in memory before
 * the first file is opened, so an error in drawing leaves the disk untouched.
 */
#include "tools/Letterer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "forms/Style.h"
#include "forms/Units.h"

namespace letterer {
namespace {

namespace fs = std::filesystem;
using forms::Point;

// Black pixels, counted from where the pen began on the baseline, and how far the pen has moved.
struct Ink {
  std::vector<Point> Dots;
  int Width = 0;

  // Leaves Width alone. The argument must be another object, since push_back may move the vector
  // being read.
  void Stamp(const Ink& ink, int left, int top) {
    for (const Point dot : ink.Dots) Dots.push_back({left + dot.Left, top + dot.Top});
  }

  void Append(const Ink& ink, int raise = 0) {
    Stamp(ink, Width, -raise);
    Width += ink.Width;
  }
};

// At this size the font's own widths run some Cyrillic letters together ("кг" reads as "кт") and
// leave holes between others. So each letter gets the width of its ink and one free column.
Ink Respaced(const Ink& letter) {
  // Needs at least one dot. Ink in columns 1 to 6 moves to 0 to 5 and gets width 7.
  const auto [first, last] = std::ranges::minmax(letter.Dots, {}, &Point::Left);
  Ink ink{.Dots = {}, .Width = last.Left - first.Left + 2};
  ink.Stamp(letter, -first.Left, 0);
  return ink;
}

class Face {
 public:
  Face(const fs::path& file, int pixels) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw std::runtime_error("cannot start FreeType");
    // Owned before the font is opened, so the library is released if the constructor throws below.
    Library.reset(library);
    if (FT_New_Face(library, file.string().c_str(), 0, &Handle) ||
        FT_Set_Pixel_Sizes(Handle, 0, pixels)) {
      throw std::runtime_error("cannot read the font " + file.string());
    }
  }

  // The font's own hinting for black and white is what keeps every stroke one pixel wide.
  Ink Glyph(char32_t letter) const {
    const FT_UInt index = FT_Get_Char_Index(Handle, letter);
    // Index 0 means the font lacks the letter; loading it would draw the font's placeholder
    // instead.
    if (index == 0 || FT_Load_Glyph(Handle, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) {
      std::ostringstream message;
      message << "the font has no glyph for U+" << std::hex << std::uppercase << +letter;
      throw std::runtime_error(message.str());
    }
    const FT_GlyphSlotRec& glyph = *Handle->glyph;
    Ink ink{.Dots = {}, .Width = static_cast<int>(glyph.advance.x / 64)};
    for (int y = 0; y < static_cast<int>(glyph.bitmap.rows); ++y) {
      for (int x = 0; x < static_cast<int>(glyph.bitmap.width); ++x) {
        // Each byte holds eight pixels, the leftmost in the top bit: x = 10 is byte 1, mask 32.
        if (glyph.bitmap.buffer[y * glyph.bitmap.pitch + x / 8] & 128 >> x % 8) {
          // For a glyph 11 rows high standing on the baseline, bitmap_top is 11, so Top runs from
          // -10 to 0.
          ink.Dots.push_back({glyph.bitmap_left + x, y + 1 - glyph.bitmap_top});
        }
      }
    }
    // The rest keep the font's advance; a space, for one, has no ink for Respaced to measure.
    return (letter >= U'А' && letter <= U'я') || letter == U'°' ? Respaced(ink) : ink;
  }

 private:
  std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> Library{nullptr, FT_Done_FreeType};
  FT_Face Handle = nullptr;  // Goes with its library.
};

// Four pixels across, at the digits' mid-height.
Ink MultiplicationDot() {
  Ink dot{.Dots = {}, .Width = 5};
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const bool corner = x % 3 == 0 && y % 3 == 0;
      if (!corner) dot.Dots.push_back({x, y - 6});
    }
  }
  return dot;
}

// Widths 20 and 13 give a bar of 24 columns with the parts starting at columns 2 and 5; one free
// column after the bar makes the width 25.
Ink Fraction(const Ink& numerator, const Ink& denominator) {
  Ink ink{.Dots = {}, .Width = std::max(numerator.Width, denominator.Width) + 4};
  ink.Stamp(numerator, (ink.Width - numerator.Width) / 2, -12);
  for (int x = 0; x < ink.Width; ++x) ink.Dots.push_back({x, -4});
  ink.Stamp(denominator, (ink.Width - denominator.Width) / 2, 11);
  ink.Width += 1;
  return ink;
}

// Takes the text before `end` off the front of `text`, and `end` with it.
std::u32string_view TakeUntil(std::u32string_view& text, char32_t end) {
  // If the end mark is absent, the whole text is taken, and the min below keeps the removal within
  // its length.
  const std::u32string_view taken = text.substr(0, text.find(end));
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

class Typesetter {
 public:
  explicit Typesetter(const fs::path& folder)
      : Regular(folder / "LiberationSerif-Regular.ttf", 16),
        Italic(folder / "LiberationSerif-Italic.ttf", 16),
        Small(folder / "LiberationSerif-Regular.ttf", 11) {}

  Ink Set(std::u32string_view text) const {
    Ink ink = SetPlain(TakeUntil(text, U'{'), Regular);
    while (!text.empty()) {
      const Ink numerator = SetPlain(TakeUntil(text, U'|'), Regular);
      const Ink denominator = SetPlain(TakeUntil(text, U'}'), Italic);
      ink.Append(Fraction(numerator, denominator));
      ink.Append(SetPlain(TakeUntil(text, U'{'), Regular));
    }
    return ink;
  }

 private:
  // Only the one letter right after a degree sign uses afterDegree; previous changes with each
  // letter, so the next is Regular again.
  Ink SetPlain(std::u32string_view text, const Face& afterDegree) const {
    Ink ink;
    char32_t previous = 0;
    for (const char32_t letter : text) {
      if (letter == U'•') {
        ink.Append(MultiplicationDot());
      } else if (letter == U'⁷') {
        ink.Append(Small.Glyph(U'7'), 5);
      } else {
        ink.Append((previous == U'°' ? afterDegree : Regular).Glyph(letter));
      }
      previous = letter;
    }
    return ink;
  }

  Face Regular, Italic, Small;
};

// The two headers of an uncompressed 24-bit .bmp file.
std::string BitmapHeader(int width, int height, int pixelBytes) {
  constexpr int HeaderBytes = 54;
  // Two 16-bit fields in one: written low byte first, the 1 lands before the 24.
  constexpr int OnePlaneOf24Bits = 1 | 24 << 16;
  constexpr int DotsPerMetre = 3780;
  std::string header = "BM";
  for (const int field : {HeaderBytes + pixelBytes, 0, HeaderBytes, 40, width, height,
                          OnePlaneOf24Bits, 0, pixelBytes, DotsPerMetre, DotsPerMetre, 0, 0}) {
    for (const int shift : {0, 8, 16, 24}) header += static_cast<char>(field >> shift);
  }
  return header;
}

std::string Draw(const Picture& picture, const Typesetter& typesetter) {
  const forms::Rect bounds{0, 0, picture.Width, picture.Height};
  // Rows are padded to a multiple of four bytes: 607 pixels take 1821 bytes and a stride of 1824.
  const std::size_t stride = (picture.Width * std::size_t{3} + 3) / 4 * 4;
  // One byte value fills all three channels, which relies on a background of equal red, green and
  // blue.
  std::string pixels(stride * picture.Height, static_cast<char>(forms::Background.Red));
  for (const Line& line : picture.Lines) {
    const Ink ink = typesetter.Set(line.Text);
    // For a text without ink this is the end iterator, but then the loop below does not run and it
    // is not read.
    const auto first = std::ranges::min_element(ink.Dots, {}, &Point::Left);
    for (const Point dot : ink.Dots) {
      const Point at{line.Left + dot.Left - first->Left, line.Baseline + dot.Top};
      if (!bounds.Contains(at)) {
        throw std::runtime_error("the line at " + std::to_string(line.Left) + ", " +
                                 std::to_string(line.Baseline) + " leaves " + picture.File);
      }
      // Rows are stored from the bottom up: in a picture 20 high, the top row starts at 19 *
      // stride.
      pixels.replace((picture.Height - 1 - at.Top) * stride + at.Left * std::size_t{3}, 3, 3, '\0');
    }
  }
  return BitmapHeader(picture.Width, picture.Height, static_cast<int>(pixels.size())) + pixels;
}

}  // namespace

void WritePictures(const std::vector<Picture>& pictures, const fs::path& fontFolder,
                   const fs::path& outputFolder) {
  const Typesetter typesetter(fontFolder);
  std::vector<std::pair<fs::path, std::string>> files;
  files.reserve(pictures.size());
  for (const Picture& picture : pictures) {
    files.emplace_back(outputFolder / picture.File, Draw(picture, typesetter));
  }
  for (const auto& [path, bytes] : files) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes the buffer, so the check below also catches a failure in the last bytes.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace letterer
