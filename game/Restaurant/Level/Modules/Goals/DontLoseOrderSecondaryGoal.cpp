/*
 * Waits on ORDER_COMPLETE for the first failed order that counts, then detaches and reports the
 * failed secondary goal.
 */
#include "Restaurant/Level/Modules/Goals/DontLoseOrderSecondaryGoal.h"

#include "Restaurant/Managers/GameManager.h"

namespace game {

void DontLoseOrderSecondaryGoal::CollectInjectFields(Inject& inject) const {
  IInjectable::CollectInjectFields(inject);
  inject.Fields(&DontLoseOrderSecondaryGoal::_gameManager);
}

void DontLoseOrderSecondaryGoal::Initialize() {
  _gameManager->ORDER_COMPLETE.Add({this, &DontLoseOrderSecondaryGoal::OnOrderComplete});
}

void DontLoseOrderSecondaryGoal::Dispose() {
  if (_gameManager != nullptr)
    _gameManager->ORDER_COMPLETE.Remove({this, &DontLoseOrderSecondaryGoal::OnOrderComplete});
}

void DontLoseOrderSecondaryGoal::OnOrderComplete(int, OrderCompleteReason reason) {
  // A failure that is let go here keeps the subscription, so the goal goes on listening.
  if (reason != OrderCompleteReason::Fail || _gameManager->Model().DurationObjectiveValue <= 0) return;
  // Detached before the end is fired, so a loss raised in response to it is not reported again.
  Dispose();
  _gameManager->FireGameEnd(GameEndReason::FailSecondGoal);
}

}  // namespace game
