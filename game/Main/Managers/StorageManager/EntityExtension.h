#pragma once
// Conversions between entity kinds, boosters and customers, and tests on
// entity kinds. A booster and its entity kind share one number.
#include "Main/Config/AchievementsTaskType.h"
#include "Main/Config/CustomerType.h"
#include "Main/Config/GameParam.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Main/Managers/StorageManager/EntityType.h"

namespace game {

class EntityExtension {
 public:
  static BoosterType ToBooster(EntityType type) { return static_cast<BoosterType>(static_cast<int>(type)); }
  static EntityType ToEntity(BoosterType type) { return static_cast<EntityType>(static_cast<int>(type)); }
  // Customer number + 1000.
  static EntityType ToEntity(CustomerType type) {
    return static_cast<EntityType>(static_cast<int>(type) + 1000);
  }
  // 1000 to 1099.
  static bool IsCustomer(EntityType type);
  // The five pre-level boosters and None (up to 16).
  static bool IsBuyInGame(BoosterType type) { return static_cast<int>(type) <= 16; }
  static bool IsBuyInGame(EntityType type) { return static_cast<int>(type) <= 16; }
  // Apple to OneCustomer (32 to 2048).
  static bool IsBoosterToAchievementsTaskType(BoosterType type);
  // The achievement that counts uses of an in-level or continue booster;
  // SecondChanceBoosterTask for any other.
  static AchievementsTaskType ToAchievementsTaskType(BoosterType type);
  // The combo achievement of a combo parameter; CompleteX3ComboTask for any other.
  static AchievementsTaskType ToAchievementsTaskType(GameParam param);
  // The number is a BoosterType value: None or one of the sixteen flags.
  static bool IsEntityEqualBooster(EntityType type);
  static bool IsEntityEqualCoins(EntityType type);
  // The number is a PackExtraEntityType value.
  static bool IsEntityEqualSpecialEntity(EntityType type);
};

}  // namespace game
