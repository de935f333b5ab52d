/*
 * Ties two game events to visuals: a chosen Apple leads through TryAppleEffect and
 * MostImpatientOrder to an effect at an order's timer, and a completed order leads to the heart of
 * its seat. No order is remembered between events. The orders are read when the event arrives, so
 * the choice is right only while their patience has not yet been refilled.
 */
#include "Restaurant/Level/Modules/Effects/AppleAndIceCreamEffectsModule.h"

#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/EffectManager/Effects/AppleTransformEffect.h"
#include "Restaurant/Level/Order/OrderView.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Scene/GameObject.h"

namespace game {

void AppleAndIceCreamEffectsModule::Initialize() {
  if (_gameManager == nullptr) return;
  _gameManager->BOOSTER_SELECTED.Add({this, &AppleAndIceCreamEffectsModule::OnBoosterSelected});
  _gameManager->ORDER_COMPLETE.Add({this, &AppleAndIceCreamEffectsModule::OnOrderComplete});
}

void AppleAndIceCreamEffectsModule::Dispose() {
  if (_gameManager == nullptr) return;
  _gameManager->BOOSTER_SELECTED.Remove({this, &AppleAndIceCreamEffectsModule::OnBoosterSelected});
  _gameManager->ORDER_COMPLETE.Remove({this, &AppleAndIceCreamEffectsModule::OnOrderComplete});
}

void AppleAndIceCreamEffectsModule::OnBoosterSelected(BoosterType booster) {
  if (booster == BoosterType::Apple) TryAppleEffect();
}

// One pass keeps the lowest Duration below the full waiting time. With a full time of 30 and
// durations 30, 12, 20, 12, the first is skipped, the second is taken, and the last does not
// replace it because the comparison is strict. The result is still owned by its entry in the
// orders.
OrderController* AppleAndIceCreamEffectsModule::MostImpatientOrder(const GameManager& gameManager) {
  const float full = gameManager.Model().BasicWaterWaitingTime();
  OrderController* found = nullptr;
  for (const OrderMap::Entry& entry : gameManager.Orders()) {
    const float left = entry.Order->Model().Duration;
    if (left < full && (found == nullptr || left < found->Model().Duration)) found = entry.Order.get();
  }
  return found;
}

void AppleAndIceCreamEffectsModule::TryAppleEffect() {
  // The active boosters HUD plays the same sound for the same tap.
  if (_audioManager != nullptr) _audioManager->PlaySound(SoundType::AppleBooster);
  // The sound has started by now, so it plays even when no order is below full patience.
  OrderController* order = MostImpatientOrder(*_gameManager);
  if (order == nullptr || _effectManager == nullptr) return;
  // A view of another kind, or none, gives null here and the effect is left out.
  const auto* bubble = dynamic_cast<const OrderView*>(order->View());
  if (bubble == nullptr) return;
  _effectManager->ShowEffect<AppleTransformEffect>({bubble->TimerPosition()});
}

void AppleAndIceCreamEffectsModule::OnOrderComplete(int placeIndex, OrderCompleteReason reason) {
  if (reason != OrderCompleteReason::FinishAllDishes) return;
  const auto& hearts = _view->IceCreamHeartEffects;
  if (placeIndex < 0 || static_cast<size_t>(placeIndex) >= hearts.size()) return;
  if (engine::GameObject* heart = hearts[static_cast<size_t>(placeIndex)]) heart->SetActive(false);
}

}  // namespace game
