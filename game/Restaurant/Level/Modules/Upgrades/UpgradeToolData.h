#pragma once
// One picture of the scene that the shop's level of an item replaces. A
// value record: "Type" (the ItemUpgradeType name), "Item" (sprite renderer).
#include "Main/Config/ItemUpgradeType.h"
#include "engine/Resources/FieldTraits.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

struct UpgradeToolData {
  ItemUpgradeType Type = ItemUpgradeType::None;
  engine::SpriteRenderer* Item = nullptr;

  static void DeclareRecordFields(engine::RecordFields<UpgradeToolData>& f);
};

}  // namespace game
