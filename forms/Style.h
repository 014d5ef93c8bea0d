// Colours and fonts, as screens ask for them. Finding them on the desktop is left to the port.
#pragma once

#include <cmath>
#include <cstdint>

namespace forms {

struct Color {
  std::uint8_t Red, Green, Blue;
  std::uint8_t Alpha = 255;

  bool operator==(const Color&) const = default;
};

// Behind every window and control. It is the pictures' grey, so that nothing stands on a patch.
inline constexpr Color Background{192, 192, 192};

// WindowText follows the desktop's colour scheme.
enum class TextColor { Black, WindowText };

enum class FontWeight { Regular = 400, Bold = 700 };

enum class CharacterSet { Cyrillic = 204 };

// Where the face is missing, a serif one stands in.
struct Font {
  const char* Face;
  double Points;
  FontWeight Weight;
  CharacterSet Characters;

  int Pixels() const { return static_cast<int>(std::lround(Points * 96 / 72)); }
};

}  // namespace forms
