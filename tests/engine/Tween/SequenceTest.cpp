/*
 * Builds timelines of tweens, moves time forward by hand and compares the animated floats with
 * values worked out from the timeline. Each tween reads and writes its float through a pair of
 * lambdas, so what it does shows up directly in the fixture's fields or a test's locals. RunTo
 * feeds the shared tween engine small frames up to an absolute time, which lets a test stop at
 * several moments in turn. The engine is global, so it is reset before and after each test.
 */
#include "engine/Tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;
using engine::UpdatePhase;

class TweenSequenceTest : public ::testing::Test {
 protected:
  void SetUp() override { Tweens::Reset(); }
  void TearDown() override { Tweens::Reset(); }
  // Steps in frames of 1/32 s (exact in binary) up to the absolute time `until`.
  void RunTo(float until) {
    // The margin keeps a rounding remainder from causing one more tiny frame. The last frame is
    // cut to land on the target: 0.45 s is 14 full frames, 0.4375 s, and one of 0.0125 s.
    while (_now + 1e-5f < until) {
      const float dt = std::min(0.03125f, until - _now);
      Tweens::Update(UpdatePhase::Normal, dt, dt);
      _now += dt;
    }
  }
  // The float is held by reference and must outlive the tween. Linear easing makes the expected
  // values simple proportions.
  static Tween Lin(float& v, float end, float duration) {
    return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
  }
  // Move 0 -> 10 in 1 s, joined scale 1 -> 2 in 0.5 s, other 0 -> 4 inserted
  // at 0.25 s for 0.5 s, a 0.5 s interval, then a callback.
  Sequence Build() {
    Sequence s = Tweens::CreateSequence();
    // Join starts with the tween appended last, at 0, and Insert takes a time on the timeline.
    // Neither reaches beyond 1.0 s, so the interval brings the length to 1.5 s and the callback
    // sits at the very end.
    s.Append(Lin(pos, 10.0f, 1.0f)).Join(Lin(scale, 2.0f, 0.5f)).Insert(0.25f, Lin(other, 4.0f, 0.5f));
    s.AppendInterval(0.5f).AppendCallback([this] { calls.push_back("callback"); });
    return s;
  }
  float pos = 0.0f, scale = 1.0f, other = 0.0f;
  std::vector<std::string> calls;
  float _now = 0.0f;
};

