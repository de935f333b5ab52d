/*
 * Ends the level on the first ITEM_RECYCLE event without looking at the item, which may be null.
 */
#include "Restaurant/Level/Modules/Goals/DontThrowAwaySecondaryGoal.h"

#include "Restaurant/Managers/GameManager.h"

namespace game {

void DontThrowAwaySecondaryGoal::CollectInjectFields(Inject& inject) const {
  IInjectable::CollectInjectFields(inject);
  inject.Fields(&DontThrowAwaySecondaryGoal::_gameManager);
}

void DontThrowAwaySecondaryGoal::Initialize() {
  _gameManager->ITEM_RECYCLE.Add({this, &DontThrowAwaySecondaryGoal::OnItemRecycle});
}

void DontThrowAwaySecondaryGoal::Dispose() {
  if (_gameManager != nullptr)
    _gameManager->ITEM_RECYCLE.Remove({this, &DontThrowAwaySecondaryGoal::OnItemRecycle});
}

void DontThrowAwaySecondaryGoal::OnItemRecycle(engine::GameObject*) {
  // Unsubscribing comes before the end event, so that handling it cannot lead back here; Dispose
  // leaves _gameManager set for the next line.
  Dispose();
  _gameManager->FireGameEnd(GameEndReason::FailSecondGoal);
}

}  // namespace game
