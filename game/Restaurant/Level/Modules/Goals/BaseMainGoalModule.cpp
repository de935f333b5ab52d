/*
 * Holds the steps the main goals share. A derived module calls BindLevel before it subscribes,
 * since CheckGoal reads _level, then adds progress and calls CheckGoal.
 */
#include "Restaurant/Level/Modules/Goals/BaseMainGoalModule.h"

#include "Main/Managers/AudioManager/AudioManager.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

void BaseMainGoalModule::CollectInjectFields(Inject& inject) const {
  IInjectable::CollectInjectFields(inject);
  inject.Fields(&BaseMainGoalModule::_gameManager, &BaseMainGoalModule::_audioManager);
}

void BaseMainGoalModule::BindLevel() {
  _level = &_gameManager->Model();
}

void BaseMainGoalModule::CheckGoal() {
  // Reaching the target exactly is enough, and once the flag is set later progress is not compared
  // again.
  if (_isMainGoalComplete || _level->MainGoalValue() < _level->Info.MainGoalValue) return;
  _isMainGoalComplete = true;
  Play(SoundType::GoalAchieved);
}

void BaseMainGoalModule::Play(SoundType sound) const {
  if (_audioManager != nullptr) _audioManager->PlaySound(sound);
}

bool BaseMainGoalModule::IsPaidAtTimeOut(int seat) const {
  // A seat without an order gives false.
  const OrderController* order = _gameManager->Orders().Find(seat);
  return order != nullptr && order->Model().IsPaidAtTimeOut;
}

}  // namespace game
