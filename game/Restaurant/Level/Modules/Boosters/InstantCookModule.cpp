#include "Restaurant/Level/Modules/Boosters/InstantCookModule.h"

#include "Restaurant/Domain/BaseCookerModel.h"
#include "Restaurant/Domain/DrinkMakerModel.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

void InstantCookModule::Initialize() {
  _gameManager->BOOSTER_SELECTED.Add({this, &InstantCookModule::OnBoosterSelected});
}

void InstantCookModule::Dispose() {
  _gameManager->BOOSTER_SELECTED.Remove({this, &InstantCookModule::OnBoosterSelected});
}

void InstantCookModule::OnBoosterSelected(BoosterType booster) {
  if (booster != BoosterType::InstantCook) return;
  _gameManager->BOOSTER_SELECTED.Remove({this, &InstantCookModule::OnBoosterSelected});
  Apply(*_gameManager);
}

void InstantCookModule::Apply(GameManager& gameManager) {
  gameManager.Model().CookingFactor = 0;
  for (KitchenType kitchenType : GameManager::kAllKitchens) {
    Kitchen& kitchen = gameManager.GetKitchen(kitchenType);
    if (kitchen.Cookers.empty()) continue;
    for (const auto& slot : kitchen.Cookers) {
      // Cooking food is ready within the next steps, ready food starts its
      // burn countdown again; a burnt or idle slot stays as it is.
      if (slot->Duration >= 0) slot->Duration = slot->BurntDuration;
      slot->FriedDuration = 0;
      slot->SetChanged();
    }
    for (const auto& machine : kitchen.DrinkMakers) {
      machine->Duration = 0;
      machine->SetChanged();
    }
  }
}

}  // namespace game
