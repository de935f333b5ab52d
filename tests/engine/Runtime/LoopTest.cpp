// The frame loop's clock: fixed steps per frame, the cap, time scale, the
// virtual clock, phase callbacks and running to a frame count.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/Console.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Loop.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace {

// Counts both kinds of update and records the delta seen in each fixed step, so the tests can
// compare what components received with what the loop reports.
class FixedCounter : public engine::Component {
 public:
  int fixed = 0;
  int updates = 0;
  std::vector<float> fixedDeltas;

 protected:
  void FixedUpdate() override {
    ++fixed;
    fixedDeltas.push_back(engine::Time::DeltaTime());
  }
  void Update() override { ++updates; }
};

class LoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::Reset();
    engine::Console::SetPrintEnabled(false);
    // The loop and scene are members and exist before SetUp runs, so the object is created with
    // both in place.
    counter = engine::GameObject::Create("Counter")->AddComponent<FixedCounter>();
  }
  void TearDown() override { engine::Console::SetPrintEnabled(true); }

  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"Loop"};
  FixedCounter* counter = nullptr;
};

TEST_F(LoopTest, FixedStepsFollowScaledTime) {
  struct Case {
    double frame;
    float scale;
    std::vector<int> stepsPerFrame;
  };
  // Steps are 0.02 s long and the remainder carries over. With 0.05 s frames the first runs 2
  // steps and keeps 0.01 s, so the second has 0.06 s and runs 3. At scale 2 each frame counts as
  // 0.1 s, which is 5 steps. With 1/60 s frames the first is too short for a step, and after six
  // frames exactly 0.1 s, or 5 steps, has passed.
  const Case cases[] = {
      {0.05, 1.0f, {2, 3, 2, 3}},  // 0.05, 0.10, 0.15, 0.20
      {0.01, 1.0f, {0, 1, 0, 1}}, {0.02, 1.0f, {1, 1, 1, 1}},
      {0.05, 2.0f, {5, 5, 5, 5}}, {1 / 60.0, 1.0f, {0, 1, 1, 1, 1, 1, 0}},  // 1/60 frames against 1/50 steps
  };
  for (const Case& c : cases) {
    // A new loop for each case keeps the remainder of the previous case out of the expected
    // counts.
    engine::Loop fresh(engine::LoopClock::Virtual);
    engine::Time::SetTimeScale(c.scale);
    std::vector<int> steps;
    for (size_t i = 0; i < c.stepsPerFrame.size(); ++i) {
      fresh.StepFrame(c.frame);
      steps.push_back(fresh.LastFixedSteps());
    }
    EXPECT_EQ(steps, c.stepsPerFrame) << "frame " << c.frame << " scale " << c.scale;
  }
  // Inside FixedUpdate, DeltaTime reads the fixed step.
  ASSERT_FALSE(counter->fixedDeltas.empty());
  for (float d : counter->fixedDeltas) EXPECT_FLOAT_EQ(d, 0.02f);
}

TEST_F(LoopTest, AStallIsCappedAndALargeScaleCannotSnowball) {
  // A third of a second holds 16.67 steps of 0.02 s, and the limit is that figure rounded up. The
  // stall below runs only the 16 whole steps.
  EXPECT_EQ(engine::Loop::MaxFixedStepsPerFrame(), 17);
  // A 5 s stall counts as one third of a second.
  loop.StepFrame(5.0);
  EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 1.0f / 3.0f);
  EXPECT_EQ(loop.LastFixedSteps(), 16);
  // The cap applies to the frame deltas only; real time still moves by the full 5 s.
  EXPECT_NEAR(engine::Time::RealtimeSinceStartup(), 5.0f, 1e-4f);

  // At scale 10 a 0.1 s frame asks for 50 steps: 17 run, the rest is dropped,
  // so the next frame is no worse.
  engine::Time::SetTimeScale(10.0f);
  for (int i = 0; i < 3; ++i) {
    loop.StepFrame(0.1);
    EXPECT_EQ(loop.LastFixedSteps(), 17);
    // Fixed time ends within one step of game time after each frame, so the 33 steps that did not
    // run are not left as a backlog.
    EXPECT_LE(engine::Time::GameTime() - engine::Time::FixedTime(), 0.02f + 1e-4f);
  }
}

TEST_F(LoopTest, TimeScaleZeroPausesScaledTimeOnly) {
  loop.StepFrame(0.1);
  float time = engine::Time::GameTime();
  int fixed = counter->fixed;
  engine::Time::SetTimeScale(0.0f);
  for (int i = 0; i < 10; ++i) loop.StepFrame(0.1);
  EXPECT_FLOAT_EQ(engine::Time::GameTime(), time);
  EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.0f);
  // One frame before the pause and ten during it make 11 x 0.1 s of unscaled time. Update also ran
  // in all 11, while the fixed steps stood still.
  EXPECT_NEAR(engine::Time::UnscaledTime(), 1.1f, 1e-4f);
  EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 0.1f);
  EXPECT_EQ(counter->fixed, fixed);
  EXPECT_EQ(counter->updates, 11);
  EXPECT_EQ(engine::Time::FrameCount(), 11);
  // A negative scale does not take effect: the value read back is 0.
  engine::Time::SetTimeScale(-2.0f);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
}

