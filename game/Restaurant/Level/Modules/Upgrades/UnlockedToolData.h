#pragma once
// The scene objects an item shows at each of its upgrade levels. A value
// record: "Type" (the ItemUpgradeType name), "Level1ActiveObjects",
// "Level2ActiveObjects", "Level3ActiveObjects" (shown at levels 0, 1, 2).
#include <vector>

#include "Main/Config/ItemUpgradeType.h"
#include "engine/Resources/FieldTraits.h"

namespace engine {
class GameObject;
}

namespace game {

struct UnlockedToolData {
  ItemUpgradeType Type = ItemUpgradeType::None;
  std::vector<engine::GameObject*> Level1ActiveObjects;
  std::vector<engine::GameObject*> Level2ActiveObjects;
  std::vector<engine::GameObject*> Level3ActiveObjects;

  static void DeclareRecordFields(engine::RecordFields<UnlockedToolData>& f);
};

}  // namespace game
