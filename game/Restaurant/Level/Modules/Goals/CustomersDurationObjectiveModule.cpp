/*
 * Runs the level on a customer count kept in the level model. Initialize seeds it, ORDER_COMPLETE
 * lowers it and DURATION_OBJECTIVE_VALUE_ADD raises it. CheckEnd is reached from a completed
 * order, a continue or the one-time fixed step, and fires the end on each call that finds the
 * count at 0 or below.
 */
#include "Restaurant/Level/Modules/Goals/CustomersDurationObjectiveModule.h"

#include "Main/Core/Timer.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

void CustomersDurationObjectiveModule::CollectInjectFields(Inject& inject) const {
  IInjectable::CollectInjectFields(inject);
  inject.Fields(&CustomersDurationObjectiveModule::_gameManager, &CustomersDurationObjectiveModule::_timer);
}

void CustomersDurationObjectiveModule::Initialize() {
  _level = &_gameManager->Model();
  _level->DurationObjectiveValue = _level->Info.DurationObjectiveValue;
  _level->MaxClients = _level->Info.DurationObjectiveValue;
  _gameManager->ORDER_COMPLETE.Add({this, &CustomersDurationObjectiveModule::OnOrderComplete});
  _gameManager->DURATION_OBJECTIVE_VALUE_ADD.Add(
      {this, &CustomersDurationObjectiveModule::OnDurationObjectiveValueAdd});
  _gameManager->GAME_CONTINUE.Add({this, &CustomersDurationObjectiveModule::OnGameContinue});
  // Nobody listens for the level's end yet: an objective used up from the
  // start ends the level once it runs.
  if (_level->DurationObjectiveValue <= 0 && _timer != nullptr) {
    // Records that the FIXED_TICK handler is attached, which also implies a non-null _timer;
    // Dispose relies on both.
    _waitsFirstStep = true;
    _timer->FIXED_TICK.Add({this, &CustomersDurationObjectiveModule::OnFirstFixedTick});
  }
}

void CustomersDurationObjectiveModule::Dispose() {
  if (_gameManager != nullptr) {
    _gameManager->ORDER_COMPLETE.Remove({this, &CustomersDurationObjectiveModule::OnOrderComplete});
    _gameManager->DURATION_OBJECTIVE_VALUE_ADD.Remove(
        {this, &CustomersDurationObjectiveModule::OnDurationObjectiveValueAdd});
    _gameManager->GAME_CONTINUE.Remove({this, &CustomersDurationObjectiveModule::OnGameContinue});
  }
  if (_waitsFirstStep) _timer->FIXED_TICK.Remove({this, &CustomersDurationObjectiveModule::OnFirstFixedTick});
  _waitsFirstStep = false;
}

void CustomersDurationObjectiveModule::OnFirstFixedTick() {
  // A paused step keeps the subscription, so the test waits for the first step that is not paused.
  if (_gameManager->IsPaused()) return;
  _timer->FIXED_TICK.Remove({this, &CustomersDurationObjectiveModule::OnFirstFixedTick});
  _waitsFirstStep = false;
  CheckEnd();
}

void CustomersDurationObjectiveModule::OnOrderComplete(int, OrderCompleteReason reason) {
  // Any other completion reason leaves the count as it is.
  if (reason != OrderCompleteReason::FinishAllDishes && reason != OrderCompleteReason::Fail) return;
  _level->DurationObjectiveValue -= 1;
  // Observers are notified before the end is tested, so on the last customer they get the change
  // from 1 to 0 ahead of the end event.
  _level->SetChanged();
  CheckEnd();
}

void CustomersDurationObjectiveModule::OnDurationObjectiveValueAdd(int value) {
  // The end is not tested here; OnGameContinue does that with the raised count.
  _level->DurationObjectiveValue += value;
  _level->SetChanged();
}

void CustomersDurationObjectiveModule::OnGameContinue() {
  CheckEnd();
}

void CustomersDurationObjectiveModule::CheckEnd() {
  if (_level->DurationObjectiveValue > 0) return;
  // Meeting the target exactly wins: 10 of 10 gives Win, 9 of 10 gives FailMainGoal.
  _gameManager->FireGameEnd(_level->MainGoalValue() < _level->Info.MainGoalValue ? GameEndReason::FailMainGoal
                                                                                 : GameEndReason::Win);
}

}  // namespace game
