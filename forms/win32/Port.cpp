// The port for Windows, on the system's own controls. The event loop takes the keys before any
// control sees them, so none of the system's key bindings acts.
#include "forms/Port.h"

#include <windows.h>

#include <commctrl.h>
#include <windowsx.h>

#include <type_traits>
#include <utility>
#include <vector>

#include "forms/Error.h"

namespace forms::port {
namespace {

// Also the name of the window property under which Win32Window keeps its own address.
constexpr const wchar_t* WindowClass = L"heat-quiz";

// A unique_ptr for system handles, which are pointers to opaque structs. The releasing function is
// part of the type, and a null handle is not passed to it.
template <class Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>,
                              decltype([](Handle handle) { Release(handle); })>;
using OwnedWindow = Owned<HWND, DestroyWindow>;
using OwnedFont = Owned<HFONT, DeleteObject>;

// Turns a null or zero result into an Error. Wrap the system call directly: another call in
// between could replace the code that GetLastError reports.
auto Checked(auto result) {
  if (!result) throw Error("Ошибка Windows " + std::to_string(GetLastError()));
  return result;
}

std::wstring Wide(const std::string& text) {
  // UTF-8 has at least as many bytes as UTF-16 has units, so this many units are enough. The
  // resize below then cuts the rest: two Cyrillic letters are 4 bytes but 2 units. For an empty
  // text the call returns 0 and the result is empty.
  const int size = static_cast<int>(text.size());
  std::wstring wide(size, L'\0');
  wide.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), size));
  return wide;
}

RECT ToRect(Rect rect) { return {rect.Left, rect.Top, rect.Right(), rect.Bottom()}; }

std::vector<RGBQUAD> ToQuads(const Image& image) {
  std::vector<RGBQUAD> quads;
  quads.reserve(image.Pixels.size());
  for (const Color color : image.Pixels) {
    // RGBQUAD begins with blue, so the channels are named one by one; a plain copy of the bytes
    // would swap red and blue.
    quads.push_back({color.Blue, color.Green, color.Red, color.Alpha});
  }
  return quads;
}

HICON MakeIcon(const Image& image) {
  // One bit for each pixel, so 32 by 32 pixels take 128 bytes.
  const std::vector<BYTE> mask(image.Pixels.size() / 8);  // The alpha channel overrides it.
  // The vector from ToQuads is a temporary that lasts to the end of the statement, and so beyond
  // the call that reads it.
  return Checked(CreateIcon(nullptr, image.Width, image.Height, 1, 32, mask.data(),
                            reinterpret_cast<const BYTE*>(ToQuads(image).data())));
}

// A negative height asks for the size of the characters without the leading that a positive one
// would include. 12 points are 16 pixels and go in as -16.
OwnedFont MakeFont(const Font& font) {
  // FF_ROMAN makes the stand-in for a missing face a serif one.
  return OwnedFont(Checked(CreateFontW(-font.Pixels(), 0, 0, 0, static_cast<int>(font.Weight),
                                       FALSE, FALSE, FALSE, static_cast<DWORD>(font.Characters),
                                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                       VARIABLE_PITCH | FF_ROMAN, Wide(font.Face).c_str())));
}

