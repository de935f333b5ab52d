/*
 * Makes its one decision in Awake, from the screen size at that moment, and does not look at the
 * size again.
 */
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/HorizontalLayoutAdaptiveScalerView.h"

#include "engine/Render/Screen.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/HorizontalLayoutGroup.h"

namespace game {

void HorizontalLayoutAdaptiveScalerView::DeclareFields(engine::FieldList& f) {
  f.Add("_horizontalLayout", &HorizontalLayoutAdaptiveScalerView::_horizontalLayout);
  f.Add("_adaptivePoint", &HorizontalLayoutAdaptiveScalerView::_adaptivePoint);
}

void HorizontalLayoutAdaptiveScalerView::Awake() {
  BehaviourComponent::Awake();
  const int height = engine::Screen::Height();
  // Integer division: 2048 by 1536 and 1920 by 1080 both give 1 and go on, 2400 by 1080 gives 2
  // and 1080 by 1920 gives 0. The height test comes first to prevent a division by zero.
  if (height <= 0 || engine::Screen::Width() / height != 1) return;
  if (!engine::Object::IsAlive(_horizontalLayout) || !engine::Object::IsAlive(_adaptivePoint)) return;
  _horizontalLayout->GetTransform()->SetPosition(_adaptivePoint->Position());
}

}  // namespace game

PD_COMPONENT(game::HorizontalLayoutAdaptiveScalerView, "HorizontalLayoutAdaptiveScalerView")
