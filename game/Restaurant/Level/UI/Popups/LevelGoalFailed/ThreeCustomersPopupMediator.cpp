#include "Restaurant/Level/UI/Popups/LevelGoalFailed/ThreeCustomersPopupMediator.h"

#include "Restaurant/Managers/GameManager.h"
#include "Restaurant/States/RestaurantGamePlayState.h"

namespace game {

void ThreeCustomersPopupMediator::ApplyContinue(GameManager& gameManager) {
  gameManager.Model().MaxClients += RestaurantGamePlayState::kAdditionalCustomers;
  gameManager.FireSelectBooster(BoosterType::ThreeCustomer);
}

}  // namespace game
