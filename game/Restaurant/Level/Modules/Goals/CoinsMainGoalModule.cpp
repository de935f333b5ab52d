/*
 * Feeds order prices into the main goal, with dish events used for sound only. BindLevel runs
 * before the subscriptions because the order handler writes through _level.
 */
#include "Restaurant/Level/Modules/Goals/CoinsMainGoalModule.h"

#include "Restaurant/Managers/GameManager.h"

namespace game {

void CoinsMainGoalModule::Initialize() {
  BindLevel();
  _gameManager->ORDER_COMPLETE.Add({this, &CoinsMainGoalModule::OnOrderComplete});
  _gameManager->DISH_COMPLETE.Add({this, &CoinsMainGoalModule::OnDishComplete});
}

void CoinsMainGoalModule::Dispose() {
  if (_gameManager == nullptr) return;
  _gameManager->ORDER_COMPLETE.Remove({this, &CoinsMainGoalModule::OnOrderComplete});
  _gameManager->DISH_COMPLETE.Remove({this, &CoinsMainGoalModule::OnDishComplete});
}

void CoinsMainGoalModule::OnDishComplete(int, int) {
  Play(SoundType::CoinsEarnA);
}

void CoinsMainGoalModule::OnOrderComplete(int orderIndex, OrderCompleteReason reason) {
  if (reason != OrderCompleteReason::FinishAllDishes || IsPaidAtTimeOut(orderIndex)) return;
  // A price of 40 with a factor of 2 adds 80. CheckGoal must follow this line, as it compares the
  // updated total.
  _level->AddMainGoalValue(_gameManager->CalculatePrice(orderIndex) * _level->CoinsFactor);
  CheckGoal();
  _level->SetChanged();
}

}  // namespace game
