#pragma once
// On narrow screens: scales an element to the template's x and y (and to its
// plane in z).
#include "Main/UI/BaseResolutionBehaviour.h"

namespace engine {
class Transform;
}

namespace game {

class ScaleResolutionBehaviour : public BaseResolutionBehaviour {
 public:
  void SetResolution() override;

  static void DeclareFields(engine::FieldList& f);

 private:
  engine::Transform* _transform = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ScaleResolutionBehaviour, "Game.UI.ScaleResolutionBehaviour")
