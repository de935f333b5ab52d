/*
 * Checks the events and times that Timer derives from the engine clock. The tests move a virtual
 * clock by hand and then call OnFrame, OnFixedStep or OnLateFrame as the loop would; Record logs
 * the events in the order they fire. Time and DeltaTime follow the time scale, while the unscaled
 * time ignores it.
 */
#include "Main/Core/Timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Clock.h"

namespace {

using game::Timer;

class TimerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Clock::UseVirtual(engine::DateTime(2024, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc), {});
  }
  // The clock is shared by the whole process, so the real one is put back for other tests.
  void TearDown() override { engine::Clock::UseReal(); }

  void Record(Timer& timer) {
    timer.TICK.Add(game::Callback<>::Keyed(this, "tick", [this] { events.push_back("TICK"); }));
    timer.ONE_SECOND_TICK.Add(
        game::Callback<>::Keyed(this, "second", [this] { events.push_back("SECOND"); }));
    timer.POST_TICK.Add(game::Callback<>::Keyed(this, "post", [this] { events.push_back("POST"); }));
    timer.FIXED_TICK.Add(game::Callback<>::Keyed(this, "fixed", [this] { events.push_back("FIXED"); }));
  }

  std::vector<std::string> events;
};

TEST_F(TimerFixture, WholeSecondCrossingFiresAfterTick) {
  // The clock is moved before the timer exists. The crossing of second 1 is therefore found on the
  // clock, since the timer itself has only run for 0.2 s.
  engine::Clock::AdvanceVirtual(0.9);
  Timer timer;
  Record(timer);
  engine::Clock::AdvanceVirtual(0.2);  // 0.9 -> 1.1
  timer.OnFrame();
  EXPECT_EQ(events, (std::vector<std::string>{"TICK", "SECOND"}));
  EXPECT_NEAR(timer.DeltaTime(), 0.2, 1e-12);
  events.clear();
  engine::Clock::AdvanceVirtual(0.4);  // 1.1 -> 1.5
  timer.OnFrame();
  EXPECT_EQ(events, (std::vector<std::string>{"TICK"}));
  events.clear();
  timer.OnFixedStep();
  timer.OnLateFrame();
  EXPECT_EQ(events, (std::vector<std::string>{"FIXED", "POST"}));
}

TEST_F(TimerFixture, TickListenerCannotChangeTheSecondDecision) {
  engine::Clock::AdvanceVirtual(0.5);
  Timer timer;
  Record(timer);
  // A TICK listener that runs another frame inside the first one.
  bool nested = false;
  timer.TICK.Add(game::Callback<>::Keyed(this, "nested", [&] {
    if (nested) return;
    // Set before the nested call, as that frame fires TICK again and would otherwise recurse
    // without end.
    nested = true;
    timer.OnFrame();
  }));
  engine::Clock::AdvanceVirtual(0.7);
  timer.OnFrame();
  int seconds = 0;
  for (const auto& e : events) seconds += e == "SECOND";
  // The clock goes from 0.5 to 1.2, one whole second crossed, so the two frames together may
  // report it only once.
  EXPECT_EQ(seconds, 1);
}

TEST_F(TimerFixture, TimeScale) {
  Timer timer;
  // A negative scale is clamped to 0, which stops Time while the unscaled time runs on.
  timer.SetTimeScale(-2.0f);
  EXPECT_EQ(timer.TimeScale(), 0.0f);
  engine::Clock::AdvanceVirtual(1.0);
  timer.OnFrame();
  EXPECT_EQ(timer.Time(), 0.0);
  EXPECT_DOUBLE_EQ(timer.UnscaladeTime(), 1.0);
  timer.SetTimeScale(2.0f);
  // 0.25 s at scale 2 adds 0.5 s to Time and 0.25 s to the unscaled time.
  engine::Clock::AdvanceVirtual(0.25);
  timer.OnFrame();
  EXPECT_DOUBLE_EQ(timer.Time(), 0.5);
  EXPECT_DOUBLE_EQ(timer.DeltaTime(), 0.5);
  EXPECT_DOUBLE_EQ(timer.UnscaladeTime(), 1.25);
}

TEST_F(TimerFixture, StaysPreciseAfterWeeksOfUptime) {
  // 40 days are 3,456,000,000 ms, more than the 2,147,483,647 a signed 32-bit integer can hold.
  engine::Clock::AdvanceVirtual(40.0 * 24 * 3600);  // beyond a 32-bit millisecond counter
  Timer timer;
  double sum = 0;
  for (int i = 0; i < 600; ++i) {
    engine::Clock::AdvanceVirtual(1.0 / 60.0);
    timer.OnFrame();
    ASSERT_GE(timer.DeltaTime(), 0.0);
    EXPECT_NEAR(timer.DeltaTime(), 1.0 / 60.0, 1e-6);
    sum += timer.DeltaTime();
  }
  // 600 frames of 1/60 s make 10 s, counted from the timer's creation and not from the clock's
  // start.
  EXPECT_NEAR(timer.Time(), 10.0, 1e-6);
  EXPECT_NEAR(sum, 10.0, 1e-6);
  // A frame with no clock movement has a zero delta.
  timer.OnFrame();
  EXPECT_EQ(timer.DeltaTime(), 0.0);
}

}  // namespace
