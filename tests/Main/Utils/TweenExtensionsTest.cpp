/*
 * Checks that a tween tagged with a model can be found and killed through that model, and that
 * several tweens can be joined to a sequence in one call. The tween system is global, so the tests
 * reset it before and after use. The fixture hooks it to a loop on a virtual clock, and time
 * passes only when a test steps frames.
 */
#include "Main/Utils/TweenExtensions.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Main/Core/Observable.h"
#include "engine/Runtime/Loop.h"
#include "engine/Tween/Tweens.h"

namespace {

using game::TweenExtensions;

class CounterModel : public game::Observable {};

TEST(TweenIdsOfModels, AModelTaggedTweenIsFoundAndKilledThroughIt) {
  engine::Tweens::Reset();
  // Two models of the same type, so a lookup that went by type instead of by object would wrongly
  // find a tween for the second.
  CounterModel model, other;
  float value = 0.0f;
  engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f).SetId(&model);
  EXPECT_TRUE(engine::Tweens::IsTweening(&model));
  EXPECT_FALSE(engine::Tweens::IsTweening(&other));
  EXPECT_EQ(engine::Tweens::Kill(&model), 1);
  engine::Tweens::Reset();
}

class PresentTweenExtensions : public ::testing::Test {
 protected:
  void SetUp() override { engine::Tweens::Reset(); }
  void TearDown() override { engine::Tweens::Reset(); }
  // The getter and setter refer to value, so the caller's float must live as long as the tween is
  // stepped. With linear easing from 0 to 1 the value equals elapsed time over duration.
  engine::Tween Track(float& value, float duration, std::string name) {
    return engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, duration)
        .SetEase(engine::Ease::Linear)
        .OnStart([this, name] { started.push_back(name); });
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) loop.StepFrame(0.01);
  }
  engine::Loop loop{engine::LoopClock::Virtual};
  // Declared after loop, so the subscriptions are destroyed before the loop they belong to.
  std::array<engine::Loop::Subscription, 2> hooks = engine::Tweens::AttachToLoop(loop);
  std::vector<std::string> started;
};

TEST_F(PresentTweenExtensions, JoinedTweensStartWithTheLastAppendedStepInArrayOrder) {
  float lead = 0, a = 0, b = 0, tail = 0;
  engine::Sequence sequence = engine::Tweens::CreateSequence();
  sequence.Append(Track(lead, 1.0f, "lead"));
  engine::Sequence& joined = TweenExtensions::Join(sequence, {Track(a, 0.5f, "a"), Track(b, 1.0f, "b")});
  EXPECT_EQ(&joined, &sequence);
  sequence.Append(Track(tail, 0.5f, "tail"));
  // lead, a and b all start at 0 and the longest ends at 1.0; tail is appended there and adds 0.5.
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);

  // At 50 * 0.01 = 0.5 s, lead and b are halfway, a has reached its end and tail has not begun.
  Run(50);
  EXPECT_EQ(started, (std::vector<std::string>{"lead", "a", "b"}));
  EXPECT_NEAR(lead, 0.5f, 0.02f);
  EXPECT_NEAR(a, 1.0f, 1e-4f);
  EXPECT_NEAR(b, 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(tail, 0.0f);
  Run(100);
  EXPECT_NEAR(tail, 1.0f, 1e-4f);
}

TEST_F(PresentTweenExtensions, JoiningNoTweensLeavesTheSequenceAsItWas) {
  float lead = 0;
  engine::Sequence sequence = engine::Tweens::CreateSequence();
  sequence.Append(Track(lead, 0.4f, "lead"));
  TweenExtensions::Join(sequence, {});
  EXPECT_FLOAT_EQ(sequence.Duration(), 0.4f);
}

}  // namespace
