/*
 * Fills a booster card's model from configuration and the unlock level.
 */
#include "Main/UI/BoosterModel.h"

#include "Main/Config/GameConfig.h"
#include "Main/Managers/StorageManager/IUnlockedLevelProvider.h"

namespace game {

BoosterModel::BoosterModel(EntityType type, const LevelInfo& levelConfig, const GameConfig& config,
                           const IUnlockedLevelProvider& storageManager, bool isCountFixed) {
  BankBoostersInfo row;
  row.Type = static_cast<EntityType>(0);
  for (const BankBoostersInfo& candidate : config.BankBoosters()) {
    if (candidate.Type == type) {
      row = candidate;
      break;
    }
  }
  // Everything below reads the row, not the type argument, so with no match the unlock level is
  // that of type 0.
  Type = row.Type;
  Price = row.Price;
  Count = isCountFixed ? 1 : row.Count;
  LevelOpen = storageManager.GetUnlockedLevel(row.Type);
  // Same as LevelOpen <= Number: with Number 9, a booster of level 9 is open and one of level 10
  // is not.
  IsLevelOpen = LevelOpen < levelConfig.Number + 1;
}

}  // namespace game
