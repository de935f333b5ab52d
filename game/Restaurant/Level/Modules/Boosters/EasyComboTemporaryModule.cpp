/*
 * Gives the level the longer combo window on selection and takes it back when the shared
 * timed-booster clock reaches 0. It adds only the tick to the base module's subscriptions.
 */
#include "Restaurant/Level/Modules/Boosters/EasyComboTemporaryModule.h"

#include "Main/Config/GameConfig.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/BoosterManager/BoosterManager.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

void EasyComboTemporaryModule::Initialize() {
  // The base subscribes its virtual OnBoosterSelected, so the signal arrives at the override below
  // and needs no second Add.
  EasyComboModule::Initialize();
  _isUsed = false;
  _timer->POST_TICK.Add({this, &EasyComboTemporaryModule::OnPostTick});
}

void EasyComboTemporaryModule::Dispose() {
  EasyComboModule::Dispose();
  _timer->POST_TICK.Remove({this, &EasyComboTemporaryModule::OnPostTick});
}

void EasyComboTemporaryModule::OnBoosterSelected(BoosterType booster) {
  if (booster != BoosterType::TemporaryEasyCombo || _isUsed) return;
  _isUsed = true;
  _gameManager->Model().ComboTimer = kComboTimer;
}

void EasyComboTemporaryModule::OnPostTick() {
  GameModel& model = _gameManager->Model();
  // With the permanent booster also chosen this returns on every tick, and the longer window
  // stays.
  if (model.TemporaryBoosterFactor() > 0 || BoosterManager::IsUsed(BoosterType::EasyCombo, model) ||
      !BoosterManager::IsUsed(BoosterType::TemporaryEasyCombo, model))
    return;
  // The window is restored once; the tick has no more work after that.
  _timer->POST_TICK.Remove({this, &EasyComboTemporaryModule::OnPostTick});
  model.ComboTimer = _gameConfig->GetValue(GameParam::ComboTimer);
  model.SetChanged();
  BoosterManager::UnuseBooster(BoosterType::TemporaryEasyCombo, model);
}

}  // namespace game
