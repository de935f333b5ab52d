#pragma once
// A prize count for the level start's progress bar with its gift box.
#include "Main/Core/Observable.h"

namespace game {

class LevelStartProgressWithPrizesModel : public Observable {
 public:
  float AllCountPrize = 0;
  float CurrentCountPrize = 0;
  bool IsDefaultLevelStart = false;  // the bar shows only on the ordinary start form
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelStartProgressWithPrizesModel, "Game.Restaurant.LevelStartProgressWithPrizesModel")
