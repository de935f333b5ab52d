/*
 * Shows one token icon flying along a stored path and ends the action when the view raises
 * COMPLETE. Do creates and prepares the view, then starts it; Dispose gives it back.
 */
#include "Main/Managers/EffectManager/Effects/EntityFlyAction.h"

#include <utility>

#include "Main/Managers/EffectManager/Effects/EntityFlyEffect.h"
#include "engine/Core/EnumNames.h"

namespace game {

EntityFlyAction::EntityFlyAction(std::vector<engine::Vector3> positions, EntityType entityType)
    : _path(std::move(positions)), _entityType(entityType) {}

bool EntityFlyAction::Do() {
  EntityFlyEffect* view = CreateRectTransformEffect<EntityFlyEffect>();
  // Without a view no COMPLETE would ever come, so the action ends itself here.
  if (view == nullptr) {
    OnAnimationCompleted();
    return false;
  }
  _effect = view;
  view->SetPath(_path);
  view->Init();
  // Hooked up before Move, so the end of the flight finds its listener.
  view->COMPLETE.Add({this, &EffectAction::OnAnimationCompleted});
  view->SetSprite(_spriteManager != nullptr
                      ? _spriteManager->GetSprite("Currency/" + engine::EnumName(_entityType))
                      : nullptr,
                  true);
  view->Move(_path, BaseGoalEffect::kTimeFly, BaseGoalEffect::kAnimation);
  return false;
}

void EntityFlyAction::Dispose() {
  // The view is held by a weak reference, so it may already be gone at this point.
  ReleaseCompletingView(_effect.Get());
  _effect = nullptr;
  EffectAction::Dispose();
}

}  // namespace game
