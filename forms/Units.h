// Screens are laid out in twips and ports draw in pixels. The scale is 96 dots per inch whatever
// the display reports, because pictures are never scaled and controls must stay in place on them.
#pragma once

namespace forms {

// 1/1440 of an inch. Only a constant converts to it, so a count of pixels cannot slip in.
struct Twips {
  consteval Twips(int count) : Count(count) {}
  int Count;
};

struct TwipsPoint {
  Twips Left, Top;
};

struct TwipsSize {
  Twips Width, Height;
};

// Point, Size and Rect are in pixels.
struct Point {
  int Left, Top;
};

struct Size {
  int Width, Height;
};

struct Rect {
  int Left, Top, Width, Height;

  constexpr int Right() const { return Left + Width; }
  constexpr int Bottom() const { return Top + Height; }
  constexpr bool Contains(Point at) const {
    return at.Left >= Left && at.Left < Right() && at.Top >= Top && at.Top < Bottom();
  }
  bool operator==(const Rect&) const = default;
};

// 15 twips to the pixel, rounded to the nearest.
constexpr int ToPixels(Twips length) { return (length.Count + 7) / 15; }

constexpr Size ToPixels(TwipsSize size) { return {ToPixels(size.Width), ToPixels(size.Height)}; }

constexpr Rect ToPixels(TwipsPoint at, TwipsSize size) {
  return {ToPixels(at.Left), ToPixels(at.Top), ToPixels(size.Width), ToPixels(size.Height)};
}

constexpr Rect Centred(Size size, Rect on) {
  return {on.Left + (on.Width - size.Width) / 2, on.Top + (on.Height - size.Height) / 2, size.Width,
          size.Height};
}

}  // namespace forms
