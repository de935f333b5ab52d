#pragma once
// The level start popup's model and, at the same time, the booster choice
// the level receives (ISelectedBoosterModel): the level's goals and their
// icons, the booster slots, the three sub-level jars, the texts, and the
// chosen boosters (UsedBoosters, None at first).
#include <memory>
#include <string>
#include <vector>

#include "Main/Config/DifficultyType.h"
#include "Main/Config/DurationObjectiveType.h"
#include "Main/Config/MainGoalType.h"
#include "Main/Config/SecondaryGoalType.h"
#include "Main/Core/Observable.h"
#include "Main/Managers/BoosterManager/ISelectedBoosterModel.h"
#include "Main/UI/Popups/LevelStart/SelectBoosterModel.h"
#include "Restaurant/Level/UI/Popups/LevelStart/JarModel.h"

namespace game {

class AsyncSprite;

class LevelStartModel : public Observable, public ISelectedBoosterModel {
 public:
  BoosterType UsedBoosters() const override { return _usedBoosters; }
  void SetUsedBoosters(BoosterType boosters) override { _usedBoosters = boosters; }

  DifficultyType Difficulty = DifficultyType::Normal;
  int Level = 0;  // the level's Number
  std::string LevelText;
  std::shared_ptr<AsyncSprite> IconDurationObjective;
  std::shared_ptr<AsyncSprite> IconMainGoal;
  std::shared_ptr<AsyncSprite> IconSecondaryGoal;  // none without a secondary goal
  std::shared_ptr<AsyncSprite> CoinsSprite;
  MainGoalType MainGoal = MainGoalType::Coins;
  DurationObjectiveType DurationObjective = DurationObjectiveType::Customers;
  SecondaryGoalType SecondaryGoal = SecondaryGoalType::None;
  int MainObjectiveValue = 0;
  int DurationObjectiveValue = 0;
  std::vector<std::shared_ptr<SelectBoosterModel>> BoosterModels;  // in slot order
  bool IsShopOpen = false;
  bool IsShowBadge = false;  // the shop recommends an upgrade
  std::string LocalizationContinue;
  bool IsRestart = false;
  std::vector<std::shared_ptr<game::JarModel>> JarModels;  // the three sub-level jars
  int CountStarts = 0;  // the sub-level index 0..2
  std::string LocalizationPlay;
  std::string LocalizationUpgrade;
  std::string LocalizationSelect;
  std::string LocalizationRecommend;
  std::string Title;
  bool IsMainGoalCoins = false;
  bool IsLowPerformance = false;

 private:
  BoosterType _usedBoosters = BoosterType::None;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelStartModel, "Game.Restaurant.LevelStartModel")
