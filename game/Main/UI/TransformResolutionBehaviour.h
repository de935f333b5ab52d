#pragma once
// On narrow screens: moves an element to the template's world position
// (z 0).
#include "Main/UI/BaseResolutionBehaviour.h"

namespace engine {
class Transform;
}

namespace game {

class TransformResolutionBehaviour : public BaseResolutionBehaviour {
 public:
  void SetResolution() override;

  static void DeclareFields(engine::FieldList& f);

 private:
  engine::Transform* _transform = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::TransformResolutionBehaviour, "Game.UI.TransformResolutionBehaviour")
