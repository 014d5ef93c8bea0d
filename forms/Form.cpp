#include "forms/Form.h"

#include <cstdlib>

#include "forms/Application.h"

namespace forms {

using port::Key;

namespace {

// Whether the press makes a double or triple click with the one before it.
bool Continues(port::Press press, port::Press before) {
  return press.Time - before.Time <= std::chrono::milliseconds(500) &&
         std::abs(press.OnScreen.Left - before.OnScreen.Left) <= 4 &&
         std::abs(press.OnScreen.Top - before.OnScreen.Top) <= 4;
}

std::optional<port::Press> LastPress;
const Form* ClickBeganIn = nullptr;

}  // namespace

Form::Form(const std::string& caption, TwipsSize clientSize)
    : Window(
          port::MakeWindow(caption, Centred(ToPixels(clientSize), port::ScreenBounds()), *this)) {}

void Form::Show() {
  SetVisible(true);
  FocusCommand();
}

void Form::SetVisible(bool visible) { Window->SetVisible(visible); }

// There are two tab stops, the push button and the group, so Tab and Shift+Tab do the same.
void Form::KeyDown(Key key) {
  if (FocusedOption) {
    const int count = static_cast<int>(Options.size());
    if (key == Key::Space) SelectOption(*FocusedOption);
    if (key == Key::Next) SelectOption((*FocusedOption + 1) % count);
    if (key == Key::Previous) SelectOption((*FocusedOption + count - 1) % count);
    if (key == Key::Tab) FocusCommand();
  } else if (key == Key::Space || key == Key::Enter) {
    Hold(key);
  } else if (key == Key::Tab && !HeldKey && !Options.empty()) {
    FocusOption(EntryOption);
  }
}

// A key clicks when it is let go. So however long it was held it clicks once, and none of its
// repeats can reach a window that the click opens.
void Form::KeyUp(Key key) {
  if (key != HeldKey) return;
  Hold(std::nullopt);
  Raise(Command->Click);
}

// A double click belongs to the window in which it began. So its second press cannot act in a
// window that the first one opens.
bool Form::MouseDown(port::Press press) {
  if (!LastPress || !Continues(press, *LastPress)) ClickBeganIn = this;
  LastPress = press;
  if (ClickBeganIn != this) return false;

  if (Command->Bounds.Contains(press.At)) FocusCommand();
  for (int index = 0; index < std::ssize(Options); ++index) {
    if (Options[index]->Bounds.Contains(press.At)) SelectOption(index);
  }
  return true;
}

void Form::PushButtonClicked() {
  if (!HeldKey) Raise(Command->Click);
}

// The held key will be let go in some other window.
void Form::Deactivated() { Hold(std::nullopt); }

void Form::CloseRequested() { End(); }

void Form::FocusCommand() {
  FocusedOption.reset();
  Command->Native->TakeFocus();
}

void Form::FocusOption(int index) {
  Hold(std::nullopt);
  FocusedOption = index;
  Options[index]->Native->TakeFocus();
}

void Form::SelectOption(int index) {
  FocusOption(index);
  EntryOption = index;
  for (OptionButton* option : Options) {
    option->Selected = option == Options[index];
    option->Native->SetOn(option->Selected);
  }
}

void Form::Hold(std::optional<Key> key) {
  if (key == HeldKey) return;
  HeldKey = key;
  Command->Native->SetOn(key.has_value());
}

}  // namespace forms
