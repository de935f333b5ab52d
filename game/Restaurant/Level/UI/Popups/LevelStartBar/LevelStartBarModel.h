#pragma once
// What the start bar shows: the level's goals with their icons, texts and
// values. The secondary text stays empty when the level has no secondary
// goal.
#include <memory>
#include <string>

#include "Main/Core/Observable.h"

namespace game {

class AsyncSprite;

class LevelStartBarModel : public Observable {
 public:
  std::shared_ptr<AsyncSprite> MainGoalSprite;
  std::shared_ptr<AsyncSprite> DurationGoalSprite;
  std::shared_ptr<AsyncSprite> SecondaryGoalSprite;
  std::shared_ptr<AsyncSprite> CoinsSprite;
  std::string MainGoalText;
  std::string DurationGoalText;
  std::string SecondaryGoalText;
  int MainValue = 0;
  int DurationValue = 0;
  bool HasSecondaryGoal = false;
  bool IsMainGoalCoins = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelStartBarModel, "Game.Restaurant.LevelStartBarModel")
