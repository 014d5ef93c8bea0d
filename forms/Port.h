// All that the toolkit needs of a desktop. A port makes native windows and controls, draws them and
// reports input; what the input does is decided in Form. Texts are UTF-8.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "forms/Image.h"
#include "forms/Style.h"
#include "forms/Units.h"

namespace forms::port {

// Previous is the left or up arrow, Next the right or down arrow. Shift makes no difference.
enum class Key { Tab, Space, Enter, Previous, Next, Other };

// The desktop's stamp on an event. It wraps round, so only a difference means anything.
using EventTime = std::chrono::duration<std::uint32_t, std::milli>;

// Of the left mouse button, anywhere in the client area.
struct Press {
  Point At, OnScreen;
  EventTime Time;
};

// Hears the input of one window. None of these throws.
class Listener {
 public:
  virtual ~Listener() = default;
  virtual void KeyDown(Key key) = 0;        // Again and again while the key is held.
  virtual void KeyUp(Key key) = 0;          // Only when the key is really let go.
  virtual bool MouseDown(Press press) = 0;  // Returns whether the controls may see it.
  virtual void PushButtonClicked() = 0;     // With the mouse.
  virtual void Deactivated() = 0;
  virtual void CloseRequested() = 0;
};

// One line of text, centred between the sides of its bounds.
class Label {
 public:
  virtual ~Label() = default;
  virtual int TextWidth(const std::string& text) const = 0;
  virtual void SetText(const std::string& text, Rect bounds) = 0;
};

// A push button or an option button. It does nothing of its own with keys.
class Button {
 public:
  virtual ~Button() = default;
  virtual void SetOn(bool on) = 0;  // Pushed in, or selected.
  virtual void TakeFocus() = 0;     // And show it.
};

// A sizable window, hidden at first, that outlives its controls. Each control lies above the
// picture and above the controls added before it.
class Window {
 public:
  virtual ~Window() = default;
  virtual void SetPicture(Point at, Image image) = 0;
  virtual std::unique_ptr<Label> AddLabel(const Font& font, TextColor color) = 0;
  virtual std::unique_ptr<Button> AddPushButton(Rect bounds, const std::string& caption,
                                                const Font& font) = 0;
  virtual std::unique_ptr<Button> AddOptionButton(Rect bounds, const std::string& caption) = 0;
  virtual void SetVisible(bool visible) = 0;
};

// Comes before any window is made.
void Open(const Icon& icon);

Rect ScreenBounds();

std::unique_ptr<Window> MakeWindow(const std::string& caption, Rect clientArea, Listener& listener);

void RunEventLoop();

// Returns when the user has dismissed the box.
void ShowErrorBox(const std::string& caption, const std::string& message);

}  // namespace forms::port
