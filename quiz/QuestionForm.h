// The one layout and behaviour of Form1 to Form10: it checks the selected option, counts the misses
// and leaves their number in Label2. All that differs between the ten comes from their rows.
#pragma once

#include <cstdint>

#include "forms/Form.h"
#include "quiz/QuestionTable.h"

namespace quiz {

class QuestionForm : public forms::Form {
 public:
  explicit QuestionForm(const QuestionRow& row);

  void Load() override;

  forms::PictureBox Picture1;
  forms::Label Label2;
  forms::CommandButton Command1;
  forms::OptionButton Option1, Option2, Option3;

 private:
  void Command1Click();
  void CheckAnswer(int option);

  const QuestionRow& Row;
  std::int16_t MissCount{};
};

}  // namespace quiz
