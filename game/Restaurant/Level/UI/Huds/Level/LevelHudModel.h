#pragma once
// What the goal HUD shows: the duration objective's icon and number, the
// main goal's icon, count and target, the secondary goal's icon (none
// without one), the warning line and the coin icon of a coins goal.
#include <memory>
#include <string>

#include "Main/Core/Observable.h"

namespace game {

class AsyncSprite;

class LevelHudModel : public Observable {
 public:
  std::shared_ptr<AsyncSprite> IconDurationObjective;
  int DurationObjective = 0;
  std::shared_ptr<AsyncSprite> IconMainGoal;
  int ProgressMainGoal = 0;
  int MaxProgressMainGoal = 0;
  std::shared_ptr<AsyncSprite> IconSecondaryGoal;
  std::string WarningMessage;
  std::shared_ptr<AsyncSprite> CoinsIcon;
  bool IsCoins = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelHudModel, "Game.Restaurant.LevelHudModel")
