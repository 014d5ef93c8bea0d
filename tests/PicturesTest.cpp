/*
 * Checks the question bitmaps and the icon pixel by pixel. Each bitmap is examined first as read
 * from the assets and then as its window holds it, and the two must have the same count of black
 * pixels, so a crop that loses lettering is noticed. The ink around each option button is then
 * measured in the picture's own coordinates.
 */
#include <algorithm>
#include <array>

#include "assets/Assets.h"
#include "forms/Error.h"
#include "quiz/QuestionTable.h"
#include "tests/FakePort.h"

namespace forms {
namespace {

constexpr Color Black{0, 0, 0};

// Walks the image and not the area, so the area may reach past the image's edges.
std::vector<Point> InkIn(const Image& image, Rect area) {
  std::vector<Point> ink;
  for (int y = 0; y < image.Height; ++y) {
    for (int x = 0; x < image.Width; ++x) {
      if (area.Contains({x, y}) && image.At(x, y) == Black) ink.push_back({x, y});
    }
  }
  return ink;
}

using Pictures = port::DesktopTest;

TEST_F(Pictures, ShowAllTheirLetteringWithEachAnswerBesideItsButton) {
  // In the order of QuestionTable and assets::Pictures, since one index walks all three.
  constexpr std::array<Size, 10> Sizes{{{607, 81},
                                        {480, 79},
                                        {667, 114},
                                        {378, 116},
                                        {548, 75},
                                        {539, 86},
                                        {491, 67},
                                        {631, 72},
                                        {470, 72},
                                        {412, 118}}};
  for (std::size_t index = 0; index < Sizes.size(); ++index) {
    const quiz::QuestionRow& row = quiz::QuestionTable[index];
    SCOPED_TRACE(row.Caption);
    const Image whole = ReadBitmap(assets::Pictures[index]);
    EXPECT_EQ(whole.Width, Sizes[index].Width);
    EXPECT_EQ(whole.Height, Sizes[index].Height);
    const auto inkCount = std::ranges::count(whole.Pixels, Black);
    // Black and background must add up to all the pixels, which rules out shades between them.
    EXPECT_EQ(inkCount + std::ranges::count(whole.Pixels, Background), std::ssize(whole.Pixels));

    Screen(row.Screen).Show();
    const port::FakeWindow& window = *port::Windows.back();
    const Image& shown = window.Picture;
    EXPECT_LE(shown.Width, ToPixels(row.Picture1Size).Width);
    EXPECT_LE(shown.Height, ToPixels(row.Picture1Size).Height);
    EXPECT_EQ(std::ranges::count(shown.Pixels, Black), inkCount) << "lettering is cut off";

    for (int option = 1; option <= 3; ++option) {
      SCOPED_TRACE(option);
      Rect button = window.Buttons[option]->Bounds;
      // Button bounds are relative to the window; taking off the picture's corner makes them
      // relative to the picture.
      button.Left -= window.PictureAt.Left;
      button.Top -= window.PictureAt.Top;
      EXPECT_TRUE(InkIn(shown, button).empty()) << "lettering is under the button";

      const auto answer = InkIn(shown, {button.Right(), button.Top, 40, button.Height});
      // Stops the test here when there is no ink, because the minimum below needs at least one
      // point.
      ASSERT_FALSE(answer.empty());
      const int gap = std::ranges::min(answer, {}, &Point::Left).Left - button.Right();
      EXPECT_TRUE(gap >= 2 && gap <= 13) << gap;
      EXPECT_FALSE(InkIn(shown, {button.Right(), button.Top + button.Height / 2, 40, 1}).empty())
          << "the answer is not level with the middle of the button";
    }
  }
}

TEST_F(Pictures, TheIconIsARedAndYellowFlameOnATransparentGround) {
  const Icon icon = ReadIcon(assets::Icon);
  for (const auto& [image, side] : {std::pair{icon.Large, 32}, {icon.Small, 16}}) {
    ASSERT_EQ(image.Width, side);
    EXPECT_EQ(image.At(0, 0).Alpha, 0);
    // For side 32 the two probes are at 16, 8 and 16, 24; for side 16 they are at 8, 4 and 8, 12.
    EXPECT_EQ(image.At(side / 2, side / 4), (Color{255, 0, 0}));
    EXPECT_EQ(image.At(side / 2, side * 3 / 4), (Color{255, 255, 0}));
  }
}

TEST_F(Pictures, AFileCutShortIsAnError) {
  EXPECT_THROW(ReadBitmap(assets::Pictures[0].first(1000)), Error);
  EXPECT_THROW(ReadIcon(assets::Icon.first(1000)), Error);
}

}  // namespace
}  // namespace forms
