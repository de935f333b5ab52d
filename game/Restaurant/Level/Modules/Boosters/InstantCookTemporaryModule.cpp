/*
 * Applies instant cooking when the timed booster is selected and restores normal cooking once the
 * shared clock has finished. Both halves write the level's cooking factor and the cooker slots, so
 * the end has to undo what InstantCookModule::Apply set there.
 */
#include "Restaurant/Level/Modules/Boosters/InstantCookTemporaryModule.h"

#include "Main/Config/GameConfig.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/BoosterManager/BoosterManager.h"
#include "Restaurant/Domain/BaseCookerModel.h"
#include "Restaurant/Level/Modules/Boosters/InstantCookModule.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

void InstantCookTemporaryModule::Initialize() {
  _isUsed = false;
  _timer->POST_TICK.Add({this, &InstantCookTemporaryModule::OnPostTick});
  _gameManager->BOOSTER_SELECTED.Add({this, &InstantCookTemporaryModule::OnBoosterSelected});
}

void InstantCookTemporaryModule::Dispose() {
  _timer->POST_TICK.Remove({this, &InstantCookTemporaryModule::OnPostTick});
  _gameManager->BOOSTER_SELECTED.Remove({this, &InstantCookTemporaryModule::OnBoosterSelected});
}

void InstantCookTemporaryModule::OnBoosterSelected(BoosterType booster) {
  // _isUsed lets the booster act once per Initialize; a second Apply would restart the burn
  // countdown of ready food.
  if (booster != BoosterType::TemporaryInstantCook || _isUsed) return;
  _isUsed = true;
  InstantCookModule::Apply(*_gameManager);
}

void InstantCookTemporaryModule::OnPostTick() {
  GameModel& model = _gameManager->Model();
  // A permanent instant cook keeps its effect, so nothing is restored while it is in use.
  if (!_gameManager->TemporaryBoosterFinished() || BoosterManager::IsUsed(BoosterType::InstantCook, model) ||
      !BoosterManager::IsUsed(BoosterType::TemporaryInstantCook, model))
    return;
  _timer->POST_TICK.Remove({this, &InstantCookTemporaryModule::OnPostTick});
  BoosterManager::UnuseBooster(BoosterType::TemporaryInstantCook, model);
  model.CookingFactor = 1;
  model.SetChanged();
  // Apply overwrote FriedDuration with 0 and kept no copy, so the value is read from the config
  // again. A slot's own Duration is left as it stands.
  const float cookTime = _gameConfig->GetValue(GameParam::FireTimerTime);
  for (KitchenType kitchenType : GameManager::kAllKitchens) {
    for (const auto& slot : _gameManager->GetKitchen(kitchenType).Cookers) {
      slot->FriedDuration = cookTime;
      slot->SetChanged();
    }
  }
}

}  // namespace game
