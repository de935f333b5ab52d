#pragma once
// Map authoring: ChangeSize gives the first child of every listed object the
// local scale _scale.
#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"

namespace engine {
class GameObject;
}

namespace game::DevTools {

class MapCharactersResizer : public engine::Component {
 public:
  std::vector<engine::WeakRef<engine::GameObject>> _charactersToChange;
  engine::Vector3 _scale{1, 1, 1};

  void ChangeSize();
};

}  // namespace game::DevTools

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DevTools::MapCharactersResizer, "Game.DevTools.MapCharactersResizer")
