// A program whose one button overflows. The quiz has no such button, and the play-through wants to
// see what a real port does with an error.
#include "assets/Assets.h"
#include "forms/Application.h"
#include "forms/Numbers.h"
#include "quiz/Style.h"

namespace {

struct Failing : forms::Form {
  Failing() : Form("Failing", quiz::CommandSize) {}
  void Load() override {}

  forms::CommandButton Command1{
      *this, {{0, 0}, quiz::CommandSize, quiz::TextFont, "+1"}, [] { forms::AddInt16(32767, 1); }};
};

}  // namespace

int main() {
  forms::Start(assets::Icon, []() -> forms::Form& { return forms::Slot<Failing>().Get(); });
}
