// Touch, mouse and key state: the frame rules of the phases, finger ids,
// multi-touch off, the mouse acting as a finger, keys, and the SDL source.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Input/Input.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Platform/Platform.h"
#include "engine/Render/Screen.h"
#include "engine/Runtime/Loop.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

// Drives the static Input class through a scripted source. Events queued on the script take effect
// only when Frame steps the loop, so a test queues, steps, then reads. Input's state outlives a
// single test, hence the Reset on both sides: a switch such as SetMultiTouchEnabled(false) must
// not reach the next test.
class InputFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    loop = std::make_unique<engine::Loop>(engine::LoopClock::Virtual);
    Input::Reset();
    Input::Attach(*loop);
    // Borrowed pointer; the fixture never deletes it.
    script = &Input::UseScripted();
  }
  void TearDown() override {
    // Detach comes while the loop still exists, since the loop member is destroyed only after
    // TearDown.
    Input::Detach();
    Input::Reset();
  }
  void Frame() { loop->StepFrame(1.0 / 60.0); }
  // An index past the last touch reads Canceled rather than failing, so tests that could confuse
  // the two check TouchCount first.
  TouchPhase Phase(int index = 0) { return Input::GetTouch(index).phase; }

  std::unique_ptr<engine::Loop> loop;
  engine::ScriptedInputSource* script = nullptr;
};

// Follows one finger through its whole life. The source's id 7 is mapped to fingerId 0, and a new
// touch starts with a zero delta.
TEST_F(InputFrames, PressMoveHoldReleaseGoThroughThePhases) {
  script->Press(7, {100, 200});
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Phase(), TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2());
  Frame();
  EXPECT_EQ(Phase(), TouchPhase::Stationary);
  script->Move(7, {130, 190});
  // Two moves in one frame merge into one: the last position wins, and the delta counts from the
  // previous frame, (150, 180) - (100, 200) = (50, -20).
  script->Move(7, {150, 180});
  Frame();
  EXPECT_EQ(Phase(), TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(150, 180));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(50, -20));
  script->Release(7);
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Phase(), TouchPhase::Ended);
  // Release carries no position, so the ended touch keeps the last one it had.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(150, 180));
  Frame();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_EQ(Phase(), TouchPhase::Canceled);  // out of range
}

// What a tap reads frame by frame: a press and release within one frame is
// a press and then a release, like one held over frames.
struct TapCase {
  // Becomes the test's name suffix, so it must be unique and hold only characters gtest accepts in
  // names.
  const char* name;
  int framesHeld;  // 0: down and up in one frame
  // Not to be combined with mouse: the mouse branch presses a single pointer, while the expected
  // count would be two.
  bool twoFingers;
  bool mouse;
};

class InputTaps : public InputFrames, public ::testing::WithParamInterface<TapCase> {};

