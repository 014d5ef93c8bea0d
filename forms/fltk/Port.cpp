// The port for Linux, on FLTK 1.3. FLTK's own focus stays on the window, so every key comes there
// and none of FLTK's key bindings acts.
#include "forms/Port.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Round_Button.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/XKBlib.h>

#include <array>
#include <map>
#include <utility>

namespace forms::port {
namespace {

// FLTK takes pixels as plain bytes. This relies on Color being four bytes in the order red, green,
// blue, alpha; another order of its members would swap the channels of the pictures and icons. The
// pointer is good only while the image's Pixels stay as they are.
const uchar* Channels(const Image& image) {
  return reinterpret_cast<const uchar*>(image.Pixels.data());
}

void SetFont(Fl_Widget& widget, const Font& font) {
  // FLTK knows a face by a number, and keeps only a pointer to its name.
  static std::map<std::string, Fl_Font> faces;
  // FLTK reads the first character of a font's name as its style: B is bold, a blank is regular.
  // The names after the commas stand in for a missing face.
  const std::string style = font.Weight == FontWeight::Bold ? "B" : " ";
  const std::string name = style + font.Face + ", Liberation Serif, serif";
  // Numbers run on from FL_FREE_FONT in order of first use. A map does not move its keys when it
  // grows, so the pointer given to FLTK below stays good.
  const auto [face, isNew] = faces.try_emplace(name, FL_FREE_FONT + faces.size());
  if (isNew) Fl::set_font(face->second, face->first.c_str());
  widget.labelfont(face->second);
  widget.labelsize(font.Pixels());
}

Key EventKey() {
  switch (Fl::event_key()) {
    case FL_Tab:
      return Key::Tab;
    case ' ':
      return Key::Space;
    case FL_Enter:
    case FL_KP_Enter:
      return Key::Enter;
    case FL_Left:
    case FL_Up:
      return Key::Previous;
    case FL_Right:
    case FL_Down:
      return Key::Next;
    default:
      return Key::Other;
  }
}

// Form compares presses that may fall in different windows, so the position on the screen goes
// along with the one in the window.
Press EventPress() {
  return {.At = {Fl::event_x(), Fl::event_y()},
          .OnScreen = {Fl::event_x_root(), Fl::event_y_root()},
          .Time = EventTime(fl_event_time)};
}

// Starts with no size or text; forms::Label supplies both through SetText.
class FltkLabel : public Label, public Fl_Box {
 public:
  FltkLabel(const Font& font, TextColor color) : Fl_Box(0, 0, 0, 0) {
    SetFont(*this, font);
    labelcolor(color == TextColor::Black ? FL_BLACK : FL_FOREGROUND_COLOR);
    // Without FL_ALIGN_INSIDE the text would stand outside the box. FL_ALIGN_TOP keeps it at the
    // upper edge and leaves it centred from side to side.
    align(FL_ALIGN_TOP | FL_ALIGN_INSIDE);
  }

  int TextWidth(const std::string& text) const override {
    // fl_width measures in the current font, so the label's own is selected first.
    fl_font(labelfont(), labelsize());
    return static_cast<int>(fl_width(text.c_str()));
  }

  void SetText(const std::string& text, Rect bounds) override {
    resize(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    // Copies the text, where label() would keep only a pointer to the caller's string.
    copy_label(text.c_str());
    // The box paints no background of its own, so only a redraw of the window wipes the old text.
    window()->redraw();
  }
};

template <class Widget>
class FltkButton : public Button, public Widget {
 public:
  // The inset moves the focus frame inwards: a button of 100 by 30 at (10, 20) with an inset of 4
  // gets a frame of 92 by 22 at (14, 24). The reference leads to the window's one frame, which its
  // buttons share.
  FltkButton(Rect bounds, int focusInset, Rect& focusFrame)
      : Widget(bounds.Left, bounds.Top, bounds.Width, bounds.Height),
        OwnFrame(Centred({bounds.Width - 2 * focusInset, bounds.Height - 2 * focusInset}, bounds)),
        FocusFrame(focusFrame) {
    // Keeps FLTK from giving the button its own focus, which would take the keys away from
    // FltkWindow::handle.
    this->clear_visible_focus();
  }

