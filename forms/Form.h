// The base of every screen: a centred window with one push button and perhaps a group of options.
// It decides what the mouse and the keys do; the screen adds the controls and the handlers.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/Controls.h"
#include "forms/Port.h"

namespace forms {

class Form : private port::Listener {
 public:
  // Raised by the screen's Slot, once, when all controls exist.
  virtual void Load() = 0;

  // Returns at once, with the focus on the push button.
  void Show();

  // A hidden screen keeps all of its state.
  void SetVisible(bool visible);

 protected:
  Form(const std::string& caption, TwipsSize clientSize);

 private:
  friend Label;
  friend PictureBox;
  friend CommandButton;
  friend OptionButton;

  void KeyDown(port::Key key) override;
  void KeyUp(port::Key key) override;
  bool MouseDown(port::Press press) override;
  void PushButtonClicked() override;
  void Deactivated() override;
  void CloseRequested() override;

  void FocusCommand();
  void FocusOption(int index);
  void SelectOption(int index);
  void Hold(std::optional<port::Key> key);

  std::unique_ptr<port::Window> Window;
  CommandButton* Command = nullptr;
  std::vector<OptionButton*> Options;
  std::optional<int> FocusedOption;  // None while the push button has the focus.
  int EntryOption = 0;               // Where Tab enters the group: the selected option, if any.
  std::optional<port::Key> HeldKey;  // The key that holds the push button down.
};

}  // namespace forms
