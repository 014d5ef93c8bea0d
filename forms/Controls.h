// The four kinds of control. Each is a member of its screen, and is built with that screen and a
// layout. What the mouse and the keys do to them is left to Form.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "forms/Port.h"

namespace forms {

class Form;

// Shows its caption centred, and whole even where that is wider than the label.
class Label {
 public:
  struct Layout {
    TwipsPoint At;
    TwipsSize Size;
    forms::Font Font;
    TextColor Color;
    const char* Caption = "";
  };

  Label(Form& form, const Layout& layout);

  const std::string& Caption() const { return Text; }
  void SetCaption(std::string caption);

 private:
  Rect Bounds;
  std::unique_ptr<port::Label> Native;
  std::string Text;
};

// Shows a bitmap unscaled from its top-left corner and clipped, beneath all other controls.
class PictureBox {
 public:
  struct Layout {
    TwipsPoint At;
    TwipsSize Size;
    Bytes Picture;
  };

  PictureBox(Form& form, const Layout& layout);
};

class CommandButton {
 public:
  struct Layout {
    TwipsPoint At;
    TwipsSize Size;
    forms::Font Font;
    const char* Caption;
  };

  CommandButton(Form& form, const Layout& layout, std::function<void()> click);

 private:
  friend Form;
  Rect Bounds;
  std::unique_ptr<port::Button> Native;
  std::function<void()> Click;
};

// Shows only its selection circle. The option buttons of one screen are one group.
class OptionButton {
 public:
  struct Layout {
    TwipsPoint At;
    TwipsSize Size;
    const char* Caption;
  };

  OptionButton(Form& form, const Layout& layout);

  bool Value() const { return Selected; }

 private:
  friend Form;
  Rect Bounds;
  std::unique_ptr<port::Button> Native;
  bool Selected = false;
};

}  // namespace forms
