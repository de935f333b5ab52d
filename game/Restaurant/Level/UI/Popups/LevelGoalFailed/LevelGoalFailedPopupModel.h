#pragma once
// What a goal-failed offer shows: why the level failed, the booster that
// saves it (owned count, gems price), the booster an ad wins and the player's
// currencies. Rebuilt whenever the store changes while the offer is open.
#include <memory>
#include <string>

#include "Main/Core/Observable.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Main/Managers/StorageManager/CurrencyModel.h"
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/FailedType.h"

namespace game {

class AsyncSprite;

class LevelGoalFailedPopupModel : public Observable {
 public:
  std::string LocalizationTitle;
  std::string LocalizationReason;
  std::string LocalizationUse;
  int GemsCount = 0;
  // Gems for one booster; meaningful only while IsForSale.
  int Price = 0;
  // The bank sells the booster (its row exists): without one there is no buy button.
  bool IsForSale = false;
  int CountBoosters = 0;
  std::shared_ptr<AsyncSprite> ConditionSprite;
  game::BoosterType BoosterType = game::BoosterType::None;
  game::FailedType FailedType = game::FailedType::None;
  std::shared_ptr<game::CurrencyModel> CurrencyModel;
  bool IsADS = false;
  bool IsSecondChance = false;
  std::string LocalizationDefaultBooster;
  std::string LocalizationADSBooster;
  std::string LocalizationWatchButton;
  std::shared_ptr<AsyncSprite> BoosterDefaultSprite;
  std::shared_ptr<AsyncSprite> BoosterADSSprite;
  std::string BoosterADSCount;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelGoalFailedPopupModel, "Game.Restaurant.LevelGoalFailedPopupModel")
