// The life of the program: its start, the screens that it has loaded, and its end, by request or by
// an error. Which screens there are is left to the program.
#pragma once

#include <functional>
#include <memory>

#include "forms/Form.h"

namespace forms {

// Shows the start-up screen and runs the event loop.
[[noreturn]] void Start(Bytes iconFile, Form& (*startUpScreen)());

// Closes every screen and exits with status 0.
[[noreturn]] void End();

// Runs a handler. An error in it closes every screen, is shown on standard error and in a box, and
// ends the program with status 1.
void Raise(const std::function<void()>& handler);

// The toolkit owns the loaded screens, shown or hidden, until it closes them all.
void KeepScreen(std::shared_ptr<Form> screen);
void CloseScreens();

// The place of a screen's one instance. The first reference creates and loads it.
template <class Screen>
class Slot {
 public:
  Screen& Get(const auto&... arguments) {
    std::shared_ptr<Screen> screen = Instance.lock();
    if (!screen) {
      Instance = screen = std::make_shared<Screen>(arguments...);
      KeepScreen(screen);
      screen->Load();
    }
    return *screen;
  }

 private:
  std::weak_ptr<Screen> Instance;
};

}  // namespace forms
