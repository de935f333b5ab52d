#pragma once
// The base of HUD and item views: a scene component that a mediator shows
// and hides through IHud. Subclasses say what happens when the view's object
// becomes active and inactive.
#include "Main/Core/BehaviourComponent.h"
#include "Main/Core/Mediator/IHud.h"

namespace game {

class BaseHud : public BehaviourComponent, public IHud {
 public:
  // Activates or deactivates the view's scene object.
  void SetIsActive(bool isActive) override;
  engine::GameObject* SceneObject() const override { return GetGameObject(); }

 protected:
  void OnComponentEnabled() override = 0;
  void OnComponentDisabled() override = 0;
};

}  // namespace game
