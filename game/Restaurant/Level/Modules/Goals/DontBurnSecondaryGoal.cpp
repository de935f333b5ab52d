/*
 * Observes the cookers that exist when Initialize runs and ends the level on the first burnt one.
 * The shared pointers keep those cookers alive until Dispose has detached from them.
 */
#include "Restaurant/Level/Modules/Goals/DontBurnSecondaryGoal.h"

#include "Restaurant/Domain/BaseCookerModel.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

void DontBurnSecondaryGoal::CollectInjectFields(Inject& inject) const {
  IInjectable::CollectInjectFields(inject);
  inject.Fields(&DontBurnSecondaryGoal::_gameManager);
}

void DontBurnSecondaryGoal::Initialize() {
  for (KitchenType type : GameManager::kAllKitchens) {
    for (const auto& cooker : _gameManager->GetKitchen(type).Cookers) {
      if (!cooker) continue;
      _cookers.push_back(cooker);
      cooker->AddObserver(this);
    }
  }
}

void DontBurnSecondaryGoal::Dispose() {
  for (const auto& cooker : _cookers) cooker->RemoveObserver(this);
  // Clearing the list leaves a second Dispose, such as the one after a burn, with nothing to
  // detach.
  _cookers.clear();
}

void DontBurnSecondaryGoal::OnObjectChanged(Observable* observable) {
  auto* cooker = dynamic_cast<BaseCookerModel*>(observable);
  // A Duration of exactly 0 is not burnt yet.
  if (cooker == nullptr || cooker->Duration >= 0 || cooker->IsEmpty()) return;
  _gameManager->FireGameEnd(GameEndReason::FailSecondGoal);
  Dispose();
}

}  // namespace game
