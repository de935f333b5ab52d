/*
 * Shows a booster's icon through a BoosterFlyEffect view and keeps it until the game state
 * changes. Do creates the view, gives it a sprite and starts the flight; it sets no timer, so the
 * end of the flight does not end the action.
 */
#include "Main/Managers/EffectManager/Effects/BoosterFlyAction.h"

#include <utility>

#include "Main/Managers/EffectManager/Effects/BoosterFlyEffect.h"
#include "engine/Core/EnumNames.h"

namespace game {

BoosterFlyAction::BoosterFlyAction(BoosterType type, std::vector<engine::Vector3> positions, float time,
                                   float delay)
    : _type(type), _positions(std::move(positions)), _time(time), _delay(delay) {}

BoosterFlyEffect* BoosterFlyAction::CreateEffect() {
  return CreateRectTransformEffect<BoosterFlyEffect>();
}

bool BoosterFlyAction::Do() {
  BoosterFlyEffect* view = CreateEffect();
  if (view == nullptr) {
    OnAnimationCompleted();
    return false;
  }
  _effect = view;
  view->COMPLETE.Add({this, &EffectAction::OnAnimationCompleted});
  if (_spriteManager != nullptr)
    view->SetSprite(_spriteManager->GetSprite("Currency/" + engine::EnumName(_type)));
  view->Move(_positions, _time, _delay);
  // Subscribed only once a view exists, as the handler's sole job is to complete that view.
  if (_gameStateManager != nullptr)
    _gameStateManager->CHANGE_STATE.Add({this, &BoosterFlyAction::OnChangeState});
  return false;
}

// Goes through the view's COMPLETE, which Do tied to OnAnimationCompleted, rather than ending the
// action directly.
void BoosterFlyAction::OnChangeState(GameState*) {
  if (BoosterFlyEffect* view = _effect.Get()) view->FireComplete();
}

void BoosterFlyAction::Dispose() {
  if (_gameStateManager != nullptr)
    _gameStateManager->CHANGE_STATE.Remove({this, &BoosterFlyAction::OnChangeState});
  ReleaseCompletingView(_effect.Get());
  _effect = nullptr;
  EffectAction::Dispose();
}

}  // namespace game
