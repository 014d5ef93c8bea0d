/*
 * Runs the program under one error guard and owns the loaded screens, which both ways out of here
 * destroy before they call std::exit.
 */
#include "forms/Application.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>
#include <vector>

namespace forms {
namespace {

// The owning references. A Slot keeps a weak one, which expires when this list is cleared.
std::vector<std::shared_ptr<Form>> Screens;

}  // namespace

void Start(Bytes iconFile, Form& (*startUpScreen)()) {
  Raise([&] {
    port::Open(ReadIcon(iconFile));
    startUpScreen().Show();
    port::RunEventLoop();
  });
  End();
}

void End() {
  CloseScreens();
  std::exit(EXIT_SUCCESS);
}

void Raise(const std::function<void()>& handler) {
  try {
    // Click handlers run in a Raise of their own, inside the one in Start, so their errors do not
    // unwind through the desktop's event loop.
    handler();
  } catch (const std::exception& error) {
    // Printed before anything is torn down, so the message is out even if the box cannot be shown.
    std::fprintf(stderr, "%s\n", error.what());
    std::fflush(stderr);
    CloseScreens();
    port::ShowErrorBox("Ошибка", error.what());
    std::exit(EXIT_FAILURE);
  }
}

void KeepScreen(std::shared_ptr<Form> screen) { Screens.push_back(std::move(screen)); }

void CloseScreens() {
  // A visible window would hear of its deactivation when its controls are already gone.
  for (const auto& screen : Screens) screen->SetVisible(false);
  Screens.clear();
}

}  // namespace forms
