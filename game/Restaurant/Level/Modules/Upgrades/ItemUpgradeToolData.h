#pragma once
// A renderer of the scene with one sprite per upgrade level of an item. A
// value record: "Type" (the ItemUpgradeType name), "Renderer" (sprite
// renderer), "Sprites" (levels 0, 1 and 2).
#include <memory>
#include <vector>

#include "Main/Config/ItemUpgradeType.h"
#include "engine/Resources/FieldTraits.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

struct ItemUpgradeToolData {
  ItemUpgradeType Type = ItemUpgradeType::None;
  engine::SpriteRenderer* Renderer = nullptr;
  std::vector<std::shared_ptr<engine::Sprite>> Sprites;

  static void DeclareRecordFields(engine::RecordFields<ItemUpgradeToolData>& f);
};

}  // namespace game
