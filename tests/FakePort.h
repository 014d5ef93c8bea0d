// A port with no desktop. It records what the toolkit asks of it, and lets a test act as the user.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/Application.h"
#include "forms/Port.h"

namespace forms::port {

struct FakeLabel : Label {
  int TextWidth(const std::string& text) const override {
    return 14 * static_cast<int>(text.size());
  }
  void SetText(const std::string& text, Rect bounds) override {
    Text = text;
    Bounds = bounds;
  }

  int FontPixels = 0;
  TextColor Color{};
  std::string Text;
  Rect Bounds{};
};

struct FakeButton : Button {
  FakeButton(Rect bounds, FakeButton*& focus) : Bounds(bounds), Focus(focus) {}
  void SetOn(bool on) override { On = on; }
  void TakeFocus() override { Focus = this; }

  Rect Bounds;
  FakeButton*& Focus;
  bool On = false;
};

struct FakeWindow : Window {
  FakeWindow(std::string caption, Rect area, Listener& listener);
  ~FakeWindow() override;
  void SetPicture(Point at, Image image) override;
  std::unique_ptr<Label> AddLabel(const Font& font, TextColor color) override;
  std::unique_ptr<Button> AddPushButton(Rect bounds, const std::string& caption,
                                        const Font& font) override;
  std::unique_ptr<Button> AddOptionButton(Rect bounds, const std::string& caption) override;
  void SetVisible(bool visible) override;

  void Type(Key key);
  void Click(Press press);
  void ClickOption(int number);
  void ClickPushButton();

  std::string Caption;
  Rect Area;
  Listener& Input;
  Point PictureAt{};
  Image Picture;
  std::vector<FakeLabel*> Labels;
  std::vector<FakeButton*> Buttons;  // The push button, then the options.
  FakeButton* Focus = nullptr;
};

inline std::vector<FakeWindow*> Windows;  // Oldest first.
inline std::vector<std::string> Log;      // "show CAPTION" and "hide CAPTION".

// Begins with no screen loaded.
struct DesktopTest : testing::Test {
  void TearDown() override {
    CloseScreens();
    Log.clear();
  }
};

}  // namespace forms::port
