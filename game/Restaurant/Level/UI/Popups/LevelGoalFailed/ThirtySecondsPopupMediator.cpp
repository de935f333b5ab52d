#include "Restaurant/Level/UI/Popups/LevelGoalFailed/ThirtySecondsPopupMediator.h"

#include "Restaurant/Managers/GameManager.h"

namespace game {

void ThirtySecondsPopupMediator::ApplyContinue(GameManager& gameManager) {
  gameManager.FireSelectBooster(BoosterType::ThirtySeconds);
}

}  // namespace game
