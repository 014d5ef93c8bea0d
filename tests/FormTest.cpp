/*
 * Tests the toolkit's forms through the fake port, with a small screen of one button and three
 * options. The tests cover loading, keyboard and mouse input, double clicks across two windows,
 * and the end of the program on an error. Input goes in through FakeWindow, and the results are
 * read from the Sample, the fake buttons and the Log.
 */
#include "forms/Form.h"

#include <array>
#include <map>
#include <string_view>

#include "forms/Numbers.h"
#include "tests/FakePort.h"

namespace forms {
namespace {

using port::Key;

// Counts its loads and clicks, so a test can tell a repeated event from a single one.
struct Sample : Form {
  Sample() : Form("Sample", {3000, 3000}) {}
  void Load() override { ++Loads; }

  static constexpr Font AnyFont{"Any", 12, FontWeight::Regular, CharacterSet::Cyrillic};
  int Loads = 0, Clicks = 0;
  CommandButton Command1{*this, {{0, 0}, {900, 300}, AnyFont, "Go"}, [this] { ++Clicks; }};
  OptionButton Option1{*this, {{0, 600}, {255, 255}, "1"}};
  OptionButton Option2{*this, {{0, 900}, {255, 255}, "2"}};
  OptionButton Option3{*this, {{0, 1200}, {255, 255}, "3"}};
};

struct Forms : port::DesktopTest {
  Sample& Screen() { return SampleSlot.Get(); }
  // Static, so that the lambdas in the actions table can call it without a capture. It throws if
  // no screen has been referenced yet.
  static port::FakeWindow& Window() { return *port::Windows.at(0); }

