/*
 * Runs the level on a clock: FIXED_TICK lowers _gameEndTime, and the level model gets it as whole
 * seconds. When those reach 0, CheckEnd settles open orders on coin levels, sets _isEnded and
 * schedules GameEnd, which detaches from the tick and fires the result. Added time or a Continue
 * decision attaches the tick again and clears _isEnded.
 */
#include "Restaurant/Level/Modules/Goals/TimerDurationObjectiveModule.h"

#include <algorithm>
#include <cmath>

#include "Main/Core/Timer.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Restaurant/Level/Order/OrderView.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/Transform.h"

namespace game {

namespace {

int SecondsShown(float seconds) {
  // Rounding up keeps 0 for a clock that has really run out: 0.2 shows 1.
  return static_cast<int>(std::ceil(seconds));
}

}  // namespace

void TimerDurationObjectiveModule::CollectInjectFields(Inject& inject) const {
  IInjectable::CollectInjectFields(inject);
  inject.Fields(&TimerDurationObjectiveModule::_timer, &TimerDurationObjectiveModule::_gameManager,
                &TimerDurationObjectiveModule::_audioManager, &TimerDurationObjectiveModule::_effectManager);
}

void TimerDurationObjectiveModule::Initialize() {
  _level = &_gameManager->Model();
  _timerDelayer = std::make_unique<TimerDelayer>();
  _gameEndTime = static_cast<float>(_level->Info.DurationObjectiveValue);
  const float total = _gameEndTime + _level->AdditionalObjectiveTime();
  // Extra time slows the clock instead of raising the number shown: 60 with 20 extra gives 60 / 80
  // = 0.75, so the 60 shown last 80 seconds. A total of 0 is replaced by 1 to avoid dividing by
  // zero.
  _gameTimeCoef = _gameEndTime / (total == 0 ? 1.0f : total);
  _level->DurationObjectiveValue = SecondsShown(_gameEndTime);
  _timer->FIXED_TICK.Add({this, &TimerDurationObjectiveModule::OnFixedTick});
  _gameManager->DURATION_OBJECTIVE_VALUE_ADD.Add(
      {this, &TimerDurationObjectiveModule::OnDurationObjectiveValueAdd});
  _gameManager->GAME_CONTINUE.Add({this, &TimerDurationObjectiveModule::OnGameContinue});
  _gameManager->GAME_END_DECISION.Add({this, &TimerDurationObjectiveModule::OnGameEndDecision});
  // A level configured with 0 starts its delayed end right away, as OnFixedTick tests the end only
  // when the shown second changes.
  CheckEnd();
}

void TimerDurationObjectiveModule::Dispose() {
  if (_timerDelayer) _timerDelayer->Dispose();
  if (_timer != nullptr) _timer->FIXED_TICK.Remove({this, &TimerDurationObjectiveModule::OnFixedTick});
  if (_gameManager == nullptr) return;
  _gameManager->DURATION_OBJECTIVE_VALUE_ADD.Remove(
      {this, &TimerDurationObjectiveModule::OnDurationObjectiveValueAdd});
  _gameManager->GAME_CONTINUE.Remove({this, &TimerDurationObjectiveModule::OnGameContinue});
  _gameManager->GAME_END_DECISION.Remove({this, &TimerDurationObjectiveModule::OnGameEndDecision});
}

void TimerDurationObjectiveModule::OnFixedTick() {
  // The delayed end runs also while the level is paused.
  _timerDelayer->Tick();
  if (_isEnded || _gameManager->IsPaused()) return;
  // Held at 0, so the last step cannot take the clock below it.
  _gameEndTime = std::max(_gameEndTime - engine::Time::FixedDeltaTime() * _gameTimeCoef, 0.0f);
  const int shown = SecondsShown(_gameEndTime);
  // Observers are told, and the end tested, once per shown second: 59.9 and 59.1 both show 60 and
  // stop here.
  if (shown == _level->DurationObjectiveValue) return;
  _level->DurationObjectiveValue = shown;
  _level->SetChanged();
  CheckEnd();
}

void TimerDurationObjectiveModule::CheckEnd() {
  if (_level->DurationObjectiveValue > 0) return;
  if (_level->Info.MainGoal == MainGoalType::Coins) PayOpenOrders();
  if (_audioManager != nullptr) _audioManager->Stop(SoundType::TimerCountdown10);
  // The delay advances through the Tick call in OnFixedTick, so the FIXED_TICK subscription has to
  // stay until GameEnd runs.
  _timerDelayer->DelayAction(kGameEndDelay, [this] { GameEnd(); });
  _isEnded = true;
}

void TimerDurationObjectiveModule::PayOpenOrders() {
  for (int seat : _gameManager->Orders().Seats()) {
    const OrderController* order = _gameManager->Orders().Find(seat);
    // The mark stays on the order, so it is not paid again if the clock runs out a second time
    // after a continue.
    if (order == nullptr || order->Model().IsPaidAtTimeOut) continue;
    order->Model().IsPaidAtTimeOut = true;
    const int coins = _gameManager->CalculatePriceWithoutDDA(seat) * _level->CoinsFactor;
    _level->AddMainGoalValue(coins);
    _level->AddCoins(coins);
    const auto& served = order->Model().CompletedDishes;
    // Served dishes decide only whether the coin effect shows; the payment above does not depend
    // on this test.
    const bool anyServed = std::find(served.begin(), served.end(), true) != served.end();
    auto* view = dynamic_cast<OrderView*>(order->View());
    if (anyServed && view != nullptr && _effectManager != nullptr)
      _effectManager->FireCoinsDropOnOrder({view->GetTransform()->Position()});
  }
}

void TimerDurationObjectiveModule::GameEnd() {
  _timer->FIXED_TICK.Remove({this, &TimerDurationObjectiveModule::OnFixedTick});
  // Compared after the delay, so coins from PayOpenOrders count and can still turn a failed goal
  // into a win.
  _gameManager->FireGameEnd(_level->MainGoalValue() < _level->Info.MainGoalValue ? GameEndReason::FailMainGoal
                                                                                 : GameEndReason::Win);
}

void TimerDurationObjectiveModule::SubscribeFixedTick() {
  // Removing first keeps the handler attached once, whether or not GameEnd has already detached
  // it.
  _timer->FIXED_TICK.Remove({this, &TimerDurationObjectiveModule::OnFixedTick});
  _timer->FIXED_TICK.Add({this, &TimerDurationObjectiveModule::OnFixedTick});
}

void TimerDurationObjectiveModule::OnDurationObjectiveValueAdd(int value) {
  _isEnded = false;
  SubscribeFixedTick();
  // The rate from Initialize stays in force: 30 added at 0.75 last 40 seconds.
  _gameEndTime += static_cast<float>(value);
  _level->DurationObjectiveValue = SecondsShown(_gameEndTime);
  _level->SetChanged();
}

void TimerDurationObjectiveModule::OnGameEndDecision(GameEndDecision decision) {
  // With any other decision the clock stays stopped.
  if (decision != GameEndDecision::Continue) return;
  SubscribeFixedTick();
  _isEnded = false;
}

void TimerDurationObjectiveModule::OnGameContinue() {
  // If no time was added the value is still 0 and the delayed end starts anew; otherwise this does
  // nothing.
  CheckEnd();
}

}  // namespace game
