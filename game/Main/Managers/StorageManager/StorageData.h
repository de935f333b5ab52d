#pragma once
// The saved inventory (profile slot Storage), e.g.
// {"StorageItems":[{"Id":100,"Count":25},{"Id":101,"Count":300}]}. A record
// without a list ({"StorageItems":null}) counts as a first start. Once a kind
// has changed it has one entry, at the end of the list.
#include <memory>
#include <optional>
#include <vector>

#include "Main/Core/Entity.h"
#include "Main/Managers/StorageManager/SavedEntity.h"

namespace game {

struct StorageData {
  std::optional<std::vector<std::shared_ptr<Entity>>> StorageItems;

  template <class Self, class V>
  static void PdJsonMembers(Self& self, V& v) {
    v.Property(
        "StorageItems", [&] { return ToSaved(self.StorageItems); },
        [&](auto value) { self.StorageItems = FromSaved(value); });
  }

  static std::optional<SavedEntity::List> ToSaved(
      const std::optional<std::vector<std::shared_ptr<Entity>>>& items) {
    if (!items) return std::nullopt;
    return SavedEntity::ToSaved(*items);
  }
  static std::optional<std::vector<std::shared_ptr<Entity>>> FromSaved(
      const std::optional<SavedEntity::List>& saved) {
    if (!saved) return std::nullopt;
    return SavedEntity::FromSaved(*saved);
  }
};

}  // namespace game
