// Goal and token flights into the level HUD: how long each lasts, the
// sounds of the likes, and a pooled view starting over.
#include "Main/Managers/EffectManager/Effects/GoalFlyAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/EffectManager/EffectTestSupport.h"
#include "Main/Managers/EffectManager/Effects/EntityFlyAction.h"
#include "engine/UI/CanvasGroup.h"

namespace {

using effecttest::EntityType;
using effecttest::SoundType;
using engine::Vector3;
using game::GoalFlyAction;
using game::GoalType;
using game::MainGoalType;
using game::MoveType;

// Times flights in game time, from the request to the completion callback, by stepping frames
// until the action reports its end.
class GoalFlight : public effecttest::EffectScene {
 protected:
  // Seconds from the request to the action's end (-1: not within 4 s).
  float Duration(std::shared_ptr<game::EffectAction> action) {
    bool done = false;
    // Subscribed before the action is handed over, so a completion raised during the start would
    // not be missed.
    action->SubscribeComplete(game::Callback<bool>([&](bool) { done = true; }));
    const float start = Now();
    effects->FireEffectAdd(action);
    while (!done && Now() < start + 4.0f) Frame();
    return done ? Now() - start : -1.0f;
  }
  const std::vector<Vector3> path = {{0, 0, 0}, {2, 1, 0}, {4, 3, 0}};
};

TEST_F(GoalFlight, EachFlightLastsItsOwnTime) {
  struct Case {
    const char* name;
    std::shared_ptr<game::EffectAction> action;
    float seconds;
  };
  // The last argument switches sound off for the main goals. The objectives in the table pass true
  // instead and are still expected to be silent.
  auto main = [this](MainGoalType type, MoveType move) {
    return std::make_shared<GoalFlyAction>(GoalType::MainGoalType, path, type, move, false);
  };
  // The actions are built together but started one at a time in the loop below, so waiting in the
  // table must not use up any of their time.
  const Case cases[] = {
      {"coin", main(MainGoalType::Coins, MoveType::Default), 1.2f},
      {"coin animated", main(MainGoalType::Coins, MoveType::WithAnimation), 2.5f},
      {"dish", main(MainGoalType::Dishes, MoveType::Default), 1.2f},
      {"dish animated", main(MainGoalType::Dishes, MoveType::WithAnimation), 1.4f},
      {"like", main(MainGoalType::Likes, MoveType::Default), 1.4f},
      {"like animated", main(MainGoalType::Likes, MoveType::WithAnimation), 1.6f},
      {"duration",
       std::make_shared<GoalFlyAction>(GoalType::DurationObjective, path, game::DurationObjectiveType::Timer,
                                       true),
       1.2f},
      {"secondary",
       std::make_shared<GoalFlyAction>(GoalType::SecondaryGoal, path, game::SecondaryGoalType::DontBurn,
                                       true),
       1.4f},
      {"entity", std::make_shared<game::EntityFlyAction>(path, EntityType::Dice), 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each delayed step of a view runs on the first frame past its time.
    const float seconds = Duration(c.action);
    // A flight that does not end in time returns -1 and fails here.
    EXPECT_GE(seconds, c.seconds - 1e-4f);
    // The margin allows three chained steps to run a frame late each, plus half a frame for
    // rounding: 3.5 / 60 is about 0.058 s, so the animated dish may take from 1.4 to about 1.458
    // s.
    EXPECT_LE(seconds, c.seconds + 3.5f / 60.0f);
  }
  EXPECT_TRUE(audio->sounds.empty()) << "flights without sound, and objectives never sound";
}

TEST_F(GoalFlight, LikesWithAnimationSoundAtTheStartAndWithTheDishSoundOnLanding) {
  const float start = Now();
  effects->FireMainGoalEffect(path, MainGoalType::Likes, true, MoveType::WithAnimation);
  // Two seconds outlast the whole 1.6 s flight, so the count of two below also rules out a further
  // sound at its end.
  RunUntil(start, 2.0f);
  ASSERT_EQ(audio->sounds.size(), 2u);
  EXPECT_EQ(audio->sounds[0], SoundType::LikeEarnTopB);
  // No frame has passed between taking the start time and the request, so the first sound has to
  // be played inside the request itself.
  EXPECT_NEAR(audio->times[0] - start, 0.0f, 1e-4f);
  EXPECT_EQ(audio->sounds[1], SoundType::DishEarnTopB);
  // The landing comes at 1.2 s, 0.4 s before the action ends. The tolerance of 2.5 frames, about
  // 0.042 s, covers steps that run on the next frame.
  EXPECT_NEAR(audio->times[1] - start, 1.2f, 2.5f / 60.0f);
}

// A view returned to the pool in mid-flight can still hold the scale, alpha and position it had
// there, so the start of a flight has to set them again.
TEST_F(GoalFlight, APooledViewStartsOverAtTheNewFirstPoint) {
  effects->FireMainGoalEffect(path, MainGoalType::Likes, false, MoveType::Default);
  engine::GameObject* first = FirstActive("LikeGoalFlyEffect");
  ASSERT_NE(first, nullptr);
  // Half of this flight's 1.4 s, so the view is cleared while it is visibly under way.
  RunUntil(Now(), 0.7f);
  EXPECT_NE(first->GetTransform()->LocalScale().x, 0.0f);
  effects->FireKillAllEffects();  // cleared half way
  EXPECT_FALSE(first->ActiveSelf());
  // The new path starts somewhere else and has two points instead of three, so a leftover of the
  // old path would show in the position below.
  const std::vector<Vector3> other = {{-3, -2, 0}, {0, 0, 0}};
  effects->FireMainGoalEffect(other, MainGoalType::Likes, false, MoveType::Default);
  engine::GameObject* second = FirstActive("LikeGoalFlyEffect");
  ASSERT_EQ(second, first) << "the pooled copy again";
  // Checked before a frame is stepped: the starting scale of 0.47, the full alpha and the first
  // point have to be in place as soon as the request returns.
  EXPECT_FLOAT_EQ(second->GetTransform()->LocalScale().x, 0.47f);
  EXPECT_FLOAT_EQ(second->GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);
  EXPECT_NEAR(second->GetTransform()->Position().x, -3.0f, 1e-4f);
  EXPECT_NEAR(second->GetTransform()->Position().y, -2.0f, 1e-4f);
}

}  // namespace
