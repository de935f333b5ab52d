/*
 * Reuses the base module's subscriptions through its virtual handlers, changing only which booster
 * starts the hand and adding the end of its time.
 */
#include "Restaurant/Level/Modules/Boosters/HelpingHandTemporaryModule.h"

#include "Main/Managers/BoosterManager/BoosterManager.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

void HelpingHandTemporaryModule::OnBoosterSelected(BoosterType booster) {
  if (booster == BoosterType::TemporaryHelpingHand) _isActivateHelpingHand = true;
}

void HelpingHandTemporaryModule::OnPOST_TICK() {
  // The base returns early when paused or inactive, but only from its own work; the expiry check
  // below still runs.
  HelpingHandModule::OnPOST_TICK();
  GameModel& model = _gameManager->Model();
  if (BoosterManager::IsUsed(BoosterType::TemporaryHelpingHand, model) &&
      _gameManager->TemporaryBoosterFinished() && !BoosterManager::IsUsed(BoosterType::HelpingHand, model)) {
    BoosterManager::UnuseBooster(BoosterType::TemporaryHelpingHand, model);
    _isActivateHelpingHand = false;
  }
}

}  // namespace game
