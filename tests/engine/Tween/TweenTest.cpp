/*
 * Advances tweens by hand with chosen time steps and checks the value they write, the state of the
 * handle and the order of the callbacks. Each tween reads its start through a getter and writes
 * through a setter, so plain floats and ints stand in for real targets. The tween registry is
 * static and shared, so the fixture resets it on both sides of a test; a leftover tween would
 * otherwise keep writing through captures of a finished one.
 */
#include "engine/Tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;
using engine::UpdatePhase;

class TweenCoreTest : public ::testing::Test {
 protected:
  void SetUp() override { Tweens::Reset(); }
  void TearDown() override { Tweens::Reset(); }
  // A negative `unscaled` means the same as `dt`. An explicit zero is kept, so scaled and unscaled
  // time can be driven apart, as in Step(0.0f, 0.25f).
  static void Step(float dt, float unscaled = -1.0f) {
    Tweens::Update(UpdatePhase::Normal, dt, unscaled < 0.0f ? dt : unscaled);
  }
  // Writes to the fixture's `value`, so two of these tweens in one test drive the same field.
  Tween Linear(float end, float duration) {
    return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  float value = 0.0f;
  std::vector<std::string> calls;
  // The callback holds its own copy of the text, so it can run long after this call; `calls` then
  // shows both which callbacks ran and in what order.
  auto Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
};

TEST_F(TweenCoreTest, MovesWithTheDefaultEaseAndEnds) {
  Tween t = Tweens::To([this] { return value; }, [this](float v) { value = v; }, 10.0f, 1.0f);
  t.OnComplete(Note("complete")).OnKill(Note("kill"));
  Step(0.5f);
  // 1 - (1 - 0.5)^2 = 0.75 of the way to 10.
  EXPECT_NEAR(value, 7.5f, 1e-4f);  // OutQuad at 0.5
  EXPECT_TRUE(t.IsPlaying());
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_FALSE(t.IsActive());
  // Both fire within the step that reaches the end, completion first.
  EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenCoreTest, DelayStartAndRelative) {
  value = 2.0f;
  Tween t = Linear(3.0f, 1.0f).SetDelay(0.5f).SetRelative().OnStart(Note("start"));
  Step(0.25f);
  EXPECT_TRUE(calls.empty());
  value = 4.0f;  // start value is read when the tween starts, after the delay
  // 0.25 + 0.5 = 0.75 s have passed; the 0.5 s delay takes its part and the rest carries over into
  // the move. The relative end is 4 + 3 = 7, so a quarter of the way adds 0.75.
  Step(0.5f);    // 0.25 s into the move
  EXPECT_EQ(calls, std::vector<std::string>{"start"});
  EXPECT_NEAR(value, 4.0f + 0.75f, 1e-4f);
  Step(1.0f);
  EXPECT_FLOAT_EQ(value, 7.0f);
  EXPECT_FALSE(t.IsActive());
}

// A loop lasts 1 s, `time` is the total over all loops, and a negative `loops` means endless.
struct LoopCase {
  LoopType type;
  int loops;
  float time;
  float expected;
};

TEST_F(TweenCoreTest, LoopsLandWhereTheyShould) {
  // Yoyo at 1.25 s is a quarter into the way back: 10 - 2.5 = 7.5. Incremental at 1.5 s has one
  // full loop behind it: 10 + 5 = 15, and past its end it stays at 3 * 10 = 30. A finished Restart
  // rests on 10 and does not wrap to 0.
  const LoopCase cases[] = {
      {LoopType::Restart, 3, 1.25f, 2.5f},     {LoopType::Restart, 3, 3.0f, 10.0f},
      {LoopType::Yoyo, 2, 1.25f, 7.5f},        {LoopType::Yoyo, 2, 2.0f, 0.0f},
      {LoopType::Yoyo, 3, 3.0f, 10.0f},        {LoopType::Incremental, 3, 1.5f, 15.0f},
      {LoopType::Incremental, 3, 5.0f, 30.0f}, {LoopType::Yoyo, -1, 101.5f, 5.0f},
  };
  for (const LoopCase& c : cases) {
    Tweens::Reset();
    value = 0.0f;
    Tween t = Linear(10.0f, 1.0f).SetLoops(c.loops, c.type);
    float left = c.time;
    // Quarter-second steps make the tween cross its loop borders in ordinary updates, not in one
    // big jump.
    while (left > 1e-6f) {
      const float dt = std::min(left, 0.25f);
      Step(dt);
      left -= dt;
    }
    EXPECT_NEAR(value, c.expected, 1e-3f) << engine::EnumName(c.type) << " x" << c.loops << " at " << c.time;
    // A finite tween must be gone as soon as the time reaches its loop count; an endless one stays
    // active.
    EXPECT_EQ(t.IsActive(), c.loops < 0 || c.time < static_cast<float>(c.loops));
  }
}

TEST_F(TweenCoreTest, StepCallbacksFireOncePerLoop) {
  int steps = 0;
  Linear(1.0f, 0.2f).SetLoops(4, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
  // Runs 1.0 s over a tween of 4 * 0.2 = 0.8 s, so steps after the end must add no more calls. An
  // even number of yoyo loops ends back at the start.
  for (int i = 0; i < 10; ++i) Step(0.1f);
  EXPECT_EQ(steps, 4);
  EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(TweenCoreTest, KillLeavesValuesWithNoCompletion) {
  Tween t = Linear(10.0f, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
  Step(0.3f);
  t.Kill();
  Step(0.3f);
  // 0.3 s of 1 s gives 3; the step after the kill must not move it. OnKill runs, OnComplete does
  // not.
  EXPECT_NEAR(value, 3.0f, 1e-4f);
  EXPECT_EQ(calls, std::vector<std::string>{"kill"});
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenCoreTest, CompleteJumpsToTheEndAndSkipsTheSpan) {
  Tween t = Linear(10.0f, 1.0f)
                .SetLoops(3, LoopType::Restart)
                .OnStepComplete(Note("step"))
                .OnUpdate(Note("update"))
                .OnComplete(Note("complete"));
  Step(0.5f);
  // Drops the update noted by the step above, so that what follows shows only what Complete itself
  // calls.
  calls.clear();
  t.Complete();
  EXPECT_FLOAT_EQ(value, 10.0f);
  // The two skipped loops report no step and the jump reports no update.
  EXPECT_EQ(calls, std::vector<std::string>{"complete"});
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenCoreTest, CompleteWithoutCallbacksCallsNothing) {
  Tween t = Linear(10.0f, 1.0f).OnStart(Note("start")).OnComplete(Note("complete")).OnKill(Note("kill"));
  // The value still jumps to the end, but start, complete and kill all stay silent.
  t.Complete(false);  // before it even started
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_TRUE(calls.empty());
}

TEST_F(TweenCoreTest, CompletingAnEndlessTweenEndsItsCurrentLoop) {
  Tween yoyo = Linear(10.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("complete"));
  Step(1.5f);  // inside the second loop, which plays backwards
  // An endless tween has no last loop to jump to, so the running one is finished: the way back
  // ends on 0.
  yoyo.Complete();
  EXPECT_FLOAT_EQ(value, 0.0f);
  EXPECT_EQ(calls, std::vector<std::string>{"complete"});

  float other = 0.0f;
  Tween inc = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)
                  .SetLoops(std::numeric_limits<int>::max(), LoopType::Incremental);
  EXPECT_EQ(inc.Loops(), -1);  // the int maximum counts as endless
  Step(2.5f);
  // At 2.5 s it is in its third loop, which ends at 3 * 1.
  inc.Complete();
  EXPECT_FLOAT_EQ(other, 3.0f);
  EXPECT_FALSE(inc.IsActive());
}

TEST_F(TweenCoreTest, IntTweenRoundsAndCallsUpdate) {
  int count = 0;
  std::vector<int> seen;
  Tween t = Tweens::To([&] { return count; }, [&](int v) { count = v; }, 10, 1.0f).SetEase(Ease::Linear);
  t.OnUpdate([&] { seen.push_back(count); });
  // The raw values are 2.5, 5, 7.5 and 10. The update callback runs after the setter, so it sees
  // the rounded value of the same step.
  for (int i = 0; i < 4; ++i) Step(0.25f);
  EXPECT_EQ(seen, (std::vector<int>{3, 5, 8, 10}));  // 2.5 rounds away from zero
}

TEST_F(TweenCoreTest, TimeScaleUnscaledAndPause) {
  float a = 0.0f, b = 0.0f;
  Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetTimeScale(2.0f);
  Tween tb = Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f)
                 .SetEase(Ease::Linear)
                 .SetUnscaledTime(true);
  Step(0.0f, 0.25f);  // the game is paused by its time scale
  EXPECT_FLOAT_EQ(a, 0.0f);
  EXPECT_FLOAT_EQ(b, 0.25f);
  // Both clocks advance by 0.25 s here: `a` gains 0.25 * 2 = 0.5, and `b` goes from 0.25 to 0.5.
  Step(0.25f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  tb.Pause();
  Step(0.25f);
  EXPECT_FLOAT_EQ(b, 0.5f);
  EXPECT_FALSE(tb.IsPlaying());
  tb.Play();
  Step(0.25f);
  EXPECT_FLOAT_EQ(b, 0.75f);
}

TEST_F(TweenCoreTest, LatePhaseTweensMoveOnlyInTheLateSlot) {
  Tween t = Linear(1.0f, 1.0f).SetUpdate(UpdatePhase::Late);
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 0.0f);
  // The Normal update before this added no time to the tween; otherwise it would now be at its
  // end.
  Tweens::Update(UpdatePhase::Late, 0.5f, 0.5f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenCoreTest, RestartAndGoto) {
  Tween t = Linear(10.0f, 1.0f).SetLoops(2, LoopType::Yoyo).OnComplete(Note("complete"));
  Step(0.4f);
  // The position counts across loops: one whole loop, then 0.25 s of the way back, 10 - 2.5 = 7.5.
  // Elapsed(false) leaves the finished loop out.
  t.Goto(1.25f);
  EXPECT_FLOAT_EQ(value, 7.5f);
  EXPECT_FLOAT_EQ(t.Elapsed(), 1.25f);
  EXPECT_FLOAT_EQ(t.Elapsed(false), 0.25f);
  EXPECT_EQ(t.CompletedLoops(), 1);
  t.Restart();
  EXPECT_FLOAT_EQ(value, 0.0f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 5.0f);
  // The whole span is 2 s, and two yoyo loops end on 0.
  t.Goto(5.0f);  // past the end: completes
  EXPECT_FLOAT_EQ(value, 0.0f);
  EXPECT_EQ(calls, std::vector<std::string>{"complete"});
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenCoreTest, CallbacksMayKillOrCreateTweensIncludingTheirOwn) {
  // The handles are declared before they are assigned because the callbacks capture them by
  // reference and use them once a step runs.
  Tween self;
  int made = 0;
  self = Linear(10.0f, 1.0f).OnUpdate([&] {
    self.Kill();
    Linear(0.0f, 1.0f).OnStart([&] { ++made; });
  });
  int clears = 0;
  Tween clearing;
  clearing = Linear(1.0f, 1.0f).OnUpdate([&] {
    ++clears;
    clearing.OnUpdate(nullptr);  // clearing the running callback is safe
  });
  Step(0.5f);
  Step(0.1f);
  EXPECT_EQ(clears, 1);
  clearing.Kill();
  EXPECT_FALSE(self.IsActive());
  // Only the tween made inside the callback is left. A second run of the killed tween's callback
  // would have made another.
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  Step(0.5f);
  EXPECT_EQ(made, 1);

  // A completion callback that completes everything, itself included.
  Tweens::Reset();
  int completes = 0;
  Linear(1.0f, 0.1f).OnComplete([&] {
    ++completes;
    Tweens::CompleteAll();
  });
  Linear(1.0f, 5.0f).OnComplete([&] { ++completes; });
  Step(0.2f);
  // The short tween counts once although CompleteAll runs from inside its own completion; the 5 s
  // tween is the second.
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// An ended tween's storage may serve a new one, so an old handle must neither reach the new tween
// nor compare equal to it.
TEST_F(TweenCoreTest, StaleHandlesIgnoreCallsAfterTheCoreIsReused) {
  Tween old = Linear(1.0f, 0.1f);
  Step(0.2f);
  EXPECT_FALSE(old.IsActive());
  float other = 0.0f;
  Tween fresh = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
  old.Kill();
  old.Pause();
  EXPECT_TRUE(fresh.IsPlaying());
  EXPECT_FALSE(old == fresh);
}

}  // namespace
