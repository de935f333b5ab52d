#pragma once
// The level's ice-cream effect objects on the game view: an effect object, its
// sprite and one heart object per seat, indexed by the seat. The level
// switches a seat's hearts off once its order is fully served; what shows
// them is up to the template.
//
// Template fields: "IceCreamEffect" (object), "IceCreamSpriteEffect" (sprite
// renderer), "IceCreamHeartEffects" (objects).
#include <vector>

#include "Main/Core/BehaviourComponent.h"

namespace engine {
class FieldList;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class AppleAndIceCreamEffectsModuleView : public BehaviourComponent {
 public:
  engine::GameObject* IceCreamEffect = nullptr;
  engine::SpriteRenderer* IceCreamSpriteEffect = nullptr;
  std::vector<engine::GameObject*> IceCreamHeartEffects;

  static void DeclareFields(engine::FieldList& f);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AppleAndIceCreamEffectsModuleView, "Game.Restaurant.AppleAndIceCreamEffectsModuleView")
