#pragma once
// One slot of the currency dropdown: the kinds that fly into it, its sliding
// part and the rectangle the icons fly to. A value record: "EntityType" (a
// list of kind names), "MoveableBehaviour", "ToFlyTransform".
#include <vector>

#include "Main/Managers/StorageManager/EntityType.h"
#include "engine/Resources/FieldTraits.h"

namespace engine {
class RectTransform;
}

namespace game {

class MoveableBehaviour;

struct DropdownHudType {
  std::vector<game::EntityType> EntityType;
  game::MoveableBehaviour* MoveableBehaviour = nullptr;
  engine::RectTransform* ToFlyTransform = nullptr;

  static void DeclareRecordFields(engine::RecordFields<DropdownHudType>& f);
};

}  // namespace game