// Each case must give one Began frame, framesHeld - 1 Stationary frames, one Ended frame and then
// nothing. The release is queued at one of two places, before the first frame or after the held
// ones.
TEST_P(InputTaps, ATapReadsBeganThenEndedThenIsGone) {
  const TapCase& c = GetParam();
  const int fingers = c.twoFingers ? 2 : 1;
  auto release = [&] {
    if (c.mouse) {
      script->MouseUp({40, 50});
    } else {
      script->Release(1);
      if (c.twoFingers) script->Release(2);
    }
  };
  if (c.mouse) {
    script->MouseDown({40, 50});
  } else {
    script->Press(1, {40, 50});
    if (c.twoFingers) script->Press(2, {400, 50});
  }
  // With both events queued before the first step, the release must be held over a frame, or the
  // tap would never be seen as Began.
  if (c.framesHeld == 0) release();
  Frame();
  ASSERT_EQ(Input::TouchCount(), fingers);
  for (int i = 0; i < fingers; ++i) EXPECT_EQ(Phase(i), TouchPhase::Began);
  if (c.mouse) {
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Reads held even when the release is already queued, because the mouse acting as a finger has
    // its release delayed like a touch.
    EXPECT_TRUE(Input::GetMouseButton(0));
  }
  // Starts at 1 because the Began frame already counts as held: framesHeld 3 gives two Stationary
  // frames, 0 and 1 give none.
  for (int held = 1; held < c.framesHeld; ++held) {
    Frame();
    for (int i = 0; i < fingers; ++i) EXPECT_EQ(Phase(i), TouchPhase::Stationary);
  }
  if (c.framesHeld > 0) release();
  Frame();
  ASSERT_EQ(Input::TouchCount(), fingers);
  for (int i = 0; i < fingers; ++i) EXPECT_EQ(Phase(i), TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(40, 50));
  if (c.mouse) {
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
  }
  Frame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Taps, InputTaps,
                         ::testing::Values(TapCase{"InOneFrame", 0, false, false},
                                           TapCase{"OverTwoFrames", 1, false, false},
                                           TapCase{"HeldThreeFrames", 3, false, false},
                                           TapCase{"TwoFingersInOneFrame", 0, true, false},
                                           TapCase{"MouseInOneFrame", 0, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reusing a source id at once must not swallow the end of the first touch. The frame reports Ended
// at the old position (10, 10), and the new press shows up one frame later as Began at (20, 20).
TEST_F(InputFrames, APressRightAfterAnEndWaitsForTheNextFrame) {
  script->Press(1, {10, 10});
  Frame();
  script->Release(1);
  script->Press(1, {20, 20});
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Phase(), TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 10));
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Phase(), TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(20, 20));
}

// Ids are reused but the touch order is not reshuffled: 100 gets 0, 200 gets 1, and after 100
// lifts, 300 takes the free 0 yet sits at index 1. Code must therefore not treat the index as the
// finger id.
TEST_F(InputFrames, FingersGetTheLowestFreeId) {
  script->Press(100, {1, 1});
  script->Press(200, {2, 2});
  Frame();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  script->Release(100);
  // Two steps are needed: the first reports Ended, the second drops the touch and frees its id.
  Frame();
  Frame();
  script->Press(300, {3, 3});
  Frame();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
  EXPECT_EQ(Phase(1), TouchPhase::Began);
}

TEST_F(InputFrames, CancelReadsCanceledThenGone) {
  script->Press(1, {5, 5});
  Frame();
  script->Cancel(1);
  Frame();
  EXPECT_EQ(Phase(), TouchPhase::Canceled);
  Frame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputFrames, WithMultiTouchOffOnlyTheFirstFingerIsReported) {
  Input::SetMultiTouchEnabled(false);
  script->Press(1, {5, 5});
  script->Press(2, {50, 50});
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(5, 5));
  // Lifting the accepted finger takes one frame for Ended and one to vanish. Finger 2 is still
  // down then, but must not be promoted into the empty place.
  script->Release(1);
  Frame();
  Frame();
  // The refused finger stays refused until it lifts.
  EXPECT_EQ(Input::TouchCount(), 0);
  script->Release(2);
  script->Press(3, {60, 60});
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(60, 60));
}

// The mouse button and the touch must tell the same story: down with Began, up with Ended, and
// each edge true for one frame only.
TEST_F(InputFrames, TheMouseActsAsAFingerWithItsOwnId) {
  script->MouseDown({300, 400});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, engine::Touch::kMouseFingerId);
  script->MouseMove({310, 400});
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Phase(), TouchPhase::Moved);
  // Mouse positions are three-dimensional, with z left at 0.
  EXPECT_EQ(Input::MousePosition(), engine::Vector3(310, 400, 0));
  script->MouseUp({310, 400});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Phase(), TouchPhase::Ended);
  Frame();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

