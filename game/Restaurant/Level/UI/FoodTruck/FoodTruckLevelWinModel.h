#pragma once
// What the food truck win popup shows: its title, the continue text and the
// food truck bar, which starts its move once the title has landed.
// LocalizationHardText is the owner's.
#include <memory>
#include <string>

#include "Main/Core/Observable.h"
#include "Restaurant/Level/UI/FoodTruck/FoodTruckProgressModel.h"

namespace game {

class FoodTruckLevelWinModel : public Observable {
 public:
  std::string TitleText;
  std::string LocalizationContinue;
  std::shared_ptr<FoodTruckProgressModel> ProgressBarModel;
  std::string LocalizationHardText;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FoodTruckLevelWinModel, "Game.Restaurant.FoodTruckLevelWinModel")
