/*
 * Runs the clock that the timed boosters share and, on top of it, the timed burn proofer.
 * Initialize fills the clock, OnPostTick drains it and publishes the share left in the level
 * model, and the other timed modules end their effect by that clock.
 */
#include "Restaurant/Level/Modules/Boosters/BurnProoferTemporaryModule.h"

#include <algorithm>

#include "Main/Core/Timer.h"
#include "Main/Managers/BoosterManager/BoosterManager.h"
#include "Restaurant/Level/Modules/Boosters/BurnProoferModule.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Runtime/Time.h"

namespace game {

void BurnProoferTemporaryModule::Initialize() {
  _isUsed = false;
  _time = _gameManager->TemporaryBoosterDuration();
  // Starts full before the first tick; a module that reads the factor earlier would otherwise take
  // 0 for a finished clock.
  _gameManager->Model().SetTemporaryBoosterFactor(1);
  _timer->POST_TICK.Add({this, &BurnProoferTemporaryModule::OnPostTick});
  _gameManager->BOOSTER_SELECTED.Add({this, &BurnProoferTemporaryModule::OnBoosterSelected});
}

void BurnProoferTemporaryModule::Dispose() {
  _gameManager->Model().SetTemporaryBoosterFactor(0);
  _timer->POST_TICK.Remove({this, &BurnProoferTemporaryModule::OnPostTick});
  _gameManager->BOOSTER_SELECTED.Remove({this, &BurnProoferTemporaryModule::OnBoosterSelected});
}

void BurnProoferTemporaryModule::OnBoosterSelected(BoosterType booster) {
  if (booster != BoosterType::TemporaryBurnProofer || _isUsed) return;
  _isUsed = true;
  BurnProoferModule::Apply(*_gameManager);
}

void BurnProoferTemporaryModule::OnPostTick() {
  GameModel& model = _gameManager->Model();
  if (!_gameManager->IsPaused()) {
    _time -= engine::Time::DeltaTime();
    // With a duration of 10 and 4 seconds left the factor is 0.4. _time keeps falling below zero,
    // and the clamp holds the factor at 0.
    const float duration = _gameManager->TemporaryBoosterDuration();
    // A duration of 0 has no time to share: the clock is out at once.
    model.SetTemporaryBoosterFactor(duration > 0 ? std::clamp(_time / duration, 0.0f, 1.0f) : 0.0f);
  }
  // Checked on paused ticks too, as only the countdown sits inside the pause test. A permanent
  // burn proofer keeps the shared flag on.
  if (model.TemporaryBoosterFactor() <= 0 &&
      BoosterManager::IsUsed(BoosterType::TemporaryBurnProofer, model) &&
      !BoosterManager::IsUsed(BoosterType::BurnProofer, model)) {
    BoosterManager::UnuseBooster(BoosterType::TemporaryBurnProofer, model);
    model.IsBurnProof = false;
  }
}

}  // namespace game
