/*
 * Gives BoosterIconHudMediator the world point from which it measures seats downwards, using the
 * view's own transform when no live end point is bound.
 */
#include "Restaurant/Level/UI/Huds/BoosterIcon/BoosterIconHudView.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"

namespace game {

void BoosterIconHudView::DeclareFields(engine::FieldList& f) {
  f.Add("_endTransform", &BoosterIconHudView::_endTransform);
}

engine::Vector3 BoosterIconHudView::EndPosition() const {
  if (engine::Object::IsAlive(_endTransform)) return _endTransform->Position();
  return GetTransform()->Position();
}

}  // namespace game

PD_COMPONENT(game::BoosterIconHudView, "BoosterIconHudView")
