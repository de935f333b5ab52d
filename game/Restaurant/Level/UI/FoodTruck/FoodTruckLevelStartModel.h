#pragma once
// What the food truck start popup shows: the level's goals with their icons,
// the booster slots, the food truck bar and the texts; it is also the
// booster choice its owner hands the level. The view reads the icons,
// MainObjectiveValue, BoosterModels, LocalizationContinue, IsRestart,
// ProgressModel, LocalizationPlay, LocalizationUpgrade, LocalizationSelect,
// LocalizationRecommend, Title and LocalizationBoxUpgradeNotification; the
// other fields are the owner's.
#include <memory>
#include <string>
#include <vector>

#include "Main/Config/DurationObjectiveType.h"
#include "Main/Config/MainGoalType.h"
#include "Main/Config/SecondaryGoalType.h"
#include "Main/Core/Observable.h"
#include "Main/Managers/BoosterManager/ISelectedBoosterModel.h"
#include "Main/Managers/SpriteManager/AsyncSprite.h"
#include "Main/UI/Popups/LevelStart/SelectBoosterModel.h"
#include "Restaurant/Level/UI/FoodTruck/FoodTruckProgressModel.h"

namespace game {

class FoodTruckLevelStartModel : public Observable, public ISelectedBoosterModel {
 public:
  int Level = 0;
  std::string LevelText;
  std::shared_ptr<AsyncSprite> IconDurationObjective;
  std::shared_ptr<AsyncSprite> IconMainGoal;
  std::shared_ptr<AsyncSprite> IconSecondaryGoal;
  MainGoalType MainGoal = MainGoalType::Coins;
  DurationObjectiveType DurationObjective = DurationObjectiveType::Customers;
  SecondaryGoalType SecondaryGoal = SecondaryGoalType::None;
  int MainObjectiveValue = 0;
  int DurationObjectiveValue = 0;
  int LevelIndex = 0;
  std::vector<std::shared_ptr<SelectBoosterModel>> BoosterModels;  // one per slot, in slot order
  std::string LocalizationRestaurantName;
  std::string LocalizationContinue;
  bool IsRestart = false;
  std::shared_ptr<FoodTruckProgressModel> ProgressModel;
  std::string LocalizationInfoNewLevel;
  std::string LocalizationButtonInfoNewLevel;
  bool IsLastAndNotSubLevel = false;
  std::string LocalizationCollect;
  std::string LocalizationPlay;
  std::string LocalizationUpgrade;
  std::string LocalizationSelect;
  std::string LocalizationRecommend;
  std::string Title;
  std::string LocalizationBoxUpgradeNotification;

  // The booster choice.
  BoosterType UsedBoosters() const override { return _usedBoosters; }
  void SetUsedBoosters(BoosterType boosters) override { _usedBoosters = boosters; }

 private:
  BoosterType _usedBoosters = BoosterType::None;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FoodTruckLevelStartModel, "Game.Restaurant.FoodTruckLevelStartModel")
