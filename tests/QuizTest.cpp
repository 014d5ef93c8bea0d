/*
 * Plays the quiz through fake windows and checks the marks, the order of windows, the grade and
 * the ways out. The fixture opens Form1 before each test; Answer picks an option and presses the
 * push button, and Sit goes through all ten questions to the result. Newest looks up the last
 * window at each call, so the helpers move on to the next question as soon as a right answer opens
 * it.
 */
#include <array>

#include "quiz/Screens.h"
#include "tests/FakePort.h"

namespace quiz {
namespace {

using forms::Rect;
using forms::port::Log;
using forms::port::Windows;

// Written out apart from the QuestionTable. In question 4 it is the ice, option 3, that warms more.
struct Answers {
  int Right, OneMark, ThreeMarks;
};
constexpr std::array<Answers, 10> Key{{{2, 1, 3},
                                       {1, 2, 3},
                                       {3, 1, 2},
                                       {3, 2, 1},
                                       {1, 2, 3},
                                       {2, 3, 1},
                                       {1, 3, 2},
                                       {3, 1, 2},
                                       {1, 3, 2},
                                       {2, 1, 3}}};

using Misses = std::array<int, 10>;

struct Quiz : forms::port::DesktopTest {
  void SetUp() override { Screen(ScreenName::Form1).Show(); }

  static forms::port::FakeWindow& Newest() { return *Windows.back(); }

  // With times at 0 the option is chosen but not submitted, so no miss is made.
  static void Answer(int option, int times = 1) {
    Newest().ClickOption(option);
    for (int press = 0; press < times; ++press) Newest().ClickPushButton();
  }

  // A run of its own; returns the label that shows the grade.
  static const forms::port::FakeLabel& Sit(const Misses& misses) {
    // SetUp has already shown Form1 and a test may sit the quiz repeatedly, so the old screens are
    // closed first.
    forms::CloseScreens();
    Screen(ScreenName::Form1).Show();
    for (std::size_t question = 0; question < Key.size(); ++question) {
      Answer(Key[question].OneMark, misses[question]);
      Answer(Key[question].Right);
    }
    return *Newest().Labels.at(1);
  }
};

TEST_F(Quiz, EachQuestionMarksItsWrongAnswersAndYieldsOnlyToTheRightOne) {
  for (std::size_t number = 1; number <= Key.size(); ++number) {
    const std::string caption = std::to_string(number);
    SCOPED_TRACE(caption);
    const Answers& answers = Key[number - 1];
    // Bound to this question's label now, because Newest gives the next window after the right
    // answer.
    const std::string& label = Newest().Labels.at(0)->Text;
    Log.clear();

    // A press with no option chosen leaves no mark and is not counted: the 3 below comes from two
    // presses on one wrong option and one on the other.
    Newest().ClickPushButton();
    EXPECT_EQ(label, "");
    Answer(answers.OneMark, 2);
    EXPECT_EQ(label, "?");
    Answer(answers.ThreeMarks);
    EXPECT_EQ(label, "???");
    ASSERT_EQ(Windows.size(), number);

    Answer(answers.Right);
    EXPECT_EQ(label, " 3");
    const std::string next = number < 10 ? std::to_string(number + 1) : "Результат";
    EXPECT_EQ(Log, (std::vector{"show " + next, "hide " + caption}));
    EXPECT_EQ(Newest().Focus, Newest().Buttons[0]);
  }
}

TEST_F(Quiz, TheGradeFollowsTheTotalOfMisses) {
  struct Case {
    Misses Made;
    const char* Grade;
  };
  // These grades equal (20 - misses) / 4 cut toward zero: 17 and 23 misses give 0.75 and -0.75,
  // both 0, and 24 give -1. The last row totals 4092 misses.
  for (const auto& [misses, grade] :
       std::initializer_list<Case>{{{0}, " 5"},
                                   {{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, " 4"},
                                   {{4}, " 4"},
                                   {{5}, " 3"},
                                   {{16}, " 1"},
                                   {{17}, " 0"},
                                   {{23}, " 0"},
                                   {{24}, "-1"},
                                   {{4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048}, "-1018"}}) {
    EXPECT_EQ(Sit(misses).Text, grade) << testing::PrintToString(misses);
  }
}

TEST_F(Quiz, MissCountStopsAtItsCeilingAndTheQuizGoesOn) {
  Answer(Key[0].OneMark, 32767);
  // One miss beyond the ceiling: it still changes the mark, but not the count.
  Answer(Key[0].ThreeMarks);
  EXPECT_EQ(Windows[0]->Labels[0]->Text, "???");
  Answer(Key[0].Right);
  EXPECT_EQ(Windows[0]->Labels[0]->Text, " 32767");

  Misses tooMany;
  // Each count stops at 32767, so the total is 327670, and (20 - 327670) / 4 = -81912.5 is cut to
  // -81912.
  tooMany.fill(32770);
  EXPECT_EQ(Sit(tooMany).Text, "-81912");
}

TEST_F(Quiz, AGradeTooWideForItsLabelWidensItAboutItsCentre) {
  EXPECT_EQ(Sit({0}).Bounds, (Rect{240, 99, 49, 33}));
  // The grade here is -100. The label grows by 7 pixels and its left edge moves back by 3.
  EXPECT_EQ(Sit({420}).Bounds, (Rect{237, 99, 56, 33}));
}

TEST_F(Quiz, WindowsAreCentredAndLaidOutInRoundedPixels) {
  Sit({});
  EXPECT_EQ(Windows[0]->Area, (Rect{190, 327, 619, 145}));
  // At 15 twips to a pixel the two tops are 57.33 and 51.8.
  EXPECT_EQ(Windows[2]->Buttons[1]->Bounds, (Rect{40, 57, 17, 17}));  // 860 twips round down,
  EXPECT_EQ(Windows[7]->Buttons[1]->Bounds, (Rect{40, 52, 17, 17}));  // and 777 up.
  EXPECT_EQ(Newest().Labels[0]->FontPixels, 19);
  EXPECT_EQ(Newest().Labels[1]->FontPixels, 27);
  for (const auto* window : Windows) {
    // Comparing the two conditions tests both directions: window 4 must use WindowText and no
    // other window may.
    EXPECT_EQ(window->Labels[0]->Color == forms::TextColor::WindowText, window->Caption == "4");
  }
}

TEST_F(Quiz, TheExitButtonAndAnyCloseBoxEndTheProgram) {
  // EXPECT_EXIT runs its statement in a child process, so this one lives on to try the second way
  // out.
  EXPECT_EXIT(Newest().Input.CloseRequested(), testing::ExitedWithCode(0), "");
  Sit({});
  EXPECT_EXIT(Newest().ClickPushButton(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace quiz
