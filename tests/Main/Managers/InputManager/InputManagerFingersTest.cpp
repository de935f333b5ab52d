// The touch input service frame by frame: fingers landing, moving and
// lifting, multi-taps, the touch lock, open windows, the back key and the
// single-pointer phase.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <typeindex>
#include <vector>

#include "InputTestSupport.h"
#include "engine/Input/KeyCode.h"
#include "engine/Runtime/Time.h"

namespace inputtest {

// A lock owner named like the loading service.
class LoadingManager {};

namespace {

// One row of the finger table. The action is a plain function pointer, so the lambdas in the table
// cannot capture and reach the scene only through their parameter. The expected text is the whole
// event log, so an extra event fails a row just as a missing one does.
struct FingerCase {
  const char* name;
  void (*act)(InputScene& s);
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of its raw bytes.
void PrintTo(const FingerCase& c, std::ostream* os) {
  *os << c.name;
}

// A at (-200, 0) and B at (200, 0) take touch-downs and clicks.
constexpr engine::Vector2 kA{-200, 0};
// The renderers are 100 by 100, so A covers x from -250 to -150 and B from 150 to 250, both with y
// from -50 to 50.
constexpr engine::Vector2 kB{200, 0};
// At y 300 this lies well above both squares.
constexpr engine::Vector2 kNothing{0, 300};

// In the expected text, "down" and "click" come from the renderers' own handlers, while "TD" and
// "CLICKED" are the service's events, raised after them. "CLICKED:-" is a release that clicked no
// renderer: the event is still raised, only without a target.
const FingerCase kFingerCases[] = {
    {"DownOnAUpOnBClicksNothing",
     [](InputScene& s) {
       // A click needs the press and the release on the same renderer. B is registered for clicks
       // too, yet it gets none because the press began on A.
       s.script->Press(0, s.Screen(kA));
       s.Frame();
       s.script->Move(0, s.Screen(kB));
       s.Frame();
       s.script->Release(0);
       s.Frame(2);
     },
     "down:A TD:A CLICKED:-"},
    {"ATapWithinOneFrameIsAPressAndARelease",
     [](InputScene& s) {
       // Press and release are both queued before a frame runs, and neither may be lost.
       s.script->Tap(s.Screen(kA));
       s.Frame(3);
     },
     "down:A TD:A click:A CLICKED:A"},
    {"ATapOverTwoFramesClicks",
     [](InputScene& s) {
       s.script->Press(0, s.Screen(kA));
       s.Frame();
       s.script->Release(0);
       s.Frame(2);
     },
     "down:A TD:A click:A CLICKED:A"},
    {"TwoFingersTappingWithinOneFrameClickTheirOwnRenderers",
     [](InputScene& s) {
       // Both presses are reported before either release, and each finger keeps its own target.
       s.script->Press(0, s.Screen(kA));
       s.script->Press(1, s.Screen(kB));
       s.script->Release(0);
       s.script->Release(1);
       s.Frame(3);
     },
     "down:A TD:A down:B TD:B click:A CLICKED:A click:B CLICKED:B"},
    {"ClearTouchesWhileHeldThenReleaseClicksNothing",
     [](InputScene& s) {
       s.script->Press(0, s.Screen(kA));
       s.Frame();
       // Clearing forgets what the finger was pressed on. The later release is still over A, but
       // nothing is left to match it against, so it counts as a release without a target.
       s.input->ClearTouches();
       s.Frame();
       s.script->Release(0);
       s.Frame(2);
     },
     "down:A TD:A CLICKED:-"},
    {"DownOnNothingLiftedOverTheLastClickedTargetClicksNothing",
     [](InputScene& s) {
       // This first tap leaves A as the last clicked renderer. The second press starts on nothing
       // and has to replace that memory, or lifting over A would click it again.
       s.Tap(kA);
       s.script->Press(0, s.Screen(kNothing));
       s.Frame();
       s.script->Move(0, s.Screen(kA));
       s.Frame();
       s.script->Release(0);
       s.Frame(2);
     },
     "down:A TD:A click:A CLICKED:A CLICKED:-"},
    {"EndedThenTheSameIdNextFrameIsOneFinger",
     [](InputScene& s) {
       s.script->Press(0, s.Screen(kA));
       s.Frame();
       s.script->Release(0);
       s.Frame();  // finger 0 reads Ended
       // The script's finger 1 is given id 0, the lowest one free, so the service sees id 0 in
       // consecutive frames without a gap. It treats both presses as one finger, which gives one
       // touch-down and one click.
       s.script->Press(1, s.Screen(kA));
       s.Frame();  // a new press takes the free id 0 at once
       s.script->Release(1);
       s.Frame(2);
     },
     "down:A TD:A click:A CLICKED:A"},
    {"ACanceledFingerClicksNothing",
     [](InputScene& s) {
       s.script->Press(0, s.Screen(kA));
       s.Frame();
       // A canceled touch ends as a release without a target, although it was still over A.
       s.script->Cancel(0);
       s.Frame(2);
     },
     "down:A TD:A CLICKED:-"},
    {"TwoFingersClickTheirOwnRenderers",
     [](InputScene& s) {
       s.script->Press(0, s.Screen(kA));
       s.script->Press(1, s.Screen(kB));
       s.Frame();
       s.script->Release(0);
       s.script->Release(1);
       s.Frame(2);
     },
     "down:A TD:A down:B TD:B click:A CLICKED:A click:B CLICKED:B"},
    {"ARendererPutOverTheTargetBeforeTheLiftTakesTheClick",
     [](InputScene& s) {
       s.script->Press(0, s.Screen(kA));
       s.Frame();
       // Cover goes in at order 5 in the same place while the finger is held. The release is
       // tested against what is on top at that moment, finds Cover and not the pressed A, and so
       // clicks neither.
       s.RegisterClick(s.Make("Cover", kA, {100, 100}, 5));
       s.script->Release(0);
       s.Frame(2);
     },
     "down:A TD:A CLICKED:-"},
    {"TheReleaseIsWhereTheFingerWasLastSeenBeforeItEnded",
     [](InputScene& s) {
       s.script->Press(0, s.Screen(kA));
       s.Frame();
       // The position that comes with the lift is not used. The finger was last seen on A in the
       // frame before, so A is clicked.
       s.script->Release(0, s.Screen(kB));  // the lift itself is over B
       s.Frame(2);
     },
     "down:A TD:A click:A CLICKED:A"},
};

// The scene is a second base beside the GoogleTest one, so its set-up and tear-down run only
// because the overrides here forward to them.
class FingerTable : public ::testing::TestWithParam<FingerCase>, public InputScene {
 protected:
  void SetUp() override {
    InputScene::SetUp();
    // Both squares go into the touch-down and the click registries, so a row can tell a press from
    // a completed click.
    for (auto* r : {Make("A", kA, {100, 100}), Make("B", kB, {100, 100})}) RegisterDown(r), RegisterClick(r);
  }
  void TearDown() override { InputScene::TearDown(); }
};

TEST_P(FingerTable, FramesOfFingersGiveTheExpectedCalls) {
  GetParam().act(*this);
  EXPECT_EQ(TakeEvents(), GetParam().expected);
}

// The row names become part of the test names, so they have to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(InputManager, FingerTable, ::testing::ValuesIn(kFingerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Taps at T, T + 0.25, T + 0.5 and T + 0.85 on a renderer that takes
// touch-downs and multi-taps.
std::string TapRun(InputScene& s, int countClicksForDouble) {
  // Returns only the "down" and "multi" words of the run, in order, so that a caller can compare
  // the four taps at a glance. The argument is the number of quick taps that makes a multi-tap.
  s.input->SetCountClicksForDouble(countClicksForDouble);
  auto* plate = s.Make("Plate", {0, 0}, {100, 100});
  s.RegisterDown(plate);
  s.RegisterMulti(plate);
  s.Frame(3, 0.2);  // T is well after the start
  const double start = engine::Time::GameTimeAsDouble();
  for (double at : {0.0, 0.25, 0.5, 0.85}) {
    // Frames up to the tap's time, the press landing on that frame.
    double left = start + at - engine::Time::GameTimeAsDouble();
    // Steps of 0.1 until at most 0.11 is left, then one frame of exactly the rest. For the tap at
    // 0.25, the previous tap has used 0.02, so 0.23 is left: two steps, then a frame of about 0.03
    // on which the press lands.
    while (left > 0.11) {
      s.Frame(1, 0.1);
      left -= 0.1;
    }
    s.script->Press(0, s.Screen({0, 0}));
    s.Frame(1, left);
    // The release gets a frame of its own and one more to be handled, 0.02 in all. The next round
    // measures from the clock, so this time does not add up over the taps.
    s.script->Release(0);
    s.Frame(1, 0.01);
    s.Frame(1, 0.01);
  }
  std::string words;
  // Splits the log at spaces and keeps two kinds of word without the renderer's name. The other
  // events are dropped because only the choice between touch-down and multi-tap matters here.
  for (size_t at = 0; at < s.events.size();) {
    size_t end = s.events.find(' ', at);
    std::string word = s.events.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (word.rfind("down:", 0) == 0) words += "down ";
    if (word.rfind("multi:", 0) == 0) words += "multi ";
    if (end == std::string::npos) break;
    at = end + 1;
  }
  s.events.clear();
  return words;
}

TEST_F(InputFixture, QuickTapsCountFromThePreviousTapAndKeepFiring) {
  // The gaps are 0.25, 0.25 and 0.35. The third tap is 0.5 after the first but still fires, since
  // the gap is taken from the tap before it. The gap of 0.35 is too long and starts the count
  // again.
  EXPECT_EQ(TapRun(*this, 2), "down multi multi down ");
}

TEST_F(InputFixture, WithThreeTapsTheThirdIsTheFirstMultiTap) {
  // The second tap is quick but still short of three, so it remains an ordinary touch-down.
  EXPECT_EQ(TapRun(*this, 3), "down down multi down ");
}

TEST_F(InputFixture, AMultiTapRunsNoTouchDownAndRaisesNoTouchedDown) {
  auto* plate = Make("Plate", {0, 0}, {100, 100});
  RegisterDown(plate);
  RegisterMulti(plate);
  Tap({0, 0});
  Tap({0, 0});
  // The second tap runs only the multi-tap handler. Both releases report no target because the
  // plate is not registered for clicks.
  EXPECT_EQ(TakeEvents(), "down:Plate TD:Plate CLICKED:- multi:Plate CLICKED:-");
}

TEST_F(InputFixture, LocksCountOwnersAndSwitchTheEventSystem) {
  const std::type_index owner = typeid(LoadingManager);
  input->LockTouches(owner);
  EXPECT_FALSE(input->IsActive());
  EXPECT_FALSE(eventSystem->Enabled());
  // The same owner counts once however often it locks, so the count stays at 1 and the same line
  // is logged twice.
  input->LockTouches(owner);
  EXPECT_EQ(input->CountLocks(), 1);
  EXPECT_EQ(CountLines("Lock touches LoadingManager 1"), 2);

  // Locked: touches are not seen, the back key is.
  RegisterDown(Make("A", kA, {100, 100}));
  Tap(kA);
  script->KeyPress(engine::KeyCode::Escape);
  Frame();
  EXPECT_EQ(TakeEvents(), "BACK");

  // One unlock is enough although this owner locked twice. It also turns the event system back on.
  input->UnlockTouches(owner);
  EXPECT_TRUE(input->IsActive());
  EXPECT_TRUE(eventSystem->Enabled());
  EXPECT_EQ(CountLines("unlock touches LoadingManager 0"), 1);
  // An owner that holds no lock changes nothing.
  input->UnlockTouches(typeid(InputScene));
  // The attempt is still logged, with the count unchanged at 0.
  EXPECT_TRUE(input->IsActive());
  EXPECT_EQ(CountLines("unlock touches InputScene 0"), 1);
  Tap(kA);
  EXPECT_EQ(TakeEvents(), "down:A TD:A CLICKED:-");
}

TEST_F(InputFixture, TheBackKeyIsNotReportedWhileTheWindowsTurnItOff) {
  windows->back = false;
  script->KeyPress(engine::KeyCode::Escape);
  Frame();
  EXPECT_EQ(TakeEvents(), "");
  windows->back = true;
  // Press and release are put in separate frames here to show which of the two raises the event.
  script->KeyDown(engine::KeyCode::Escape);
  Frame();
  EXPECT_EQ(TakeEvents(), "");  // on the release, not the press
  script->KeyUp(engine::KeyCode::Escape);
  Frame();
  EXPECT_EQ(TakeEvents(), "BACK");
}

TEST_F(InputFixture, AnOpenWindowStopsWorldTouches) {
  RegisterDown(Make("A", kA, {100, 100}));
  RegisterClick(Make("B", kB, {100, 100}));
  windows->opened = 1;
  EXPECT_FALSE(input->IsActive());
  // With a window open the tap is dropped entirely, without even a "CLICKED:-".
  Tap(kA);
  EXPECT_EQ(TakeEvents(), "");

  // A finger held when the window opens is released on the first frame
  // without windows after it lifted.
  windows->opened = 0;
  script->Press(0, Screen(kB));
  Frame();
  // The window opens between the press and the lift. The release is held back for as long as the
  // window is open, then delivered with its original target, so B is clicked only after the window
  // closes.
  windows->opened = 1;
  script->Release(0);
  Frame(3);
  EXPECT_EQ(TakeEvents(), "");
  windows->opened = 0;
  Frame();
  EXPECT_EQ(TakeEvents(), "click:B CLICKED:B");
}

TEST_F(InputFixture, TouchesAreReadFromTheEventSystemsInput) {
  EXPECT_FALSE(input->IsContainsTouches());
  // The script's fingers 3 and 4 are reported as 0 and 1: ids are given out from the lowest free
  // one, not taken from the script.
  script->Press(3, Screen(kA));
  script->Press(4, Screen(kB));
  Frame();
  EXPECT_TRUE(input->IsContainsTouches());
  std::vector<game::Touch> touches;
  for (const game::Touch& t : input->GetTouches()) touches.push_back(t);
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[0].Id, 0);
  EXPECT_EQ(touches[0].Position, Screen(kA));
  EXPECT_EQ(touches[0].Phase, engine::TouchPhase::Began);
  EXPECT_EQ(touches[1].Id, 1);
  script->Release(3);
  script->Release(4);
  // Two frames are needed: the lifted fingers still read as Ended in the first and are gone in the
  // second.
  Frame(2);
  EXPECT_FALSE(input->IsContainsTouches());
}

TEST_F(InputFixture, ThePointerPhaseMovesOnOnceAFrame) {
  using engine::TouchPhase;
  EXPECT_EQ(input->PointerPhase(), TouchPhase::Canceled);
  script->Press(0, Screen(kA));
  Frame();
  EXPECT_EQ(input->PointerPhase(), TouchPhase::Began);
  // Reading the phase a second time within a frame must not advance it, or callers would affect
  // each other's result.
  EXPECT_EQ(input->PointerPhase(), TouchPhase::Began);  // the same frame
  EXPECT_TRUE(input->IsPressedTouch());
  Frame();
  // The finger stayed where it was, yet the phase after Began is Moved, since it follows the
  // frames and not the distance.
  EXPECT_EQ(input->PointerPhase(), TouchPhase::Moved);
  script->Release(0);
  Frame(2);
  EXPECT_EQ(input->PointerPhase(), TouchPhase::Ended);
  Frame();
  // Ended lasts one frame, then the phase falls back to Canceled, which is also its value before
  // the first press.
  EXPECT_EQ(input->PointerPhase(), TouchPhase::Canceled);
  EXPECT_FALSE(input->IsPressedTouch());

  input->SetIsOverridePosition(true);
  // With the override on, the phase comes from this value, and no finger has to be down for it to
  // count as pressed.
  input->SetOverrideTouch(TouchPhase::Stationary);
  EXPECT_EQ(input->PointerPhase(), TouchPhase::Stationary);
  EXPECT_TRUE(input->IsPressedTouch());
}

}  // namespace
}  // namespace inputtest
