/*
 * Raises the level's customer limit and then selects the booster. The limit is changed first, so
 * whoever handles the selection already reads the new MaxClients.
 */
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/ThreeCustomersPopupMediator.h"

#include <algorithm>

#include "Main/Config/GameConfig.h"
#include "Restaurant/Managers/GameManager.h"
#include "Restaurant/States/RestaurantGamePlayState.h"

namespace game {

void ThreeCustomersPopupMediator::CreateModel(LevelGoalFailedPopupModel& model) {
  model.BoosterType = BoosterType::ThreeCustomer;
  model.FailedType = FailedType::GoalNotReached;
}

void ThreeCustomersPopupMediator::ApplyBooster(GameManager& gameManager) {
  gameManager.Model().MaxClients += RestaurantGamePlayState::kAdditionalCustomers;
  gameManager.FireSelectBooster(BoosterType::ThreeCustomer);
}

void ThreeCustomersPopupMediator::ApplyADSBooster(GameManager& gameManager) {
  const int reward = _gameConfig != nullptr ? _gameConfig->GoalFailedCustomersInfo().Reward : 0;
  // At least one customer is added: a missing config or a reward of 0 gives 1, a reward of 2 gives
  // 2.
  gameManager.Model().MaxClients += std::max(1, reward);
  gameManager.FireSelectBooster(BoosterType::OneCustomer);
}

}  // namespace game
