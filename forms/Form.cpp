#include "forms/Form.h"

#include "forms/Application.h"

namespace forms {

using port::Key;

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

void Form::MouseDown(Point at) {
  if (Command->Bounds.Contains(at)) FocusCommand();
  for (int index = 0; index < std::ssize(Options); ++index) {
    if (Options[index]->Bounds.Contains(at)) SelectOption(index);
  }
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