  Slot<Sample> SampleSlot;
};

TEST_F(Forms, TheFirstReferenceLoadsAScreenOnceAndDoesNotShowIt) {
  EXPECT_TRUE(port::Windows.empty());
  EXPECT_EQ(Screen().Loads, 1);
  // The fake window logs both showing and hiding, so an empty Log proves that loading alone did
  // neither.
  EXPECT_TRUE(port::Log.empty());
  Screen().Show();
  Screen().SetVisible(false);
  EXPECT_EQ(Screen().Loads, 1);
  EXPECT_EQ(port::Windows.size(), 1U);
}

TEST_F(Forms, KeysAndMouseMoveTheFocusSelectAndClick) {
  // T is Tab, _ Space, < and > the arrows; e and E are Enter going down and up; x is any other key;
  // 1 to 3 and B are mouse clicks on the options and the button; A is a switch to another program.
  const std::map<char, std::function<void()>> actions{{'T', [] { Window().Type(Key::Tab); }},
                                                      {'_', [] { Window().Type(Key::Space); }},
                                                      {'<', [] { Window().Type(Key::Previous); }},
                                                      {'>', [] { Window().Type(Key::Next); }},
                                                      {'x', [] { Window().Type(Key::Other); }},
                                                      {'e', [] { Window().Input.KeyDown(Key::Enter); }},
                                                      {'E', [] { Window().Input.KeyUp(Key::Enter); }},
                                                      {'1', [] { Window().ClickOption(1); }},
                                                      {'2', [] { Window().ClickOption(2); }},
                                                      {'3', [] { Window().ClickOption(3); }},
                                                      {'B', [] { Window().ClickPushButton(); }},
                                                      {'A', [] { Window().Input.Deactivated(); }}};
  struct Case {
    std::string_view Input;
    int Focus, Selected, Clicks;  // Focus 0 is the button; Selected 0 is none.
  };
  // The options share one Tab stop: "TT" is back at the button, and "3TT" returns to the selected
  // option 3. Arrows select as they move and wrap round, so "3>" ends on 1. Enter clicks on
  // release: "eeeee" gives no click and "eeeeE" one. Leaving the program or clicking an option in
  // between drops the pending click, as in "eAE" and "e1E", whereas Tab does not.
  for (const auto& [input, focus, selected, clicks] :
       std::initializer_list<Case>{{"x<>", 0, 0, 0},
                                   {"T", 1, 0, 0},
                                   {"TT", 0, 0, 0},
                                   {"T_", 1, 1, 0},
                                   {"T>", 2, 2, 0},
                                   {"T<", 3, 3, 0},
                                   {"3>", 1, 1, 0},
                                   {"3TT", 3, 3, 0},
                                   {"312", 2, 2, 0},
                                   {"2B", 0, 2, 1},
                                   {"2B_eE", 0, 2, 3},
                                   {"2eE", 2, 2, 0},
                                   {"eeeee", 0, 0, 0},
                                   {"eeeeE", 0, 0, 1},
                                   {"E", 0, 0, 0},
                                   {"eTE", 0, 0, 1},
                                   {"eBeE", 0, 0, 1},
                                   {"eAE", 0, 0, 0},
                                   {"e1E", 1, 1, 0}}) {
    SCOPED_TRACE(input);
    // Ends the previous case's screen, so the next reference makes a new one with no selection and
    // no clicks.
    CloseScreens();
    Screen().Show();
    for (const char action : input) actions.at(action)();
    EXPECT_EQ(Window().Focus, Window().Buttons[focus]);
    EXPECT_EQ(Screen().Clicks, clicks);
    // The button looks pressed just as long as Enter is held, which here means that the input ends
    // in a small e.
    EXPECT_EQ(Window().Buttons[0]->On, input.ends_with('e'));
    int number = 0;
    for (const OptionButton* option : {&Screen().Option1, &Screen().Option2, &Screen().Option3}) {
      // Counts from 1, because Buttons[0] is the push button.
      ++number;
      EXPECT_EQ(option->Value(), number == selected);
      EXPECT_EQ(Window().Buttons[number]->On, number == selected);
    }
  }
}

TEST_F(Forms, ADoubleClickBelongsToTheWindowInWhichItBegan) {
  // Each case begins with a press in window 0, on the screen's 0, 0, just before the clock wraps.
  struct Step {
    int Window, Milliseconds;  // Since the press before.
    Point OnScreen;
  };
  struct Case {
    const char* Name;
    std::vector<Step> Steps;
    bool LastActs;
  };
  // A press is ignored if it completes a double click begun in another window. 500 milliseconds
  // and 4 pixels still pair up, while 501 or 5 do not. In "triple" the last press is 800
  // milliseconds and 6 pixels from the first but only 400 and 3 from the second, so it too is
  // ignored. In the last case the pause of 501 starts a new double click in window 1, whose second
  // press acts.
  for (const auto& [name, steps, lastActs] : std::initializer_list<Case>{
           {"same window", {{0, 150, {0, 0}}}, true},
           {"other window", {{1, 150, {0, 0}}}, false},
           {"at the limits", {{1, 500, {4, -4}}}, false},
           {"later", {{1, 501, {0, 0}}}, true},
           {"further left", {{1, 150, {-5, 0}}}, true},
           {"further up", {{1, 150, {0, -5}}}, true},
           {"triple", {{1, 400, {3, 0}}, {1, 400, {6, 0}}}, false},
           {"a new double click", {{1, 150, {0, 0}}, {1, 501, {0, 0}}, {1, 150, {0, 0}}}, true}}) {
    for (const Point target : {Point{8, 8}, Point{8, 48}}) {  // The button, then Option1.
      SCOPED_TRACE(name);
      CloseScreens();
      // The temporary slots are gone after this line, but the screens live on until CloseScreens.
      // They are made from left to right, so screens and port::Windows have the same order.
      const std::array screens{&Slot<Sample>().Get(), &Slot<Sample>().Get()};
      // Clear of the controls, which end above 100 pixels, so that only the last press can have an
      // effect.
      const Point blank{100, 100};
      // The next step passes the wrap: 150 milliseconds after max() the clock reads 149, and the
      // interval must still come out as 150.
      port::EventTime time = port::EventTime::max();
      Window().Click({blank, {0, 0}, time});
      for (const Step& step : steps) {
        time += port::EventTime(step.Milliseconds);
        // Comparing addresses finds the last step, which works because the loop takes the steps by
        // reference.
        const Point at = &step == &steps.back() ? target : blank;
        port::Windows.at(step.Window)->Click({at, step.OnScreen, time});
      }
      const Sample& last = *screens.at(steps.back().Window);
      // One check serves both targets: a press that acts either clicks the button or selects
      // Option1.
      EXPECT_EQ(last.Clicks == 1 || last.Option1.Value(), lastActs);
    }
  }
}

TEST_F(Forms, AnErrorIsPrintedAndShownAndEndsTheProgram) {
  // The program ends in a child process, so the test itself goes on. The pattern wants the message
  // twice on stderr, first printed by the toolkit and then after the "box: " of the fake
  // ShowErrorBox.
  EXPECT_EXIT(Raise([] { AddInt16(32767, 1); }), testing::ExitedWithCode(1),
              "Переполнение\\s+box: Переполнение");
}

}  // namespace
}  // namespace forms
