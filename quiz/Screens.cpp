/*
 * Keeps a slot for each screen and makes the screen on first use. Form11 needs its own branch: its
 * value, 10, lies past the ten question slots, where at() throws.
 */
#include "quiz/Screens.h"

#include <array>

#include "forms/Application.h"
#include "quiz/Form11.h"
#include "quiz/QuestionForm.h"

namespace quiz {
namespace {

std::array<forms::Slot<QuestionForm>, QuestionTable.size()> QuestionSlots;
forms::Slot<Form11> ResultSlot;

}  // namespace

forms::Form& Screen(ScreenName name) {
  if (name == ScreenName::Form11) return ResultSlot.Get();
  return QuestionScreen(name);
}

QuestionForm& QuestionScreen(ScreenName name) {
  const auto index = static_cast<std::size_t>(name);
  return QuestionSlots.at(index).Get(QuestionTable.at(index));
}

}  // namespace quiz
