#pragma once
// What the final failed popup shows: the texts, the main goal's result over
// its target with its icon, the secondary goal's mark, the coins the level
// keeps, the hard-level label, the shop's recommendation and whether the
// player can retry (a life or unlimited lives).
#include <memory>
#include <string>

#include "Main/Config/DifficultyType.h"
#include "Main/Core/Observable.h"

namespace game {

class AsyncSprite;

class LevelFailedPopupModel : public Observable {
 public:
  std::string LocalizationTitle;
  std::string LocalizationRewards;
  std::string LocalizationTarget;
  std::string LocalizationUpgrade;
  std::string LocalizationRetry;
  std::string LocalizationLevel;
  int MainGoalCollected = 0;
  int MainGoalTargetCount = 0;
  int RewardValue = 0;
  bool SubtaskCompleted = true;
  std::shared_ptr<AsyncSprite> MainGoalSprite;
  std::shared_ptr<AsyncSprite> SecondaryGoalSprite;  // none without a secondary goal
  std::shared_ptr<AsyncSprite> CoinsIcon;
  bool CanRetry = false;
  std::string LocalizationBoxUpgradeNotification;
  DifficultyType Difficult = DifficultyType::Normal;
  std::string LocalizationDifficult;
  bool IsShowBadge = false;
  bool IsShopOpen = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelFailedPopupModel, "Game.Restaurant.LevelFailedPopupModel")
