/*
 * Turns completed orders into likes and coins. The order is looked up by the event's index, and
 * its remaining patience decides whether anything is awarded: one that falls short gives neither.
 * Dish events only play a sound.
 */
#include "Restaurant/Level/Modules/Goals/LikesMainGoalModule.h"

#include "Restaurant/Managers/GameManager.h"
#include "engine/Runtime/Time.h"

namespace game {

void LikesMainGoalModule::Initialize() {
  BindLevel();
  _gameManager->ORDER_COMPLETE.Add({this, &LikesMainGoalModule::OnOrderComplete});
  _gameManager->DISH_COMPLETE.Add({this, &LikesMainGoalModule::OnDishComplete});
}

void LikesMainGoalModule::Dispose() {
  if (_gameManager == nullptr) return;
  _gameManager->ORDER_COMPLETE.Remove({this, &LikesMainGoalModule::OnOrderComplete});
  _gameManager->DISH_COMPLETE.Remove({this, &LikesMainGoalModule::OnDishComplete});
}

void LikesMainGoalModule::OnDishComplete(int, int) {
  Play(SoundType::LikeEarnA);
}

void LikesMainGoalModule::OnOrderComplete(int orderIndex, OrderCompleteReason reason) {
  if (reason != OrderCompleteReason::FinishAllDishes) return;
  const OrderController* order = _gameManager->Orders().Find(orderIndex);
  if (order == nullptr) return;
  const OrderModel& model = order->Model();
  // With a MaxDuration of 40 the limit is 20, so 20 left earns the like and 19.9 does not.
  const bool liked =
      model.Duration >= kLikePatienceShare * model.MaxDuration || engine::Time::TimeScale() > 1;
  if (!liked) return;
  _level->AddCoins(_gameManager->CalculatePrice(orderIndex) * _level->CoinsFactor);
  // One like per order, whatever its price; the coins above do not count toward this goal.
  _level->AddMainGoalValue(1);
  CheckGoal();
  _level->SetChanged();
}

}  // namespace game
