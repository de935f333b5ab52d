#pragma once
// A list of scene objects. A value record: "Objects".
#include <vector>

#include "engine/Resources/FieldTraits.h"

namespace engine {
class GameObject;
}

namespace game {

struct ListGameObjects {
  std::vector<engine::GameObject*> Objects;

  static void DeclareRecordFields(engine::RecordFields<ListGameObjects>& f);
};

}  // namespace game
