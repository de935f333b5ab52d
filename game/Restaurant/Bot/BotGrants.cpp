/*
 * Builds the list of entities a bot grants itself, in a fixed order, each a newly made shared
 * Entity of one type and count.
 */
#include "Restaurant/Bot/BotGrants.h"

#include <memory>

#include "Main/Core/Entity.h"
#include "Main/Managers/StorageManager/EntityType.h"

namespace game {

StorageManager::EntityList BotGrants::Entities(int32_t levelsCount) {
  StorageManager::EntityList entities;
  auto add = [&entities](EntityType type, int32_t count) { entities.push_back(std::make_shared<Entity>(type, count)); };
  add(EntityType::Gems, kCurrency);
  add(EntityType::CoinsUSA, kCurrency);
  add(EntityType::CoinsFrance, kCurrency);
  add(EntityType::CoinsItaly, kCurrency);
  // The one count that comes from the caller: 40 levels give 40 of these.
  add(EntityType::BurnProofer, levelsCount);
  add(EntityType::ThreeCustomers, kBoosters);
  add(EntityType::ThirtySeconds, kBoosters);
  add(EntityType::HelpingHand, kBoosters);
  return entities;
}

}  // namespace game
