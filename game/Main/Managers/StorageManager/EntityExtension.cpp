/*
 * Sorts and maps kinds by their enum numbers and holds no state. Customers and achievement
 * boosters are recognised by number ranges, achievement tasks come from switches with a default,
 * and the booster and special-entity tests ask whether the number is defined in the other enum.
 */
#include "Main/Managers/StorageManager/EntityExtension.h"

#include "Main/Managers/StorageManager/PackExtraEntityType.h"

namespace game {

bool EntityExtension::IsCustomer(EntityType type) {
  const int value = static_cast<int>(type);
  return value >= 1000 && value < 1100;
}

bool EntityExtension::IsBoosterToAchievementsTaskType(BoosterType type) {
  const int value = static_cast<int>(type);
  // Only the range is tested, so a number between two flags, such as 33, passes too.
  return value >= 32 && value <= 2048;
}

AchievementsTaskType EntityExtension::ToAchievementsTaskType(BoosterType type) {
  switch (type) {
    case BoosterType::Apple:
      return AchievementsTaskType::AppleBoosterTask;
    case BoosterType::IceCream:
      return AchievementsTaskType::IceCreamBoosterTask;
    case BoosterType::ThirtySeconds:
      return AchievementsTaskType::Seconds30BoosterTask;
    case BoosterType::ThreeCustomer:
      return AchievementsTaskType::Customers3BoosterTask;
    default:
      return AchievementsTaskType::SecondChanceBoosterTask;
  }
}

AchievementsTaskType EntityExtension::ToAchievementsTaskType(GameParam param) {
  switch (param) {
    case GameParam::ComboDishes3:
      return AchievementsTaskType::CompleteX5ComboTask;
    case GameParam::ComboDishes2:
      return AchievementsTaskType::CompleteX4ComboTask;
    default:
      return AchievementsTaskType::CompleteX3ComboTask;
  }
}

bool EntityExtension::IsEntityEqualBooster(EntityType type) {
  return engine::EnumIsDefined(ToBooster(type));
}

bool EntityExtension::IsEntityEqualCoins(EntityType type) {
  return type == EntityType::CoinsUSA || type == EntityType::CoinsFrance || type == EntityType::CoinsItaly;
}

bool EntityExtension::IsEntityEqualSpecialEntity(EntityType type) {
  // The match is by number, not by name: an entity kind numbered 201 passes because GoldenTicket
  // has that number.
  return engine::EnumIsDefined(static_cast<PackExtraEntityType>(static_cast<int>(type)));
}

}  // namespace game
