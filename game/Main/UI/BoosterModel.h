#pragma once
// The model of a booster card: its bank-booster row (type, price, count),
// the level from which it is unlocked and whether the player's level has
// reached it. The caller fills the icon, the fade delay and the texts.
//
//   auto model = std::make_shared<BoosterModel>(EntityType::DoubleCoins, levelInfo, *config, *store, false);
//   model->AsyncSprite = _spriteManager->GetEntitySprite(EntityType::DoubleCoins);
//   model->LocalizationName = _localization->Get("booster_name_DoubleCoins");
//   card->SetModel(model);
#include <memory>
#include <string>

#include "Main/Core/Observable.h"
#include "Main/Managers/StorageManager/EntityType.h"

namespace game {

class AsyncSprite;
class GameConfig;
class IUnlockedLevelProvider;
struct LevelInfo;

class BoosterModel : public Observable {
 public:
  // From the first bank-booster row of the type (an all-zero row, type 0
  // included, when there is none); Count is 1 when isCountFixed.
  BoosterModel(EntityType type, const LevelInfo& levelConfig, const GameConfig& config,
               const IUnlockedLevelProvider& storageManager, bool isCountFixed);

  EntityType Type = static_cast<EntityType>(0);
  int Price = 0;
  int Count = 0;
  bool IsLevelOpen = false;
  int LevelOpen = 0;
  std::shared_ptr<game::AsyncSprite> AsyncSprite;
  float FadeDelayTime = 0.0f;
  std::string LocalizationName;
  std::string LocalizationComingSoon;
  std::string UnlockedAtLevel;
  std::string LocalizationFree;
  bool IsFreeButton = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BoosterModel, "Game.UI.BoosterModel")
