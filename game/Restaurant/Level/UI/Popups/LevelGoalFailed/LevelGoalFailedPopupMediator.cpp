/*
 * Holds the running level's GameManager from Show to Hide and turns the player's answer into one
 * call on it. Continuing applies the offer before closing; declining closes first and then fires
 * Fail. Without a level, continuing does nothing, while declining still closes the popup.
 */
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/LevelGoalFailedPopupMediator.h"

#include "Main/Core/Context.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

void LevelGoalFailedPopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<LevelGoalFailedPopupView>::CollectInjectFields(inject);
  inject.Fields(&LevelGoalFailedPopupMediator::_context);
}

void LevelGoalFailedPopupMediator::Show() {
  _gameManager =
      _context != nullptr && _context->Contains<GameManager>() ? _context->GetShared<GameManager>() : nullptr;
  if (LevelGoalFailedPopupView* view = View())
    view->INPUT_RECEIVED.Add({this, &LevelGoalFailedPopupMediator::OnInput});
}

void LevelGoalFailedPopupMediator::Hide() {
  if (LevelGoalFailedPopupView* view = View())
    view->INPUT_RECEIVED.Remove({this, &LevelGoalFailedPopupMediator::OnInput});
  _gameManager.reset();
}

void LevelGoalFailedPopupMediator::OnInput(LevelGoalFailedInput input, const std::any&) {
  if (input == LevelGoalFailedInput::Continue) Continue();
}

void LevelGoalFailedPopupMediator::Continue() {
  // The local pointer keeps the level alive through both calls, since closing can run Hide, which
  // resets the member.
  const std::shared_ptr<GameManager> keep = _gameManager;
  if (!keep) return;
  ApplyContinue(*keep);
  CloseThis();
}

void LevelGoalFailedPopupMediator::Decline() {
  // Copied before CloseThis: the decision is fired after closing, when Hide may have cleared
  // _gameManager.
  const std::shared_ptr<GameManager> keep = _gameManager;
  CloseThis();
  if (keep) keep->FireGameEndDecision(GameEndDecision::Fail);
}

}  // namespace game
