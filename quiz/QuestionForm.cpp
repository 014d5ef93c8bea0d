/*
 * Runs one question screen from its row. A press of Command1 passes the number of the selected
 * option to CheckAnswer, which either shows a mark and counts a miss, or leaves the count in
 * Label2 and moves on to the next screen.
 */
#include "quiz/QuestionForm.h"

#include <limits>
#include <string>

#include "assets/Assets.h"
#include "forms/Numbers.h"

namespace quiz {

QuestionForm::QuestionForm(const QuestionRow& row)
    : Form(row.Caption, row.ClientSize),
      Picture1(*this, {.At = row.Picture1At,
                       .Size = row.Picture1Size,
                       .Picture = assets::Pictures.at(static_cast<std::size_t>(row.Screen))}),
      Label2(*this,
             {.At = row.Label2At, .Size = MarkSize, .Font = MarkFont, .Color = row.Label2Color}),
      Command1(*this,
               {.At = row.Command1At, .Size = CommandSize, .Font = TextFont, .Caption = "Далее"},
               [this] { Command1Click(); }),
      Option1(*this, {.At = row.OptionAt[0], .Size = OptionSize, .Caption = "Option1"}),
      Option2(*this, {.At = row.OptionAt[1], .Size = OptionSize, .Caption = "Option2"}),
      Option3(*this, {.At = row.OptionAt[2], .Size = OptionSize, .Caption = "Option3"}),
      Row(row) {}

void QuestionForm::Load() { MissCount = 0; }

void QuestionForm::Command1Click() {
  // With nothing selected no check is made, so the press neither counts as a miss nor moves on.
  if (Option1.Value()) CheckAnswer(1);
  if (Option2.Value()) CheckAnswer(2);
  if (Option3.Value()) CheckAnswer(3);
}

void QuestionForm::CheckAnswer(int option) {
  if (option == Row.RightOption) {
    // Label2 must be set before the next screen is referenced, because Form11 reads these labels
    // while it loads. Two wrong tries and then the right one leave 2 here.
    Label2.SetCaption(forms::NumberToText(MissCount));
    Screen(Row.NextScreen).Show();
    Screen(Row.Screen).SetVisible(false);
  } else {
    // Options count from 1 and Marks from 0, so option 3 shows Marks[2].
    Label2.SetCaption(std::string(Row.Marks.at(option - 1)));
    // The count stops at its ceiling: an overflow would cost the learner the whole run.
    if (MissCount < std::numeric_limits<std::int16_t>::max()) {
      MissCount = forms::AddInt16(MissCount, 1);
    }
  }
}

}  // namespace quiz