// Without a finger to mirror, the mouse release is not delayed: down and up are both true in the
// same frame and held is already false. Button 1, pressed and not released, shows that buttons are
// tracked separately.
TEST_F(InputFrames, AMouseClickInOneFrameReadsDownAndUpButNotHeldWhenTheMouseIsNoFinger) {
  Input::SetMouseActsAsFinger(false);
  script->MouseDown({1, 1});
  script->MouseUp({1, 1});
  script->MouseDown({1, 1}, 1);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputFrames, WithTheMouseAsFingerOffTheMouseMakesNoTouch) {
  Input::SetMouseActsAsFinger(false);
  script->MouseDown({1, 1});
  Frame();
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputFrames, SimulatedMouseFollowsTheFirstFinger) {
  Input::SetSimulateMouseWithTouches(true);
  // Press order decides which finger the mouse follows, so it reads (30, 40) and not (90, 90).
  script->Press(1, {30, 40});
  script->Press(2, {90, 90});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition(), engine::Vector3(30, 40, 0));
  EXPECT_EQ(Input::TouchCount(), 2);  // the simulated mouse adds no touch
  // Lifting the second finger must leave the button held; only the first finger's release brings
  // it up.
  script->Release(2);
  Frame();
  EXPECT_TRUE(Input::GetMouseButton(0));
  script->Release(1);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

// A key pressed and released in one frame gives both edges at once and no held state, unlike a
// tap, which is spread over two frames.
TEST_F(InputFrames, KeysReadDownHeldAndUp) {
  struct Case {
    const char* name;
    bool pressInOneFrame;
  };
  // Both cases share one fixture, so the closing Frame must clear the edges before the next case
  // begins.
  for (Case c : {Case{"held", false}, Case{"one frame", true}}) {
    SCOPED_TRACE(c.name);
    if (c.pressInOneFrame) {
      script->KeyPress(KeyCode::Escape);
      Frame();
      EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
      EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
      EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    } else {
      script->KeyDown(KeyCode::Escape);
      Frame();
      EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
      EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
      EXPECT_TRUE(Input::AnyKey());
      Frame();
      EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
      EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
      script->KeyUp(KeyCode::Escape);
      Frame();
      EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
      EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    }
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  }
}

// Feeds raw SDL events through the platform instead of the script, to check ids, coordinates and
// key mapping. It builds its own loop and so repeats the fixture's reset and attach steps.
TEST(InputSdlSource, FingersAndMouseBecomeScreenPixelsFromTheBottomLeft) {
  engine::Screen::SetResolution(1280, 720, false);
  engine::PlatformOptions options;
  options.mode = engine::PlatformMode::Headless;
  engine::Platform platform(options);
  engine::Loop loop(engine::LoopClock::Virtual);
  Input::Reset();
  Input::Attach(loop);
  Input::UseSdl(platform);

  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.touchId = 1;
  finger.tfinger.fingerId = 987654321;
  // SDL gives finger positions as fractions from the top left: 0.25 * 1280 = 320, and (1 - 0.25) *
  // 720 = 540 once y is flipped.
  finger.tfinger.x = 0.25f;
  finger.tfinger.y = 0.25f;
  platform.Dispatch(finger);
  SDL_Event mouse{};
  mouse.type = SDL_MOUSEBUTTONDOWN;
  mouse.button.which = 0;
  mouse.button.button = SDL_BUTTON_LEFT;
  mouse.button.x = 640;
  // Mouse positions come in pixels, so only y is flipped: the top edge, 0, becomes 720.
  mouse.button.y = 0;
  platform.Dispatch(mouse);
  SDL_Event fromTouch = mouse;
  // SDL marks mouse events it makes out of touches with this id. Such an event must add no touch,
  // so the count below stays at 2.
  fromTouch.button.which = SDL_TOUCH_MOUSEID;
  platform.Dispatch(fromTouch);
  SDL_Event back{};
  back.type = SDL_KEYDOWN;
  // Android's back button is expected to arrive as Escape.
  back.key.keysym.sym = SDLK_AC_BACK;
  platform.Dispatch(back);
  loop.StepFrame(1.0 / 60.0);

  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(320, 540));
  EXPECT_EQ(Input::GetTouch(1).fingerId, engine::Touch::kMouseFingerId);
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(640, 720));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  // Detach runs before the local loop and platform go out of scope.
  Input::Detach();
  Input::Reset();
}

}  // namespace
