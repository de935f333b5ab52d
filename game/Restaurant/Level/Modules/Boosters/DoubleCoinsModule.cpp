/*
 * Waits for double coins to be selected and then sets the level's coin factor. The factor is
 * assigned, not multiplied, and the handler leaves the signal first, so it cannot grow beyond 2
 * here.
 */
#include "Restaurant/Level/Modules/Boosters/DoubleCoinsModule.h"

#include "Restaurant/Managers/GameManager.h"

namespace game {

void DoubleCoinsModule::Initialize() {
  _gameManager->BOOSTER_SELECTED.Add({this, &DoubleCoinsModule::OnBoosterSelected});
}

void DoubleCoinsModule::Dispose() {
  _gameManager->BOOSTER_SELECTED.Remove({this, &DoubleCoinsModule::OnBoosterSelected});
}

void DoubleCoinsModule::OnBoosterSelected(BoosterType booster) {
  if (booster != BoosterType::DoubleCoins) return;
  _gameManager->BOOSTER_SELECTED.Remove({this, &DoubleCoinsModule::OnBoosterSelected});
  _gameManager->Model().CoinsFactor = 2;
}

}  // namespace game