TEST_F(LoopTest, VirtualFramesMoveTheEngineClock) {
  double before = engine::Clock::MonotonicSeconds();
  auto utc = engine::Clock::UtcNow();
  loop.StepFrames(60, 1 / 60.0);
  // Sixty frames of 1/60 s must move the clocks by one second without any real waiting.
  EXPECT_NEAR(engine::Clock::MonotonicSeconds() - before, 1.0, 1e-9);
  EXPECT_NEAR((engine::Clock::UtcNow() - utc).TotalSeconds(), 1.0, 1e-3);
  EXPECT_NEAR(engine::Time::GameTime(), 1.0f, 1e-4f);
}

TEST_F(LoopTest, PhaseCallbacksKeepTheirOrderAndSurviveChangesDuringAPass) {
  std::vector<std::string> log;
  // Captured by reference, because the id is only known once the callback is added, after the
  // adder that removes it.
  int removable = 0;
  auto late = loop.Subscribe(
      engine::LoopPhase::Render, [&] { log.push_back("late"); }, 10);
  // Lower order values run first, so this runs before the callbacks with no order given, although
  // "late" was subscribed earlier.
  auto early = loop.Subscribe(
      engine::LoopPhase::Render, [&] { log.push_back("early"); }, -10);
  engine::Loop::Subscription added;
  // Changes the list while it is being walked. The callback it adds must wait for the next pass,
  // and the one it removes, which would have come later in this pass, must not run. The Active
  // check keeps later passes from adding a second one.
  auto adder = loop.Subscribe(engine::LoopPhase::Render, [&] {
    log.push_back("adder");
    if (!added.Active()) added = loop.Subscribe(engine::LoopPhase::Render, [&] { log.push_back("added"); });
    loop.RemoveCallback(removable);
  });
  removable = loop.AddCallback(engine::LoopPhase::Render, [&] { log.push_back("removed"); });
  auto self = std::make_unique<engine::Loop::Subscription>();
  *self = loop.Subscribe(engine::LoopPhase::Render, [&] {
    log.push_back("self");
    self->Reset();  // removes itself while running
  });
  loop.StepFrame(1 / 60.0);
  EXPECT_EQ(log, (std::vector<std::string>{"early", "adder", "self", "late"}));
  log.clear();
  loop.StepFrame(1 / 60.0);
  EXPECT_EQ(log, (std::vector<std::string>{"early", "adder", "added", "late"}));
  log.clear();
  late.Reset();
  loop.StepFrame(1 / 60.0);
  EXPECT_EQ(log, (std::vector<std::string>{"early", "adder", "added"}));
}

TEST_F(LoopTest, ASubscriptionMayOutliveItsLoop) {
  engine::Loop::Subscription sub;
  {
    engine::Loop inner(engine::LoopClock::Virtual);
    // The subscription is held outside the block, so the loop is destroyed first and the handle
    // must then report itself inactive.
    sub = inner.Subscribe(engine::LoopPhase::Audio, [] {});
    EXPECT_TRUE(sub.Active());
    EXPECT_EQ(engine::Loop::Current(), &inner);
  }
  EXPECT_FALSE(sub.Active());
  sub.Reset();
  // The newest loop is the current one; when it goes away, the fixture's loop takes its place
  // again.
  EXPECT_EQ(engine::Loop::Current(), &loop);
}

TEST_F(LoopTest, RunStopsAtTheFrameCountOrAtQuit) {
  int quits = 0;
  engine::Application::AddQuitListener([&] { ++quits; });
  // 600 frames come to 10 s of game time, so Run advances the virtual clock by 1/60 s a frame.
  EXPECT_EQ(loop.Run(600), 0);
  EXPECT_EQ(engine::Time::FrameCount(), 600);
  EXPECT_NEAR(engine::Time::GameTime(), 10.0f, 1e-3f);
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(engine::Application::IsQuitting());

  // The first run left the application quitting, so that state is reset before another loop runs.
  engine::Application::Reset();
  engine::Loop second(engine::LoopClock::Virtual);
  auto quitAt5 = second.Subscribe(engine::LoopPhase::Update, [] {
    if (engine::Time::FrameCount() == 5) engine::Application::Quit();
  });
  // No frame count is given here, so only the Quit call in frame 5 ends the run, and no sixth
  // frame starts.
  EXPECT_EQ(second.Run(), 0);
  EXPECT_EQ(engine::Time::FrameCount(), 5);
}

}  // namespace
