/*
 * Turns the misses on the ten question screens into a grade. As the result screen loads, it reads
 * each question's Label2 through MissesOn, adds the numbers and writes the grade into its own
 * Label2. The reading is done once, so the question labels must hold their final counts before
 * this screen is first referenced.
 */
#include "quiz/Form11.h"

#include "forms/Application.h"
#include "quiz/QuestionForm.h"
#include "quiz/Screens.h"
#include "quiz/Style.h"

namespace quiz {
namespace {

double MissesOn(ScreenName name) {
  return forms::TextToNumber(QuestionScreen(name).Label2.Caption());
}

}  // namespace

Form11::Form11()
    : Form("Результат", {7875, 3570}),
      Command1(*this,
               {.At = {3360, 2198}, .Size = CommandSize, .Font = TextFont, .Caption = "Выход"},
               forms::End),
      Label1(*this, {.At = {3030, 878},
                     .Size = {1815, 375},
                     .Font = TextFont,
                     .Color = forms::TextColor::Black,
                     .Caption = "Результат:"}),
      Label2(*this, {.At = {3600, 1478},
                     .Size = MarkSize,
                     .Font = MarkFont,
                     .Color = forms::TextColor::Black}) {}

void Form11::Load() {
  Misses1 = MissesOn(ScreenName::Form1);
  Misses2 = MissesOn(ScreenName::Form2);
  Misses3 = MissesOn(ScreenName::Form3);
  Misses4 = MissesOn(ScreenName::Form4);
  Misses5 = MissesOn(ScreenName::Form5);
  Misses6 = MissesOn(ScreenName::Form6);
  Misses7 = MissesOn(ScreenName::Form7);
  Misses8 = MissesOn(ScreenName::Form8);
  Misses9 = MissesOn(ScreenName::Form9);
  Misses10 = forms::ToInt16(MissesOn(ScreenName::Form10));
  TotalMisses = Misses1 + Misses2 + Misses3 + Misses4 + Misses5 + Misses6 + Misses7 + Misses8 +
                Misses9 + Misses10;
  // The grade is the number of whole fours in 20 less the misses: none gives 5, while 3 leave 17
  // and so give 4. The std::get<double> throws if the difference holds another type.
  Grade = forms::IntegerDivide(std::get<double>(std::int16_t{20} - TotalMisses), 4);
  Label2.SetCaption(forms::NumberToText(std::get<std::int32_t>(Grade)));
}

}  // namespace quiz
