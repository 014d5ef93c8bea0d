/*
 * Hands the toolkit an icon and a function, so that the first screen is built only once the port
 * is open.
 */
#include "assets/Assets.h"
#include "forms/Application.h"
#include "quiz/Screens.h"

int main() {
  forms::Start(assets::Icon, []() -> forms::Form& { return Screen(quiz::ScreenName::Form1); });
}
