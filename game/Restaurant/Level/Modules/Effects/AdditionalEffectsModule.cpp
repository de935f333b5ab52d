/*
 * Joins two events through one flag: BOOSTER_SELECTED with InstantCook sets _isInstantCook, and
 * INSTANT_COOK_EFFECTS then leads to an effect for the kitchen and slot it names. Nothing here
 * clears the flag, so effect events before the choice are dropped and later ones go on to the
 * place checks.
 */
#include "Restaurant/Level/Modules/Effects/AdditionalEffectsModule.h"

#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/EffectManager/Effects/CookEndEffect.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Scene/Transform.h"

namespace game {

void AdditionalEffectsModule::Initialize() {
  if (_gameManager != nullptr)
    _gameManager->BOOSTER_SELECTED.Add({this, &AdditionalEffectsModule::OnBoosterSelected});
  if (_effectManager != nullptr)
    _effectManager->INSTANT_COOK_EFFECTS.Add({this, &AdditionalEffectsModule::OnInstantCookEffect});
}

void AdditionalEffectsModule::Dispose() {
  if (_gameManager != nullptr)
    _gameManager->BOOSTER_SELECTED.Remove({this, &AdditionalEffectsModule::OnBoosterSelected});
  if (_effectManager != nullptr)
    _effectManager->INSTANT_COOK_EFFECTS.Remove({this, &AdditionalEffectsModule::OnInstantCookEffect});
}

void AdditionalEffectsModule::OnBoosterSelected(BoosterType booster) {
  if (booster == BoosterType::InstantCook) _isInstantCook = true;
}

void AdditionalEffectsModule::OnInstantCookEffect(KitchenType kitchen, int index) {
  if (!_isInstantCook || _effectManager == nullptr) return;
  const std::vector<engine::Transform*>& places = _view->Places(kitchen);
  // The index comes from the event and the list from the view, so they may not match: with three
  // places, index 3 or -1 shows nothing.
  if (index < 0 || static_cast<size_t>(index) >= places.size() || places[static_cast<size_t>(index)] == nullptr)
    return;
  const engine::Vector3 position = places[static_cast<size_t>(index)]->Position();
  if (position == engine::Vector3(0, 0, 0)) return;
  _effectManager->ShowEffect<CookEndEffect>({position});
}

}  // namespace game
