#include "Restaurant/Level/UI/Popups/LevelGoalFailed/SecondChancePopupMediator.h"

#include "Restaurant/Managers/GameManager.h"

namespace game {

void SecondChancePopupMediator::ApplyContinue(GameManager& gameManager) {
  gameManager.FireGameEndDecision(GameEndDecision::Continue);
  gameManager.FireSelectBooster(BoosterType::SecondChance);
}

}  // namespace game
