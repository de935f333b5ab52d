/*
 * Turns entity objects into plain records and back, keeping length and order. A null entity
 * becomes an empty entry and comes back as null; loaded entities are new objects, so pointers from
 * before a save never match them.
 */
#include "Main/Managers/StorageManager/SavedEntity.h"

namespace game {

SavedEntity::List SavedEntity::ToSaved(const std::vector<std::shared_ptr<Entity>>& entities) {
  List saved;
  saved.reserve(entities.size());
  for (const auto& entity : entities) {
    if (entity) {
      saved.push_back(SavedEntity{entity->Id, entity->Count});
    } else {
      saved.push_back(std::nullopt);
    }
  }
  return saved;
}

std::vector<std::shared_ptr<Entity>> SavedEntity::FromSaved(const List& saved) {
  std::vector<std::shared_ptr<Entity>> entities;
  entities.reserve(saved.size());
  for (const auto& entry : saved) {
    entities.push_back(entry ? std::make_shared<Entity>(entry->Id, entry->Count) : nullptr);
  }
  return entities;
}

}  // namespace game