OwnedWindow MakeControl(HWND parent, const wchar_t* kind, DWORD style, Rect bounds,
                        const std::string& caption, HFONT font) {
  OwnedWindow control(Checked(CreateWindowW(
      kind, Wide(caption).c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, bounds.Left,
      bounds.Top, bounds.Width, bounds.Height, parent, nullptr, nullptr, nullptr)));
  // The control only borrows the font, so whoever owns the font must keep it until the control is
  // gone.
  SetWindowFont(control.get(), font, FALSE);
  // Puts the control above its earlier siblings, as Port.h requires. WS_CLIPSIBLINGS then keeps
  // those below from painting over it.
  SetWindowPos(control.get(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return control;
}

Key ToKey(WPARAM code) {
  switch (code) {
    case VK_TAB:
      return Key::Tab;
    case VK_SPACE:
      return Key::Space;
    case VK_RETURN:
      return Key::Enter;
    case VK_LEFT:
    case VK_UP:
      return Key::Previous;
    case VK_RIGHT:
    case VK_DOWN:
      return Key::Next;
    default:
      return Key::Other;
  }
}

class Win32Label : public Label {
 public:
  Win32Label(HWND parent, const Font& font, TextColor color)
      : OwnFont(MakeFont(font)),
        Handle(MakeControl(parent, WC_STATICW, SS_CENTER, {}, "", OwnFont.get())) {
    // For the parent, which is asked for the colour.
    SetWindowLongPtrW(Handle.get(), GWLP_USERDATA, color == TextColor::WindowText);
  }

  int TextWidth(const std::string& text) const override {
    const std::wstring wide = Wide(text);
    SIZE size{};
    HDC context = GetDC(Handle.get());
    // A context from GetDC starts with a default font, so without this the width would be that of
    // other letters.
    SelectFont(context, OwnFont.get());
    GetTextExtentPoint32W(context, wide.c_str(), static_cast<int>(wide.size()), &size);
    ReleaseDC(Handle.get(), context);
    return size.cx;
  }

  void SetText(const std::string& text, Rect bounds) override {
    Checked(MoveWindow(Handle.get(), bounds.Left, bounds.Top, bounds.Width, bounds.Height, TRUE));
    Checked(SetWindowTextW(Handle.get(), Wide(text).c_str()));
  }

 private:
  // Declared before Handle and so destroyed after it: the font must outlast the control that draws
  // with it.
  OwnedFont OwnFont;
  OwnedWindow Handle;
};

// The control that has the focus whenever its window is active, and the frame around it, if the
// window is to draw one.
struct Focus {
  HWND Control = nullptr;
  RECT Frame{};
};

class Win32Button : public Button {
 public:
  // Serves both kinds of button, which differ in the message for SetOn: BM_SETSTATE shows a push
  // button pushed in without clicking it, and BM_SETCHECK selects an option. The window must
  // outlive the button, which writes to its Focus.
  Win32Button(OwnedWindow handle, OwnedFont font, UINT setOnMessage, RECT frame, Focus& focus)
      : OwnFont(std::move(font)),
        Handle(std::move(handle)),
        SetOnMessage(setOnMessage),
        OwnFrame(frame),
        WindowFocus(focus) {}

  void SetOn(bool on) override { SendMessageW(Handle.get(), SetOnMessage, on, 0); }

  void TakeFocus() override {
    // The old frame's area has to be marked before WindowFocus is overwritten. Both areas are
    // repainted with their background erased, which removes the old frame.
    InvalidateRect(GetParent(Handle.get()), &WindowFocus.Frame, TRUE);
    InvalidateRect(GetParent(Handle.get()), &OwnFrame, TRUE);
    // Stored before SetFocus, which may activate the window and so bring on a WM_SETFOCUS that
    // reads it.
    WindowFocus = {Handle.get(), OwnFrame};
    SetFocus(Handle.get());
  }

 private:
  // Outlasts Handle, by the order of the members, for the same reason as in Win32Label.
  OwnedFont OwnFont;
  OwnedWindow Handle;
  UINT SetOnMessage;
  RECT OwnFrame;
  Focus& WindowFocus;
};

// Input comes in by two ways. RunEventLoop offers queued keys and presses to Intercept before they
// are dispatched, while clicks, closing and activation arrive in Procedure. Both find the object
// through the property on its handle and pass the event to the listener.
class Win32Window : public Window {
 public:
  Win32Window(const std::string& caption, Rect clientArea, Listener& listener) : Owner(listener) {
    constexpr DWORD Style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT frame = ToRect(clientArea);
    // CreateWindowW wants the outer frame, so the rectangle is grown by the borders and the title
    // bar. The client area then lands where it was asked for.
    AdjustWindowRect(&frame, Style, FALSE);
    Handle.reset(Checked(CreateWindowW(
        WindowClass, Wide(caption).c_str(), Style, frame.left, frame.top, frame.right - frame.left,
        frame.bottom - frame.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr)));
    // Until this is set, Of returns null and Procedure leaves the messages sent during creation to
    // the system.
    SetPropW(Handle.get(), WindowClass, this);
    // Windows would hide the push button's focus frame until a key is pressed.
    SendMessageW(Handle.get(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  }

  // Runs before Handle destroys the window. The messages of that destruction then find no object
  // and do not reach a listener that is itself being destroyed.
  ~Win32Window() override { RemovePropW(Handle.get(), WindowClass); }

  static Win32Window* Of(HWND handle) {
    return static_cast<Win32Window*>(GetPropW(handle, WindowClass));
  }

  void SetPicture(Point at, Image image) override {
    PictureBounds = {at.Left, at.Top, image.Width, image.Height};
    Picture = ToQuads(image);
  }

  std::unique_ptr<Label> AddLabel(const Font& font, TextColor color) override {
    return std::make_unique<Win32Label>(Handle.get(), font, color);
  }

  std::unique_ptr<Button> AddPushButton(Rect bounds, const std::string& caption,
                                        const Font& font) override {
    OwnedFont ownFont = MakeFont(font);
    OwnedWindow control =
        MakeControl(Handle.get(), WC_BUTTONW, BS_PUSHBUTTON, bounds, caption, ownFont.get());
    // Option buttons send WM_COMMAND as well, so Procedure needs this to tell the push button's
    // clicks from theirs.
    PushButton = control.get();
    // The empty frame leaves the focus mark to the system, which draws one inside a push button.
    return std::make_unique<Win32Button>(std::move(control), std::move(ownFont), BM_SETSTATE,
                                         RECT{}, CurrentFocus);
  }

  // The system would frame the caption, which does not show. So the control is just the circle,
  // and the window draws the focus frame in the margin around it.
  std::unique_ptr<Button> AddOptionButton(Rect bounds, const std::string& caption) override {
    // BS_RADIOBUTTON does not select itself when clicked, so the selection changes only when Form
    // calls SetOn. In bounds of 21 by 21 at (40, 60) the circle stands at (44, 64).
    OwnedWindow control = MakeControl(Handle.get(), WC_BUTTONW, BS_RADIOBUTTON,
                                      Centred({13, 13}, bounds), caption, nullptr);
    return std::make_unique<Win32Button>(std::move(control), nullptr, BM_SETCHECK, ToRect(bounds),
                                         CurrentFocus);
  }

  void SetVisible(bool visible) override { ShowWindow(Handle.get(), visible ? SW_SHOW : SW_HIDE); }

  // Sees what is queued for the window and its controls; returns whether that was all to do.
  bool Intercept(const MSG& message) {
    switch (message.message) {
      case WM_KEYDOWN:
        Owner.KeyDown(ToKey(message.wParam));
        return true;
      case WM_KEYUP:
      // A key let go while Alt is down comes as WM_SYSKEYUP. Form must hear of it, or the push
      // button would stay held; the message still goes on to the system, which handles the Alt
      // keys.
      case WM_SYSKEYUP:
        Owner.KeyUp(ToKey(message.wParam));
        return message.message == WM_KEYUP;
      case WM_LBUTTONDOWN:
      // The second press of a double click on a button arrives under this name and counts as a
      // press like the first.
      case WM_LBUTTONDBLCLK: {
        POINT at{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
        // The position is relative to the window that was hit, perhaps a control, but Form
        // compares it with bounds in the client area. A press at (5, 6) in a control at (100, 50)
        // becomes (105, 56).
        MapWindowPoints(message.hwnd, Handle.get(), &at, 1);
        // The result is turned round: MouseDown tells whether the controls may see the press,
        // Intercept whether it is finished with.
        return !Owner.MouseDown({.At = {at.x, at.y},
                                 .OnScreen = {message.pt.x, message.pt.y},
                                 .Time = EventTime(message.time)});
      }
      default:
        return false;
    }
  }

  static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Win32Window* window = Of(handle);
    if (!window) return DefWindowProcW(handle, message, wParam, lParam);
    switch (message) {
      case WM_COMMAND:
        if (GET_WM_COMMAND_HWND(wParam, lParam) == window->PushButton) {
          window->Owner.PushButtonClicked();
        }
        return 0;
      case WM_CLOSE:
        window->Owner.CloseRequested();
        // Left to DefWindowProcW, this message would destroy the window behind the back of Handle,
        // which owns it.
        return 0;
      case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) window->Owner.Deactivated();
        // Goes on to DefWindowProcW, which gives an activated window the focus. The WM_SETFOCUS
        // that follows passes it to the control that last took it.
        break;
      case WM_SETFOCUS:
        if (window->CurrentFocus.Control) SetFocus(window->CurrentFocus.Control);
        return 0;
      case WM_CTLCOLORSTATIC:
      case WM_CTLCOLORBTN:
        return PrepareColors(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
      case WM_PAINT:
        window->Paint();
        return 0;
    }
    return DefWindowProcW(handle, message, wParam, lParam);
  }

 private:
  // Returns the brush for the control's background.
  static LRESULT PrepareColors(HDC context, HWND control) {
    // Set by Win32Label alone. For a button it stays zero, which means black.
    const bool followsDesktop = GetWindowLongPtrW(control, GWLP_USERDATA);
    SetTextColor(context, followsDesktop ? GetSysColor(COLOR_WINDOWTEXT) : RGB(0, 0, 0));
    // Otherwise the text would stand on a box in the context's own background colour.
    SetBkMode(context, TRANSPARENT);
    // The brush belongs to the window class, so controls match the window and nobody has to delete
    // it after painting.
    return static_cast<LRESULT>(GetClassLongPtrW(GetParent(control), GCLP_HBRBACKGROUND));
  }

  void Paint() const {
    PAINTSTRUCT paint{};
    // Also marks the window as painted. Without that Windows would send WM_PAINT again and again.
    HDC context = BeginPaint(Handle.get(), &paint);
    const auto [left, top, width, height] = PictureBounds;
    BITMAPINFO format{};
    // The negative height says that the rows run from the top, as they do in Image. Rows of 32-bit
    // pixels need no padding.
    format.bmiHeader = {sizeof format.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    SetDIBitsToDevice(context, left, top, width, height, 0, 0, 0, height, Picture.data(), &format,
                      DIB_RGB_COLORS);
    // This inverts pixels, so a second drawing over an old frame would wipe it out. That is why
    // TakeFocus has the background erased.
    DrawFocusRect(context, &CurrentFocus.Frame);
    EndPaint(Handle.get(), &paint);
  }

  Listener& Owner;
  OwnedWindow Handle;
  HWND PushButton = nullptr;
  Focus CurrentFocus;
  Rect PictureBounds{};
  std::vector<RGBQUAD> Picture;
};

}  // namespace

void Open(const Icon& icon) {
  InitCommonControls();
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpszClassName = WindowClass;
  windowClass.lpfnWndProc = Win32Window::Procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  // The class goes on using the icons and the brush for its windows, so they must not be released
  // here.
  windowClass.hIcon = MakeIcon(icon.Large);
  windowClass.hIconSm = MakeIcon(icon.Small);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground =
      CreateSolidBrush(RGB(Background.Red, Background.Green, Background.Blue));
  Checked(RegisterClassExW(&windowClass));
}

// These are the measures of the primary monitor, whose top-left corner is the origin.
Rect ScreenBounds() { return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

std::unique_ptr<Window> MakeWindow(const std::string& caption, Rect clientArea,
                                   Listener& listener) {
  return std::make_unique<Win32Window>(caption, clientArea, listener);
}

void RunEventLoop() {
  MSG message{};
  // GetMessageW returns 0 for WM_QUIT and -1 for an error, and either ends the loop.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // A message may be meant for a control, so its top-level window is looked up first. For a
    // window without the property Of gives null, and the message is dispatched as usual.
    Win32Window* window = Win32Window::Of(GetAncestor(message.hwnd, GA_ROOT));
    if (window && window->Intercept(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void ShowErrorBox(const std::string& caption, const std::string& message) {
  // Has no owner window, because Raise has closed the screens by now. The box runs a message loop
  // of its own, so its keys do not pass through Intercept.
  MessageBoxW(nullptr, Wide(message).c_str(), Wide(caption).c_str(), MB_ICONERROR);
}

}  // namespace forms::port
