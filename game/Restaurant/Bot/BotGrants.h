#pragma once
// What every play bot grants itself once the game has started, in this order:
// 1,000,000 gems and 1,000,000 coins of each of the three maps, a burn-proofer
// per configured level, and 10,000 each of the three-customers, thirty-seconds
// and helping-hand boosters. The bots run on a fresh persistent folder of
// their own, so none of it reaches a player's profile.
//
//   storage->ImmediateAddEntities(BotGrants::Entities(config->LevelsCount()));
#include <cstdint>

#include "Main/Managers/StorageManager/StorageManager.h"

namespace game {

class BotGrants {
 public:
  static constexpr int32_t kCurrency = 1000000;
  static constexpr int32_t kBoosters = 10000;

  static StorageManager::EntityList Entities(int32_t levelsCount);
};

}  // namespace game
