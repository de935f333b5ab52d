/*
 * Serves dishes by itself while the booster is active. The tick looks for a plate that an open
 * order wants and fires a request for it, and OnDishComplete answers each completed dish by
 * refilling _time, which holds back the following requests.
 */
#include "Restaurant/Level/Modules/Boosters/HelpingHandModule.h"

#include "Main/Core/Timer.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Runtime/Time.h"

namespace game {

void HelpingHandModule::Initialize() {
  _gameManager->BOOSTER_SELECTED.Add({this, &HelpingHandModule::OnBoosterSelected});
  _gameManager->DISH_COMPLETE.Add({this, &HelpingHandModule::OnDishComplete});
  _timer->POST_TICK.Add({this, &HelpingHandModule::OnPOST_TICK});
}

void HelpingHandModule::Dispose() {
  _gameManager->BOOSTER_SELECTED.Remove({this, &HelpingHandModule::OnBoosterSelected});
  _gameManager->DISH_COMPLETE.Remove({this, &HelpingHandModule::OnDishComplete});
  _timer->POST_TICK.Remove({this, &HelpingHandModule::OnPOST_TICK});
}

void HelpingHandModule::OnBoosterSelected(BoosterType booster) {
  if (booster != BoosterType::HelpingHand) return;
  _gameManager->BOOSTER_SELECTED.Remove({this, &HelpingHandModule::OnBoosterSelected});
  _isActivateHelpingHand = true;
}

void HelpingHandModule::OnDishComplete(int, int) {
  _time = kDelayDuration;
}

// At 0.25 s a frame a fresh wait of 0.5 still blocks after one frame and is over after the second,
// when _time is 0.
bool HelpingHandModule::IsWaiting() const {
  return _time > 0 && engine::Time::TimeScale() <= 1;
}

void HelpingHandModule::OnPOST_TICK() {
  if (_gameManager->IsPaused() || !_isActivateHelpingHand ||
      _gameManager->Model().EndReason != GameEndReason::None)
    return;
  _time -= engine::Time::DeltaTime();

  for (KitchenType kitchenType : GameManager::kAllKitchens) {
    const Kitchen& kitchen = _gameManager->GetKitchen(kitchenType);
    if (kitchen.Spots.empty()) continue;
    // Asked again for each kitchen, because a request fired for the previous one may have
    // completed a dish and restarted the wait.
    if (IsWaiting()) break;
    for (size_t i = 0; i < kitchen.Spots.size(); ++i) {
      int orderIndex = 0;
      int dishIndex = 0;
      if (_gameManager->CheckOnFinishOrder(orderIndex, dishIndex, kitchen.Spots[i]->Dish())) {
        _gameManager->FireAutoCompleteDish(kitchenType, static_cast<int>(i));
        // One plate per kitchen and tick at most.
        break;
      }
    }
  }

  for (KitchenType kitchenType : GameManager::kAllKitchens) {
    if (_gameManager->GetKitchen(kitchenType).DrinkMakers.empty()) continue;
    if (IsWaiting()) break;
    // The index -1 names no plate; it marks the request as one for a drink.
    _gameManager->FireAutoCompleteDish(kitchenType, -1);
  }
}

}  // namespace game
