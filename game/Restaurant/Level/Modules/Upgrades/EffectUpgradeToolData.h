#pragma once
// Where the celebration of an upgraded kitchen item plays. A value record:
// "Type" (the ItemUpgradeType name), "Item" (the item's scene object: a
// hidden item is not celebrated), "PositionLevel1", "PositionLevel2",
// "PositionLevel3" (transforms for levels 0, 1 and 2).
#include "Main/Config/ItemUpgradeType.h"
#include "engine/Resources/FieldTraits.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

struct EffectUpgradeToolData {
  ItemUpgradeType Type = ItemUpgradeType::None;
  engine::GameObject* Item = nullptr;
  engine::Transform* PositionLevel1 = nullptr;
  engine::Transform* PositionLevel2 = nullptr;
  engine::Transform* PositionLevel3 = nullptr;

  static void DeclareRecordFields(engine::RecordFields<EffectUpgradeToolData>& f);
};

}  // namespace game
