#pragma once
// The booster icon HUD's view ("Huds/BoosterIcon"): the point below which
// the icons of the level's boosters rest, one seat under the other.
#include "Main/UI/BaseHud.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Object.h"

namespace engine {
class FieldList;
class Transform;
}  // namespace engine

namespace game {

class BoosterIconHudView : public BaseHud {
 public:
  // The world position of "_endTransform" (the view's own when it is missing).
  engine::Vector3 EndPosition() const;

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override {}
  void OnComponentDisabled() override {}

 private:
  engine::Transform* _endTransform = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BoosterIconHudView, "Game.Restaurant.BoosterIconHudView")