  void SetOn(bool on) override { this->value(on); }

  void TakeFocus() override {
    Fl::focus(this->window());  // Where no window manager runs, nothing else would do this.
    FocusFrame = OwnFrame;
    this->window()->redraw();
  }

 private:
  Rect OwnFrame;
  Rect& FocusFrame;
};

// Follows the mouse itself, because Fl_Button::handle makes FLTK write its preference files.
class FltkPushButton : public FltkButton<Fl_Button> {
 public:
  using FltkButton::FltkButton;

  // Remembers that a key holds the button. Until the key is let go, the mouse can neither let the
  // button up nor click it.
  void SetOn(bool on) override {
    HeldByKey = on;
    value(on);
  }

 private:
  int handle(int event) override {
    switch (event) {
      case FL_PUSH:
      case FL_DRAG:
        // Follows the pointer, so that dragging off the button and letting go there does not
        // click.
        value(HeldByKey || Fl::event_inside(this));
        // Accepting FL_PUSH is what makes FLTK send the drags and the release here.
        return 1;
      case FL_RELEASE:
        if (HeldByKey || !value()) return 1;
        // Let up first, so that the button no longer looks pushed while the click handler runs.
        value(0);
        if (Fl::event_inside(this)) do_callback();  // FLTK may have skipped the last FL_DRAG.
        return 1;
      default:
        return 0;
    }
  }

  bool HeldByKey = false;
};

// Sees events before its controls do. Keys go to the listener and stop here; a left press goes to
// the listener first and then on to the controls, if MouseDown allows it.
class FltkWindow : public Window, public Fl_Double_Window {
 public:
  FltkWindow(const std::string& caption, Rect area, Listener& listener)
      : Fl_Double_Window(area.Left, area.Top, area.Width, area.Height), Owner(listener) {
    // The base constructor made this the group that new widgets join by themselves. From here on
    // they come in only through add().
    end();
    copy_label(caption.c_str());
    size_range(1, 1);  // Sizable; with no resizable() child, nothing in it moves.
    // Replaces FLTK's default, which just hides the window. The data must be a Listener pointer,
    // because the lambda casts it back to exactly that type.
    callback([](Fl_Widget*, void* owner) { static_cast<Listener*>(owner)->CloseRequested(); },
             &Owner);
  }

  void SetPicture(Point at, Image image) override {
    PictureAt = at;
    Picture = std::move(image);
  }

  std::unique_ptr<Label> AddLabel(const Font& font, TextColor color) override {
    auto label = std::make_unique<FltkLabel>(font, color);
    // The window only lists the control; the returned pointer owns it. The control must go first,
    // because an FLTK group deletes the children it still has.
    add(*label);
    return label;
  }

  std::unique_ptr<Button> AddPushButton(Rect bounds, const std::string& caption,
                                        const Font& font) override {
    auto button = std::make_unique<FltkPushButton>(bounds, 4, FocusFrame);
    SetFont(*button, font);
    button->copy_label(caption.c_str());
    button->labelcolor(FL_BLACK);
    button->callback(
        [](Fl_Widget*, void* owner) { static_cast<Listener*>(owner)->PushButtonClicked(); },
        &Owner);
    add(*button);
    return button;
  }

  std::unique_ptr<Button> AddOptionButton(Rect bounds, const std::string& /*caption*/) override {
    auto button = std::make_unique<FltkButton<Fl_Round_Button>>(bounds, 0, FocusFrame);
    button->set_output();   // Form selects it, on MouseDown.
    button->labelsize(13);  // The circle's diameter.
    add(*button);
    return button;
  }

  void SetVisible(bool visible) override { visible ? show() : hide(); }

