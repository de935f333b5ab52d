/*
 * Waits for the burn proofer to be selected, then sets the burn-proof flag on the level model and
 * on the cooker slots of every kitchen. The handler removes itself before applying, so a repeated
 * signal does nothing.
 */
#include "Restaurant/Level/Modules/Boosters/BurnProoferModule.h"

#include "Restaurant/Domain/BaseCookerModel.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

void BurnProoferModule::Initialize() {
  _gameManager->BOOSTER_SELECTED.Add({this, &BurnProoferModule::OnBoosterSelected});
}

void BurnProoferModule::Dispose() {
  _gameManager->BOOSTER_SELECTED.Remove({this, &BurnProoferModule::OnBoosterSelected});
}

void BurnProoferModule::OnBoosterSelected(BoosterType booster) {
  if (booster != BoosterType::BurnProofer) return;
  _gameManager->BOOSTER_SELECTED.Remove({this, &BurnProoferModule::OnBoosterSelected});
  Apply(*_gameManager);
}

// Needs only the game manager, so the timed module can call it without an instance of this class.
// SetChanged follows the flag so that a slot announces its new state.
void BurnProoferModule::Apply(GameManager& gameManager) {
  gameManager.Model().IsBurnProof = true;
  for (KitchenType kitchenType : GameManager::kAllKitchens) {
    for (const auto& slot : gameManager.GetKitchen(kitchenType).Cookers) {
      slot->IsBurnProof = true;
      slot->SetChanged();
    }
  }
}

}  // namespace game
