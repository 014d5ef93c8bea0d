/*
 * Stands in for the desktop: windows, labels and buttons only remember what they were told, and
 * Windows and Log make that visible to the tests. In the other direction, Type and Click feed a
 * window's Listener as a user's keys and mouse would.
 */
#include "tests/FakePort.h"

#include <cstdio>
#include <utility>

namespace forms::port {
namespace {

// Too long after the last one to continue it.
Press FreshPress(Point at) {
  // Static, so it starts at zero and grows across windows and tests. One second exceeds the 500
  // milliseconds within which presses can pair up as a double click.
  static EventTime now;
  return {.At = at, .OnScreen = at, .Time = now += std::chrono::seconds(1)};
}

}  // namespace

FakeWindow::FakeWindow(std::string caption, Rect area, Listener& listener)
    : Caption(std::move(caption)), Area(area), Input(listener) {
  // The list does not own the window; the destructor takes it out again, so no dangling pointer
  // stays behind.
  Windows.push_back(this);
}

FakeWindow::~FakeWindow() { std::erase(Windows, this); }

void FakeWindow::SetPicture(Point at, Image image) {
  PictureAt = at;
  Picture = std::move(image);
}

std::unique_ptr<Label> FakeWindow::AddLabel(const Font& font, TextColor color) {
  auto label = std::make_unique<FakeLabel>();
  label->FontPixels = font.Pixels();
  label->Color = color;
  Labels.push_back(label.get());
  return label;
}

std::unique_ptr<Button> FakeWindow::AddPushButton(Rect bounds, const std::string& caption,
                                                  const Font& /*font*/) {
  // Both kinds share one list, and the push button gets index 0 only by being added before the
  // options.
  return AddOptionButton(bounds, caption);
}

std::unique_ptr<Button> FakeWindow::AddOptionButton(Rect bounds, const std::string& /*caption*/) {
  auto button = std::make_unique<FakeButton>(bounds, Focus);
  Buttons.push_back(button.get());
  return button;
}

void FakeWindow::SetVisible(bool visible) {
  Log.push_back((visible ? "show " : "hide ") + Caption);
}

void FakeWindow::Type(Key key) {
  Input.KeyDown(key);
  Input.KeyUp(key);
}

void FakeWindow::Click(Press press) {
  // MouseDown must come first, as the Listener may refuse the press; a refused press does not
  // click the button.
  if (Input.MouseDown(press) && Buttons[0]->Bounds.Contains(press.At)) Input.PushButtonClicked();
}

void FakeWindow::ClickOption(int number) {
  const Rect bounds = Buttons.at(number)->Bounds;
  // Eight pixels in from the corner is the middle of an option 17 pixels wide.
  Click(FreshPress({bounds.Left + 8, bounds.Top + 8}));
}

void FakeWindow::ClickPushButton() {
  Click(FreshPress({Buttons[0]->Bounds.Left, Buttons[0]->Bounds.Top}));
}

void Open(const Icon& /*icon*/) {}

Rect ScreenBounds() { return {0, 0, 1000, 800}; }

std::unique_ptr<Window> MakeWindow(const std::string& caption, Rect clientArea,
                                   Listener& listener) {
  return std::make_unique<FakeWindow>(caption, clientArea, listener);
}

// Returns at once, since the tests deliver the events themselves.
void RunEventLoop() {}

void ShowErrorBox(const std::string& /*caption*/, const std::string& message) {
  std::fprintf(stderr, "box: %s", message.c_str());
}

}  // namespace forms::port
