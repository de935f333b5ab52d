// The frame-rate meter over half-second windows of the tick clock.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DevTools/FPS/FPSDisplay.h"
#include "engine/Core/Clock.h"
#include "engine/Runtime/Loop.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/Scene.h"

namespace {

using game::DevTools::FPSDisplay;

// Every test gets its own virtual loop and a scene with one meter. The event is reached through
// the class, not the meter, so the handler is added and removed here rather than in the tests.
class FPSDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.SetActive();
    meter = scene.CreateGameObject("Console")->AddComponent<FPSDisplay>();
    FPSDisplay::FPS_RECEIVED().Add(_handler);
  }
  void TearDown() override {
    // The handler captures this fixture, so leaving it on the event would let a later report write
    // into a destroyed object.
    FPSDisplay::FPS_RECEIVED().Remove(_handler);
    // The scale is static and outlives the test; without this, the zero of one test would carry
    // into the next.
    engine::Time::SetTimeScale(1);
  }
  // Frames of that length on the tick clock, for that long.
  void Run(double frameSeconds, double seconds) {
    // Rounds instead of cutting off: 1.02 / 0.02 should be 51 frames, but a quotient just below 51
    // would lose one.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / frameSeconds)); ++i) loop.StepFrame(frameSeconds);
  }

  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"Dev"};
  FPSDisplay* meter = nullptr;
  std::vector<float> reports;

 private:
  game::Callback<float> _handler{[this](float fps) { reports.push_back(fps); }};
};

TEST_F(FPSDisplayTest, FramesOf20MillisecondsRead50) {
  // 51 frames cover two half-second windows with one frame to spare; 1 / 0.02 gives the expected
  // 50.
  Run(0.02, 1.02);
  ASSERT_FALSE(reports.empty());
  EXPECT_FLOAT_EQ(reports.back(), 50.0f);
  EXPECT_EQ(meter->LabelText(), "50.00 FPS (20.0 ms)");
}

TEST_F(FPSDisplayTest, TimeScaleZeroReadsZero) {
  engine::Time::SetTimeScale(0);
  Run(0.02, 1.02);
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back(), 0.0f);
  EXPECT_EQ(meter->LabelText(), "0.00 FPS (0.0 ms)");
}

TEST_F(FPSDisplayTest, TheMedianMovesAtMostFivePercentOfTheAveragePerWindow) {
  meter->showMedian = true;
  // 1200 frames at 60 FPS settle the median before the rate is halved.
  Run(1.0 / 60.0, 20);
  float previous = meter->FPSMedian();
  for (int window = 0; window < 10; ++window) {
    // 15 frames of 1/30 second, which is one window, so each pass compares neighbouring medians.
    Run(1.0 / 30.0, 0.5);
    const float median = meter->FPSMedian();
    // With an average of 40 the step may be at most 2 FPS; 0.001 is left for float rounding.
    EXPECT_LE(std::fabs(median - previous), 0.05f * meter->FPSAverage() + 1e-3f);
    EXPECT_LT(median, previous + 1e-3f);
    previous = median;
  }
  EXPECT_NE(meter->LabelText().find(" FPS ("), std::string::npos);
}

}  // namespace
