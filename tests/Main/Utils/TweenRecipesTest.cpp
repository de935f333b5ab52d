/*
 * Checks ready-made scale, jump and rotation animations by running them on scene objects and
 * reading the transforms back. A virtual loop steps frames of 0.01 s, so a test can sample an
 * animation at a chosen moment without waiting. The checks go by durations, peaks, callbacks and
 * end states, not by the exact curve.
 */
#include "Main/Utils/TweenRecipes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"
#include "engine/Tween/Tweens.h"

namespace {

using game::TweenRecipes;

class PresentTweenRecipes : public ::testing::Test {
 protected:
  void SetUp() override { engine::Tweens::Reset(); }
  void TearDown() override { engine::Tweens::Reset(); }
  void Run(double seconds) {
    // Rounded and not truncated, because a quotient such as 0.35 / 0.01 can land just below a
    // whole number and would lose a frame.
    const long frames = std::lround(seconds / 0.01);
    for (long i = 0; i < frames; ++i) loop.StepFrame(0.01);
  }
  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"Tweens"};
  std::array<engine::Loop::Subscription, 2> tweens = engine::Tweens::AttachToLoop(loop);
};

TEST_F(PresentTweenRecipes, JellyYoyoEndsAtTheScaleOfTheCallOrTheFinalScale) {
  auto* t = engine::GameObject::Create("Icon")->GetTransform();
  // A starting scale other than 1 tells a return to the scale of the call apart from a reset to 1.
  t->SetLocalScale({2, 2, 2});
  auto sequence = TweenRecipes::JellyYoyo(t, 2.4f, 1.8f, 0.3f);
  EXPECT_FLOAT_EQ(sequence.Duration(), 0.3f);
  Run(0.5);
  EXPECT_NEAR(t->LocalScale().x, 2.0f, 1e-4);
  // The extra last argument is the final scale, so the object ends at 1 and not at the 2 it had
  // when called.
  TweenRecipes::JellyYoyo(t, 1.5f, 0.5f, 0.3f, 1.0f);
  Run(0.5);
  EXPECT_NEAR(t->LocalScale().y, 1.0f, 1e-4);
}

TEST_F(PresentTweenRecipes, CartoonJumpLastsNineEighthsAndCallsBothMoments) {
  auto* rect = engine::GameObject::CreateWithRect("Chest")->GetRectTransform();
  rect->SetAnchoredPosition({5, 10});
  std::vector<int> moments;
  auto sequence = TweenRecipes::CartoonJumpUpAnchored(
      rect, 40.0f, 0.8f, 1.0f, [&] { moments.push_back(1); }, [&] { moments.push_back(2); });
  // The 0.8 passed in is not the whole length: 0.8 * 9 / 8 = 0.9.
  EXPECT_NEAR(sequence.Duration(), 0.9f, 1e-5);
  Run(0.35);  // inside the rise
  EXPECT_EQ(moments, std::vector<int>{1});
  EXPECT_GT(rect->AnchoredPosition().y, 10.0f);
  // 0.35 + 0.8 = 1.15 s, past the end at 0.9 s, so the second callback has run and the rect is
  // back at its height.
  Run(0.8);
  EXPECT_EQ(moments, (std::vector<int>{1, 2}));
  EXPECT_NEAR(rect->AnchoredPosition().y, 10.0f, 1e-3);
  EXPECT_NEAR(rect->LocalScale().x, 1.0f, 1e-4);
}

TEST_F(PresentTweenRecipes, JellyRotationSwingsAlternateAndShrinkAndEndAtZero) {
  auto* t = engine::GameObject::Create("Bell")->GetTransform();
  TweenRecipes::JellyRotation(t, 30.0f, 3, 0.6f);  // swings 30, -20, 10, each 0.1 s out and 0.1 s back
  Run(0.1);
  const float first = t->LocalEulerAngles().z;
  EXPECT_NEAR(first, 30.0f, 1.0f);
  // Now at 0.3 s: the first swing took 0.2 s out and back, so this is the peak of the second one.
  Run(0.2);
  const float second = t->LocalEulerAngles().z;
  EXPECT_NEAR(second, 340.0f, 1.0f);  // -20, read back in [0, 360)
  Run(0.5);
  const float end = t->LocalEulerAngles().z;
  // A tiny negative angle reads back as almost 360, so values on both sides of zero are accepted.
  EXPECT_TRUE(end < 0.5f || end > 359.5f) << end;
}

}  // namespace
