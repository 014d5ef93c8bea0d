// What makes each question screen its own: the layout, the answer key and the next screen. The
// wording of the questions is left to their pictures.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "quiz/Screens.h"
#include "quiz/Style.h"

namespace quiz {

// One row holds what QuestionForm needs to build and run a screen. The form keeps a reference to
// its row, so the row must outlive the form made from it.
struct QuestionRow {
  // Its numeric value, 0 for Form1, also serves as the index of the screen's picture, of its slot
  // and of this row.
  ScreenName Screen;
  const char* Caption;
  forms::TwipsSize ClientSize;
  forms::TwipsPoint Picture1At;
  forms::TwipsSize Picture1Size;
  // In the order Option1 to Option3, measured from the same origin as Picture1At and not from the
  // picture's corner. RightOption and Marks follow the same order.
  std::array<forms::TwipsPoint, 3> OptionAt;
  forms::TwipsPoint Command1At;
  forms::TwipsPoint Label2At;
  forms::TextColor Label2Color;
  int RightOption;                        // 1 to 3.
  std::array<std::string_view, 3> Marks;  // The right option has none.
  ScreenName NextScreen;
};

// Order matters: a screen's value picks its row by position, so a row moved on its own would give
// a screen the question of another. The static_asserts below turn such slips into build errors.
inline constexpr std::array<QuestionRow, 10> QuestionTable{{
    {.Screen = ScreenName::Form1,
     .Caption = "1",
     .ClientSize = {9285, 2175},
     .Picture1At = {120, 120},
     .Picture1Size = {9015, 1455},
     .OptionAt = {{{600, 480}, {600, 720}, {600, 960}}},
     .Command1At = {4200, 1680},
     .Label2At = {3360, 1560},
     .Label2Color = forms::TextColor::Black,
     .RightOption = 2,
     .Marks = {"?", "", "???"},
     .NextScreen = ScreenName::Form2},
    {.Screen = ScreenName::Form2,
     .Caption = "2",
     .ClientSize = {7200, 2190},
     .Picture1At = {0, 0},
     .Picture1Size = {7215, 1215},
     .OptionAt = {{{600, 600}, {1920, 600}, {3360, 600}}},
     .Command1At = {3480, 1560},
     .Label2At = {2520, 1560},
     .Label2Color = forms::TextColor::Black,
     .RightOption = 1,
     .Marks = {"", "?", "???"},
     .NextScreen = ScreenName::Form3},
    {.Screen = ScreenName::Form3,
     .Caption = "3",
     .ClientSize = {10095, 2550},
     .Picture1At = {120, 120},
     .Picture1Size = {9975, 1695},
     .OptionAt = {{{600, 860}, {600, 1155}, {600, 1440}}},
     .Command1At = {2280, 1920},
     .Label2At = {1440, 1920},
     .Label2Color = forms::TextColor::Black,
     .RightOption = 3,
     .Marks = {"?", "???", ""},
     .NextScreen = ScreenName::Form4},
    {.Screen = ScreenName::Form4,
     .Caption = "4",
     .ClientSize = {6045, 2415},
     .Picture1At = {120, 120},
     .Picture1Size = {5775, 1695},
     .OptionAt = {{{600, 960}, {600, 1200}, {600, 1440}}},
     .Command1At = {2280, 1920},
     .Label2At = {1320, 1800},
     .Label2Color = forms::TextColor::WindowText,
     // Ice has half the specific heat of water, so the same heat warms it more.
     .RightOption = 3,
     .Marks = {"???", "?", ""},
     .NextScreen = ScreenName::Form5},
    {.Screen = ScreenName::Form5,
     .Caption = "5",
     .ClientSize = {8295, 1980},
     .Picture1At = {120, 120},
     .Picture1Size = {8055, 1215},
     .OptionAt = {{{600, 840}, {2520, 840}, {4800, 840}}},
     .Command1At = {4200, 1440},
     .Label2At = {3375, 1440},
     .Label2Color = forms::TextColor::Black,
     .RightOption = 1,
     .Marks = {"", "?", "???"},
     .NextScreen = ScreenName::Form6},
    {.Screen = ScreenName::Form6,
     .Caption = "6",
     .ClientSize = {8295, 1980},
     .Picture1At = {120, 120},
     .Picture1Size = {8055, 1335},
     .OptionAt = {{{600, 1040}, {2400, 1040}, {4080, 1040}}},
     .Command1At = {3840, 1440},
     .Label2At = {2880, 1440},
     .Label2Color = forms::TextColor::Black,
     .RightOption = 2,
     .Marks = {"???", "", "?"},
     .NextScreen = ScreenName::Form7},
    {.Screen = ScreenName::Form7,
     .Caption = "7",
     .ClientSize = {7455, 1710},
     .Picture1At = {120, 120},
     .Picture1Size = {7335, 1095},
     .OptionAt = {{{600, 760}, {2280, 760}, {3840, 760}}},
     .Command1At = {3840, 1200},
     .Label2At = {3000, 1200},
     .Label2Color = forms::TextColor::Black,
     .RightOption = 1,
     .Marks = {"", "???", "?"},
     .NextScreen = ScreenName::Form8},
    {.Screen = ScreenName::Form8,
     .Caption = "8",
     .ClientSize = {9585, 1845},
     .Picture1At = {120, 120},
     .Picture1Size = {9375, 1095},
     .OptionAt = {{{600, 777}, {2040, 777}, {3600, 777}}},
     .Command1At = {4425, 1320},
     .Label2At = {3705, 1320},
     .Label2Color = forms::TextColor::Black,
     .RightOption = 3,
     .Marks = {"?", "???", ""},
     .NextScreen = ScreenName::Form9},
    {.Screen = ScreenName::Form9,
     .Caption = "9",
     .ClientSize = {7305, 1890},
     .Picture1At = {120, 120},
     .Picture1Size = {7095, 1095},
     .OptionAt = {{{600, 777}, {2580, 777}, {4320, 777}}},
     .Command1At = {3330, 1320},
     .Label2At = {2610, 1320},
     .Label2Color = forms::TextColor::Black,
     .RightOption = 1,
     .Marks = {"", "???", "?"},
     .NextScreen = ScreenName::Form10},
    {.Screen = ScreenName::Form10,
     .Caption = "10",
     .ClientSize = {6255, 2325},
     .Picture1At = {120, 120},
     .Picture1Size = {6015, 1575},
     .OptionAt = {{{600, 1333}, {2520, 1333}, {4800, 1333}}},
     .Command1At = {2505, 1800},
     .Label2At = {1785, 1800},
     .Label2Color = forms::TextColor::Black,
     .RightOption = 2,
     .Marks = {"?", "", "???"},
     .NextScreen = ScreenName::Form11},
}};

// Finds the row's place by its distance from the first element. The row must therefore arrive by
// reference from the table itself; for a copy the pointer subtraction would be undefined.
constexpr bool StandsInSequence(const QuestionRow& row) {
  const auto index = static_cast<int>(&row - QuestionTable.data());
  // The row at index 9, for example, must be Form10 and lead to ScreenName{10}, which is Form11.
  // With both halves true of each row, the chain runs from Form1 to the result with no screen
  // skipped or repeated.
  return row.Screen == ScreenName{index} && row.NextScreen == ScreenName{index + 1};
}
static_assert(std::ranges::all_of(QuestionTable, StandsInSequence));

constexpr bool WrongOptionsCarryBothMarks(const QuestionRow& row) {
  // A RightOption outside 1 to 3 makes at() throw, which a constant expression cannot do, so the
  // build stops there too.
  return row.Marks.at(row.RightOption - 1).empty() && std::ranges::count(row.Marks, "?") == 1 &&
         std::ranges::count(row.Marks, "???") == 1;
}
static_assert(std::ranges::all_of(QuestionTable, WrongOptionsCarryBothMarks));

// Tests two opposite corners of each option; as the rectangles are upright, the other two corners
// then lie inside as well. Form10's options reach down to 1333 + 255 = 1588 twips, and its picture
// to 120 + 1575 = 1695.
constexpr bool OptionsLieOnThePicture(const QuestionRow& row) {
  const forms::Rect box = ToPixels(row.Picture1At, row.Picture1Size);
  return std::ranges::all_of(row.OptionAt, [box](forms::TwipsPoint at) {
    const forms::Rect option = ToPixels(at, OptionSize);
    // Right() and Bottom() lie one pixel past the option, so its last pixel is at one less. An
    // option flush with the picture's edge still passes.
    return box.Contains({option.Left, option.Top}) &&
           box.Contains({option.Right() - 1, option.Bottom() - 1});
  });
}
static_assert(std::ranges::all_of(QuestionTable, OptionsLieOnThePicture));

}  // namespace quiz