 private:
  int handle(int event) override {
    switch (event) {
      case FL_KEYDOWN:
        Owner.KeyDown(EventKey());
        // Reporting the key as used stops FLTK from trying it as a shortcut, such as Escape to
        // close the window.
        return 1;
      case FL_KEYUP:
        Owner.KeyUp(EventKey());
        return 1;
      case FL_PUSH:
        // Returning 1 here swallows the press, so the controls do not hear of other mouse buttons
        // or of a press that the form refuses.
        if (Fl::event_button() != FL_LEFT_MOUSE || !Owner.MouseDown(EventPress())) return 1;
        break;
      case FL_UNFOCUS:
        Owner.Deactivated();
        break;
    }
    return Fl_Double_Window::handle(event);
  }

  // Everything at once, into the window's back buffer: the controls overlap.
  void draw() override {
    fl_rectf(0, 0, w(), h(), FL_BACKGROUND_COLOR);
    if (!Picture.Pixels.empty()) {
      // The last argument is the step from pixel to pixel. FLTK uses three bytes of each four and
      // passes over the alpha.
      fl_draw_image(Channels(Picture), PictureAt.Left, PictureAt.Top, Picture.Width, Picture.Height,
                    sizeof(Color));
    }
    // draw_child draws a control even if it has not changed, which is needed because the
    // background has just covered them all. Later controls land on top of earlier ones.
    for (int index = 0; index < children(); ++index) draw_child(*child(index));
    fl_color(FL_BLACK);
    fl_line_style(FL_DOT);
    fl_rect(FocusFrame.Left, FocusFrame.Top, FocusFrame.Width, FocusFrame.Height);
    // The line style is shared by all FLTK drawing, so the dots must be switched off again.
    fl_line_style(FL_SOLID);
  }

  Listener& Owner;
  Point PictureAt{};
  Image Picture;
  Rect FocusFrame{};
};

}  // namespace

void Open(const Icon& icon) {
  fl_open_display();  // With no display, FLTK says so in one line and exits with status 1.
  // Otherwise X reports a held key as let go before each repeat.
  XkbSetDetectableAutoRepeat(fl_display, True, nullptr);
  // Must come before the colour calls below, or it would overwrite them.
  Fl::get_system_colors();  // For the text colour alone; the others are set back.
  Fl::set_color(FL_SELECTION_COLOR, 0, 0, 0);
  Fl::background(Background.Red, Background.Green, Background.Blue);
  Fl::background2(255, 255, 255);
  Fl::scheme("gtk+");
  Fl_Window::default_xclass("heat-quiz");

  const Fl_RGB_Image large(Channels(icon.Large), icon.Large.Width, icon.Large.Height, 4);
  const Fl_RGB_Image small(Channels(icon.Small), icon.Small.Width, icon.Small.Height, 4);
  std::array icons{&large, &small};
  // FLTK copies the images, so these local ones may end with the function. Windows pick the icons
  // up when they are shown.
  Fl_Window::default_icons(icons.data(), icons.size());
}

Rect ScreenBounds() {
  Rect screen{};
  // Asks for screen 0, so with several monitors a window is centred on the first and not across
  // them all.
  Fl::screen_xywh(screen.Left, screen.Top, screen.Width, screen.Height, 0);
  return screen;
}

std::unique_ptr<Window> MakeWindow(const std::string& caption, Rect clientArea,
                                   Listener& listener) {
  // The window keeps a reference to the listener, which must outlive it.
  return std::make_unique<FltkWindow>(caption, clientArea, listener);
}

// Returns once no window is shown; Start then goes on to End.
void RunEventLoop() { Fl::run(); }

void ShowErrorBox(const std::string& caption, const std::string& message) {
  fl_message_title(caption.c_str());
  fl_close = "Закрыть";
  // Passed as an argument and not as the format, so a percent sign in the message is shown as it
  // is.
  fl_alert("%s", message.c_str());
}

}  // namespace forms::port
