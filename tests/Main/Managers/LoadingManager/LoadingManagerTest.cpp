/*
 * Drives the loading service inside the full touch-input scene and watches how its progress locks
 * and unlocks both the input manager and the UI event system. Progress values go in through
 * SetTotalProgress, and completion goes through the recorder hook, the unlock and the completion
 * event in that order. The recorder hook is process-wide, so the fixture puts the default back
 * after each test.
 */
#include "Main/Managers/LoadingManager/LoadingManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main/Managers/DataManager/InputRecorderHook.h"
#include "Main/Managers/InputManager/InputTestSupport.h"

namespace {

class PresentLoadingService : public ::testing::Test {
 public:
  // Touches count as on only when both the input manager and the event system are enabled. It is
  // public because the local Recorder calls it through a reference to this class.
  bool TouchesOn() const { return scene.input->IsActive() && scene.eventSystem->Enabled(); }

 protected:
  void SetUp() override {
    scene.SetUp();
    loading = std::make_shared<game::LoadingManager>();
    // The scene has already applied its own installs, so the loading service needs a second
    // ApplyInstall to be wired to them.
    scene.context->Install(loading);
    scene.context->ApplyInstall();
  }
  void TearDown() override {
    // A Recorder holds a reference to a string local to the test body, which is gone by now, so it
    // is replaced before the scene is taken down.
    game::InputRecorderHook::Install(nullptr);
    scene.TearDown();
  }
  inputtest::InputScene scene;
  std::shared_ptr<game::LoadingManager> loading;
};

TEST_F(PresentLoadingService, ProgressBelowOnePercentLocksTouches) {
  EXPECT_TRUE(loading->IsFirstLoading());
  loading->SetTotalProgress(0);
  EXPECT_FALSE(scene.input->IsActive());
  EXPECT_FALSE(scene.eventSystem->Enabled()) << "the UI event system is off";
  loading->SetTotalProgress(0);
  // Two locks at 0 are undone by a single value of 1 or more: the lock is held or not held, it is
  // not counted.
  loading->SetTotalProgress(40);
  EXPECT_TRUE(TouchesOn()) << "one owner, however often it locked";
  // The limit is 1 on a scale where 40 is also a valid value: 0.5 locks again, and exactly 1
  // unlocks.
  loading->SetTotalProgress(0.5f);
  EXPECT_FALSE(TouchesOn());
  loading->SetTotalProgress(1);
  EXPECT_TRUE(TouchesOn());
  EXPECT_FLOAT_EQ(loading->TotalProgress(), 1);
  loading->SetFirstLoading();
  EXPECT_FALSE(loading->IsFirstLoading());
}

TEST_F(PresentLoadingService, CompletionTellsTheRecorderThenUnlocksThenAnnounces) {
  struct Recorder : game::InputRecorderHook {
    explicit Recorder(std::string& trace, PresentLoadingService& test) : trace(trace), test(test) {}
    void TrackLoadedEvent() override { trace += std::string("hook:") + (test.TouchesOn() ? "on " : "off "); }
    std::string& trace;
    PresentLoadingService& test;
  };
  std::string trace;
  game::InputRecorderHook::Install(std::make_shared<Recorder>(trace, *this));
  loading->LOADING_COMPLETED.Add(game::Callback<>::Keyed(
      this, "done", [&] { trace += std::string("done:") + (TouchesOn() ? "on" : "off"); }));
  loading->SetTotalProgress(0);
  loading->FireLoadingCompleted();
  // The hook still sees touches locked and the completion handler already sees them unlocked, so
  // the unlock lies between the two calls.
  EXPECT_EQ(trace, "hook:off done:on");
  trace.clear();
  loading->FireLoadingCompleted();  // unlocked already: still announced
  EXPECT_EQ(trace, "hook:on done:on");
}

TEST_F(PresentLoadingService, AHandlerAddedAgainMovesLastAndSlowConnectionsAreAnnounced) {
  std::string order;
  game::Callback<> a = game::Callback<>::Keyed(this, "a", [&] { order += "a"; });
  game::Callback<> b = game::Callback<>::Keyed(this, "b", [&] { order += "b"; });
  loading->LOADING_COMPLETED.Add(a);
  loading->LOADING_COMPLETED.Add(b);
  // The key, made of owner and name, identifies the handler. Adding "a" again removes its first
  // place and appends it, so the order is "ba" rather than "ab" or "aba".
  loading->LOADING_COMPLETED.Add(a);
  loading->FireLoadingCompleted();
  EXPECT_EQ(order, "ba");

  int slow = 0;
  game::LoadingEvents& events = *loading;
  events.SLOW_INTERNET_CONNECTION.Add(game::Callback<>::Keyed(this, "slow", [&] { ++slow; }));
  loading->FireSlowInternetConnection();
  EXPECT_EQ(slow, 1);
}

TEST(InputRecorderHooks, TheDefaultHookIgnoresTheEndOfALoading) {
  game::InputRecorderHook::Install(nullptr);
  // After a null install Current() still returns a usable hook, so callers need no null check.
  EXPECT_NO_THROW(game::InputRecorderHook::Current().TrackLoadedEvent());
}

}  // namespace
