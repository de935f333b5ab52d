/*
 * Takes progress from DISH_COMPLETE alone, so a dish still counts when its order is lost later.
 * BindLevel comes first because the handler writes through _level.
 */
#include "Restaurant/Level/Modules/Goals/DishesMainGoalModule.h"

#include "Restaurant/Managers/GameManager.h"

namespace game {

void DishesMainGoalModule::Initialize() {
  BindLevel();
  _gameManager->DISH_COMPLETE.Add({this, &DishesMainGoalModule::OnDishComplete});
}

void DishesMainGoalModule::Dispose() {
  if (_gameManager != nullptr)
    _gameManager->DISH_COMPLETE.Remove({this, &DishesMainGoalModule::OnDishComplete});
}

void DishesMainGoalModule::OnDishComplete(int, int) {
  _level->AddMainGoalValue(1);
  Play(SoundType::DishEarnA);
  CheckGoal();
  _level->SetChanged();
}

}  // namespace game
