/*
 * Plays the chest's drop and burst while holding a touch lock. The burst and a game-state change
 * both end it by the same route: the view's FireComplete raises COMPLETE, which calls
 * OnAnimationCompleted here. Dispose undoes the lock and the subscriptions.
 */
#include "Main/Managers/EffectManager/Effects/GetRewardChestAction.h"

#include <typeinfo>

#include "Main/Managers/EffectManager/Effects/GetRewardChestEffect.h"

namespace game {

GetRewardChestAction::GetRewardChestAction(InputManager* inputManager) : _inputManager(inputManager) {
  if (_inputManager != nullptr) {
    // The lock is keyed by this class's type, so the unlock in Dispose must use the same key.
    _inputManager->LockTouches(typeid(GetRewardChestAction));
    _locked = true;
  }
}

bool GetRewardChestAction::Do() {
  GetRewardChestEffect* view = CreateRectTransformEffect<GetRewardChestEffect>();
  if (view == nullptr) {
    OnAnimationCompleted();
    return false;
  }
  _effect = view;
  view->COMPLETE.Add({this, &EffectAction::OnAnimationCompleted});
  view->PlayAnimation();
  if (_gameStateManager != nullptr)
    _gameStateManager->CHANGE_STATE.Add({this, &GetRewardChestAction::OnChangeState});
  return false;
}

void GetRewardChestAction::OnChangeState(GameState*) {
  // The weak reference guards against a state change that comes after the view is gone.
  if (GetRewardChestEffect* view = _effect.Get()) view->FireComplete();
}

void GetRewardChestAction::OnAnimationCompleted() {
  // The burst and a state change can both report the end; the second report stops here, so the
  // sound plays once.
  if (IsEnded()) return;
  const auto self = weak_from_this().lock();  // the base ending may drop the last owner
  EffectAction::OnAnimationCompleted();
  if (_audioManager != nullptr) _audioManager->PlaySound(SoundType::ChestExplosion);
}

void GetRewardChestAction::Dispose() {
  // The flag keeps a repeated Dispose from unlocking touches twice.
  if (_locked && _inputManager != nullptr) _inputManager->UnlockTouches(typeid(GetRewardChestAction));
  _locked = false;
  if (_gameStateManager != nullptr)
    _gameStateManager->CHANGE_STATE.Remove({this, &GetRewardChestAction::OnChangeState});
  ReleaseCompletingView(_effect.Get());
  _effect = nullptr;
  EffectAction::Dispose();
}

}  // namespace game
