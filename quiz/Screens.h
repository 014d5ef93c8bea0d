// The eleven screens by name. Each exists at most once, from the first reference to it until the
// program ends. The order in which they follow one another is left to the QuestionTable.
#pragma once

#include "forms/Form.h"

namespace quiz {

class QuestionForm;

enum class ScreenName {
  Form1,
  Form2,
  Form3,
  Form4,
  Form5,
  Form6,
  Form7,
  Form8,
  Form9,
  Form10,
  Form11
};

forms::Form& Screen(ScreenName name);

// One of Form1 to Form10.
QuestionForm& QuestionScreen(ScreenName name);

}  // namespace quiz