TEST_F(TweenSequenceTest, LandsEachValueWhereItShould) {
  Sequence s = Build();
  s.OnComplete([this] { calls.push_back("complete"); });
  EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
  struct Check {
    float time, pos, scale, other;
  };
  const Check checks[] = {
      {0.25f, 2.5f, 1.5f, 0.0f}, {0.5f, 5.0f, 2.0f, 2.0f},   {0.75f, 7.5f, 2.0f, 4.0f},
      {1.0f, 10.0f, 2.0f, 4.0f}, {1.25f, 10.0f, 2.0f, 4.0f},
  };
  for (const Check& c : checks) {
    // At 0.5 s the inserted tween is halfway, (0.5 - 0.25) / 0.5 * 4 = 2, while the joined one has
    // just finished and must then hold its end value.
    RunTo(c.time);
    EXPECT_NEAR(pos, c.pos, 1e-3f) << c.time;
    EXPECT_NEAR(scale, c.scale, 1e-3f) << c.time;
    EXPECT_NEAR(other, c.other, 1e-3f) << c.time;
  }
  EXPECT_TRUE(calls.empty());
  RunTo(1.5f);
  // The step at the end of the timeline fires before the sequence's own completion, after which
  // the sequence is no longer active.
  EXPECT_EQ(calls, (std::vector<std::string>{"callback", "complete"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, YoyoLoopsPlayBackAndEndAtTheStart) {
  Sequence s = Build();
  s.SetLoops(2, LoopType::Yoyo);
  RunTo(2.25f);  // backwards, at inner time 0.75
  EXPECT_NEAR(pos, 7.5f, 1e-3f);
  EXPECT_NEAR(scale, 2.0f, 1e-3f);
  EXPECT_NEAR(other, 4.0f, 1e-3f);
  // Inner time 0.1 is before the inserted tween's start at 0.25 s, so playing backwards must put
  // that value all the way back to 0.
  RunTo(2.9f);  // inner 0.1
  EXPECT_NEAR(pos, 1.0f, 1e-3f);
  EXPECT_NEAR(scale, 1.2f, 1e-3f);
  EXPECT_NEAR(other, 0.0f, 1e-3f);
  RunTo(3.0f);
  EXPECT_FLOAT_EQ(pos, 0.0f);
  EXPECT_FLOAT_EQ(scale, 1.0f);
  EXPECT_EQ(calls, std::vector<std::string>{"callback"});  // callbacks fire playing forwards only
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, RestartLoopsRewindEveryStep) {
  // Scale out, in, back: each loop starts from the first step's start value.
  Sequence s = Tweens::CreateSequence();
  s.Append(Lin(scale, 2.0f, 1.0f)).Append(Lin(scale, 0.5f, 1.0f)).Append(Lin(scale, 1.0f, 1.0f));
  s.SetLoops(3);
  int steps = 0;
  s.OnStepComplete([&] { ++steps; });
  // The second step runs from where the first one ended, 2, to 0.5, so halfway it is at 1.25. At
  // 3.5 s the second loop is 0.5 s in, and the first step runs from 1 to 2 again.
  RunTo(1.5f);
  EXPECT_NEAR(scale, 1.25f, 1e-3f);
  RunTo(3.5f);
  EXPECT_NEAR(scale, 1.5f, 1e-3f);
  RunTo(9.0f);
  EXPECT_FLOAT_EQ(scale, 1.0f);
  EXPECT_EQ(steps, 3);
}

TEST_F(TweenSequenceTest, InstantStepsReplayInEveryLoop) {
  float alpha = 0.5f;
  std::vector<float> seen;
  Sequence s = Tweens::CreateSequence();
  s.Append(Lin(alpha, 0.0f, 0.0f)).AppendInterval(0.5f).Append(Lin(alpha, 1.0f, 0.0f)).AppendInterval(0.5f);
  s.SetLoops(-1);
  // The step callback at 1.0 s has to run before the next loop's instant step sets alpha to 0. It
  // therefore sees 1.
  s.OnStepComplete([&] { seen.push_back(alpha); });
  RunTo(0.25f);
  EXPECT_FLOAT_EQ(alpha, 0.0f);
  RunTo(0.75f);
  EXPECT_FLOAT_EQ(alpha, 1.0f);
  RunTo(1.25f);
  EXPECT_FLOAT_EQ(alpha, 0.0f);
  EXPECT_EQ(seen, std::vector<float>{1.0f});
}

TEST_F(TweenSequenceTest, CompleteSkipsInnerCallbacksAndEndsOnce) {
  Sequence s = Build();
  int innerCompletes = 0, completes = 0;
  // Appended at 1.5 s, after the inserted tween on the same value. Completing must apply the steps
  // in timeline order to end at -1 and not at 4.
  Tween extra = Lin(other, -1.0f, 0.1f).OnComplete([&] { ++innerCompletes; });
  s.Append(extra);
  s.OnComplete([&] { ++completes; });
  RunTo(0.3f);
  s.Complete();
  EXPECT_FLOAT_EQ(pos, 10.0f);
  EXPECT_FLOAT_EQ(scale, 2.0f);
  EXPECT_FLOAT_EQ(other, -1.0f);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(innerCompletes, 0);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(extra.IsActive());
}

TEST_F(TweenSequenceTest, NestedDelayedEasedAndPrepended) {
  Sequence inner = Tweens::CreateSequence();
  inner.Append(Lin(pos, 10.0f, 1.0f));
  Sequence outer = Tweens::CreateSequence();
  // The prepended interval moves the inner sequence to 0.5 s and counts in the duration. The delay
  // comes before the timeline and does not. The inner move thus runs from 1.0 s to 2.0 s of engine
  // time.
  outer.Append(inner).PrependInterval(0.5f).SetDelay(0.5f);
  outer.InsertCallback(0.0f, [this] { calls.push_back("at0"); });
  EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
  RunTo(0.45f);
  EXPECT_TRUE(calls.empty());  // the sequence's own delay
  RunTo(1.0f);
  EXPECT_EQ(calls, std::vector<std::string>{"at0"});
  EXPECT_FLOAT_EQ(pos, 0.0f);
  RunTo(1.5f);
  EXPECT_NEAR(pos, 5.0f, 1e-3f);
  EXPECT_TRUE(inner.IsNested());
  inner.Kill();  // a nested tween is driven by its sequence only
  RunTo(2.0f);
  EXPECT_FLOAT_EQ(pos, 10.0f);

  // An ease on the whole sequence reshapes its timeline.
  Sequence eased = Tweens::CreateSequence();
  eased.Append(Lin(scale, 3.0f, 1.0f)).SetEase(Ease::InQuad);
  // This sequence was made at 2.0 s, so it is halfway here. InQuad turns 0.5 into 0.25 of the
  // timeline.
  RunTo(2.5f);
  EXPECT_NEAR(scale, 1.0f + 2.0f * 0.25f, 1e-3f);
}

TEST_F(TweenSequenceTest, RefusesStartedOrForeignTweens) {
  Sequence s = Build();
  Tween loose = Lin(other, 9.0f, 1.0f);
  // A single short run starts both the sequence and the loose tween, and from then on neither can
  // be changed or nested.
  RunTo(0.1f);
  s.Append(Lin(other, 1.0f, 1.0f));  // started sequence: refused
  EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
  Sequence late = Tweens::CreateSequence();
  late.Append(loose);  // loose has started: refused
  EXPECT_FALSE(loose.IsNested());
  EXPECT_FLOAT_EQ(late.Duration(), 0.0f);
  // Accepting this would make the sequence its own child.
  late.Append(late);  // itself: refused
  EXPECT_FALSE(late.IsNested());
}

}  // namespace
