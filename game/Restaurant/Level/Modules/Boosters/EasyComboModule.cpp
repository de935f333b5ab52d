/*
 * Waits for easy combo to be selected, then replaces the level's combo window with kComboTimer.
 * The timed version inherits the subscription and overrides the handler, which is virtual for that
 * reason.
 */
#include "Restaurant/Level/Modules/Boosters/EasyComboModule.h"

#include "Restaurant/Managers/GameManager.h"

namespace game {

void EasyComboModule::Initialize() {
  _gameManager->BOOSTER_SELECTED.Add({this, &EasyComboModule::OnBoosterSelected});
}

void EasyComboModule::Dispose() {
  _gameManager->BOOSTER_SELECTED.Remove({this, &EasyComboModule::OnBoosterSelected});
}

void EasyComboModule::OnBoosterSelected(BoosterType booster) {
  if (booster != BoosterType::EasyCombo) return;
  _gameManager->BOOSTER_SELECTED.Remove({this, &EasyComboModule::OnBoosterSelected});
  _gameManager->Model().ComboTimer = kComboTimer;
}

}  // namespace game
