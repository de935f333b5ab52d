/*
 * Checks that TimerDelayer runs stored calls once their delay has passed on the loop's clock.
 * DelayAction stores a call, Frame moves the virtual time on, and Tick runs what is due and
 * returns whether anything is still waiting. A call does not run in the frame that added it, so
 * the tests step a frame between adding and expecting a result.
 */
#include "Main/Core/TimerDelayer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Runtime/Loop.h"

namespace {

using game::TimerDelayer;

class TimerDelayerFixture : public ::testing::Test {
 protected:
  void Frame() { loop.StepFrame(1.0 / 60.0); }

  engine::Loop loop{engine::LoopClock::Virtual};
  TimerDelayer delayer;
  std::vector<std::string> calls;
};

TEST_F(TimerDelayerFixture, ZeroDelayRunsAtALaterFrame) {
  Frame();
  EXPECT_FALSE(delayer.Tick());  // empty
  delayer.DelayAction(0.0f, [&] { calls.push_back("a"); });
  EXPECT_TRUE(delayer.Tick());  // same frame: not yet
  EXPECT_TRUE(calls.empty());
  Frame();
  EXPECT_FALSE(delayer.Tick());
  EXPECT_EQ(calls, std::vector<std::string>{"a"});
}

TEST_F(TimerDelayerFixture, WaitsForItsTime) {
  Frame();
  delayer.DelayAction(0.1f, [&] { calls.push_back("late"); });
  delayer.DelayAction(0.0f, [&] { calls.push_back("soon"); });
  int frames = 0;
  // At 60 frames a second 0.1 s is six frames; the bounds of 6 to 8 below leave room for rounding.
  while (delayer.Tick()) {
    Frame();
    ++frames;
  }
  // The due time decides the order here, not the order of adding.
  EXPECT_EQ(calls, (std::vector<std::string>{"soon", "late"}));
  EXPECT_GE(frames, 6);
  EXPECT_LE(frames, 8);
}

TEST_F(TimerDelayerFixture, PostponingMovesEveryWaitingCallLaterByThatTime) {
  Frame();
  delayer.DelayAction(0.1f, [&] { calls.push_back("a"); });
  delayer.DelayAction(0.2f, [&] { calls.push_back("b"); });
  // Twelve frames (0.2 s) pass, each postponing the calls by its own length.
  for (int frame = 0; frame < 12; ++frame) {
    Frame();
    // The clock and the due times move together: after 0.2 s, a is due at 0.3 s and still has 0.1
    // s to wait.
    delayer.Postpone(1.0 / 60.0);
  }
  EXPECT_TRUE(delayer.Tick());
  EXPECT_TRUE(calls.empty()) << "the postponed time does not count";
  // Seven frames are about 0.117 s, past a's 0.1 s but short of b's 0.2 s. The six after them
  // bring the total to about 0.217 s.
  for (int frame = 0; frame < 7; ++frame) {
    Frame();
    delayer.Tick();
  }
  EXPECT_EQ(calls, std::vector<std::string>{"a"});
  for (int frame = 0; frame < 6; ++frame) {
    Frame();
    delayer.Tick();
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(TimerDelayerFixture, CallsAddedFromACallbackRunLaterInOrder) {
  Frame();
  delayer.DelayAction(0.0f, [&] {
    calls.push_back("outer");
    // Added during a Tick, so even a zero delay waits for a later frame, and that Tick returns
    // true.
    delayer.DelayAction(0.0f, [&] { calls.push_back("first"); });
    delayer.DelayAction(0.0f, [&] { calls.push_back("second"); });
  });
  Frame();
  EXPECT_TRUE(delayer.Tick());
  EXPECT_EQ(calls, std::vector<std::string>{"outer"});
  Frame();
  EXPECT_FALSE(delayer.Tick());
  EXPECT_EQ(calls, (std::vector<std::string>{"outer", "first", "second"}));
}

TEST_F(TimerDelayerFixture, StoredArgumentsResetAndFailures) {
  Frame();
  std::string got;
  // The arguments are stored with the call and passed when it runs: "x", 7 and '!' join to "x7!".
  delayer.DelayAction(
      0.0f, [&](const std::string& a, int b, char c) { got = a + std::to_string(b) + c; }, std::string("x"),
      7, '!');
  delayer.DelayAction(0.0f, std::function<void()>());  // absent: skipped
  Frame();
  EXPECT_FALSE(delayer.Tick());
  EXPECT_EQ(got, "x7!");

  // Reset from a callback ends the pass; nothing else runs.
  delayer.DelayAction(0.0f, [&] {
    calls.push_back("reset");
    delayer.Reset();
  });
  delayer.DelayAction(0.0f, [&] { calls.push_back("never"); });
  Frame();
  EXPECT_FALSE(delayer.Tick());
  EXPECT_EQ(calls, std::vector<std::string>{"reset"});

  // A failure leaves the items after it for the next Tick.
  calls.clear();
  delayer.DelayAction(0.0f, [] { throw std::runtime_error("boom"); });
  delayer.DelayAction(0.0f, [&] { calls.push_back("after"); });
  Frame();
  EXPECT_THROW(delayer.Tick(), std::runtime_error);
  EXPECT_TRUE(calls.empty());
  // The failed call is already gone, so this second Tick in the same frame runs only the one after
  // it.
  EXPECT_FALSE(delayer.Tick());
  EXPECT_EQ(calls, std::vector<std::string>{"after"});
}

TEST_F(TimerDelayerFixture, OwnerDestroyedByItsCallback) {
  Frame();
  auto owned = std::make_unique<TimerDelayer>();
  // Tick is still on the stack when its delayer is destroyed, so after the callback it must return
  // without using its members.
  owned->DelayAction(0.0f, [&] { owned.reset(); });
  owned->DelayAction(0.0f, [&] { calls.push_back("never"); });
  Frame();
  EXPECT_FALSE(owned->Tick());
  EXPECT_EQ(owned, nullptr);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
