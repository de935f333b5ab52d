#pragma once
// The saved form of one Entity in the store's slots: {"Id":101,"Count":150},
// the kind as its number. Entities have identity and are not copied, so the
// slots are read into these records and turned into fresh entity objects; a
// null in a saved list stands for an absent entity.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Main/Core/Entity.h"
#include "Main/Managers/Data/JsonMembers.h"
#include "Main/Managers/StorageManager/EntityType.h"

namespace game {

struct SavedEntity {
  using List = std::vector<std::optional<SavedEntity>>;

  EntityType Id = EntityType::None;
  int32_t Count = 0;
  PD_JSON_FIELDS(Id, Count)

  static List ToSaved(const std::vector<std::shared_ptr<Entity>>& entities);
  static std::vector<std::shared_ptr<Entity>> FromSaved(const List& saved);
};

}  // namespace game
