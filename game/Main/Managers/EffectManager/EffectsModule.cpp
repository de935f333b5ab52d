/*
 * Holds effect actions from the moment they are added until they complete or are cleared.
 * Initialize hands the shared list to the effect manager, so its readers see the same changes, and
 * then listens for added effects, kill requests and state changes. Completion removes one action,
 * while clearing ends them all.
 */
#include "Main/Managers/EffectManager/EffectsModule.h"

#include <algorithm>
#include <utility>

namespace game {

void EffectsModule::Initialize() {
  if (_effectManager != nullptr) {
    _effectManager->SetEffects(_effectActions);
    _effectManager->KILL_ALL_EFFECTS.Add({this, &EffectsModule::ClearAllEffects});
    _effectManager->EFFECT_ADDED.Add({this, &EffectsModule::OnEffectAdded});
  }
  if (_gameStateManager != nullptr)
    _gameStateManager->CHANGE_STATE.Add({this, &EffectsModule::OnChangeState});
  _subscribed = true;
}

void EffectsModule::Dispose() {
  if (_subscribed) {
    if (_effectManager != nullptr) {
      _effectManager->KILL_ALL_EFFECTS.Remove({this, &EffectsModule::ClearAllEffects});
      _effectManager->EFFECT_ADDED.Remove({this, &EffectsModule::OnEffectAdded});
    }
    if (_gameStateManager != nullptr)
      _gameStateManager->CHANGE_STATE.Remove({this, &EffectsModule::OnChangeState});
    _subscribed = false;
  }
  // Runs even when the module was never initialized, since the list exists from construction.
  ClearAllEffects();
}

void EffectsModule::OnEffectAdded(std::shared_ptr<EffectAction> action) {
  if (!action) return;
  // Listening and listing come before the ActionManager gets the action, so one that completes at
  // once is still found and removed.
  action->COMPLETE_ACTION.Add({this, &EffectsModule::OnActionComplete});
  _effectActions->push_back(action);
  if (_actionManager != nullptr) _actionManager->AddAction(std::move(action));
}

void EffectsModule::OnActionComplete(EffectAction* action) {
  action->COMPLETE_ACTION.Remove({this, &EffectsModule::OnActionComplete});
  auto& list = *_effectActions;
  auto it = std::find_if(list.begin(), list.end(), [action](const auto& a) { return a.get() == action; });
  if (it != list.end()) list.erase(it);
}

void EffectsModule::OnChangeState(GameState*) {
  ClearAllEffects();
}

void EffectsModule::ClearAllEffects() {
  // The copy keeps the loop valid while entries are erased from the live list, and keeps each
  // action alive until the loop ends.
  const std::vector<std::shared_ptr<EffectAction>> actions = *_effectActions;
  for (const auto& action : actions) {
    action->Dispose();
    action->COMPLETE_ACTION.Remove({this, &EffectsModule::OnActionComplete});
    if (_actionManager != nullptr) _actionManager->RemoveAction(action.get());
    auto& list = *_effectActions;
    // Looked up afresh, because disposing the action may already have changed the list.
    auto it = std::find(list.begin(), list.end(), action);
    if (it != list.end()) list.erase(it);
  }
}

}  // namespace game
