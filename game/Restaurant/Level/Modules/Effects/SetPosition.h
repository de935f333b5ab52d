#pragma once
// Where an upgraded scene object stands: ObjectToPosition goes to the world
// position of Transforms[level] for the player's level of ItemUpgradeType.
// A value record: "ObjectToPosition", "Transforms", "ItemUpgradeType".
#include <vector>

#include "Main/Config/ItemUpgradeType.h"
#include "engine/Resources/FieldTraits.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

struct SetPosition {
  engine::GameObject* ObjectToPosition = nullptr;
  std::vector<engine::Transform*> Transforms;
  game::ItemUpgradeType ItemUpgradeType = game::ItemUpgradeType::None;

  static void DeclareRecordFields(engine::RecordFields<SetPosition>& f);
};

}  // namespace game
