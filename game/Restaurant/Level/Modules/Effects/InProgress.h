#pragma once
// A pair of mirrored objects: InProgressObject shows exactly while CheckObject
// is active in the scene (IsAction true), or exactly while it is not (false).
// A value record: "InProgressObject", "CheckObject", "IsAction".
#include "engine/Resources/FieldTraits.h"

namespace engine {
class GameObject;
}

namespace game {

struct InProgress {
  engine::GameObject* InProgressObject = nullptr;
  engine::GameObject* CheckObject = nullptr;
  bool IsAction = true;

  static void DeclareRecordFields(engine::RecordFields<InProgress>& f);
};

}  // namespace game
