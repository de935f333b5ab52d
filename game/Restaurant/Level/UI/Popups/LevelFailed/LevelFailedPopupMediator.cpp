#include "Restaurant/Level/UI/Popups/LevelFailed/LevelFailedPopupMediator.h"

#include "Main/Core/Context.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

void LevelFailedPopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<LevelFailedPopupView>::CollectInjectFields(inject);
  inject.Fields(&LevelFailedPopupMediator::_context);
}

void LevelFailedPopupMediator::Show() {
  _gameManager =
      _context != nullptr && _context->Contains<GameManager>() ? _context->GetShared<GameManager>() : nullptr;
  if (LevelFailedPopupView* view = View())
    view->INPUT_RECEIVED.Add({this, &LevelFailedPopupMediator::OnInput});
}

void LevelFailedPopupMediator::Hide() {
  if (LevelFailedPopupView* view = View())
    view->INPUT_RECEIVED.Remove({this, &LevelFailedPopupMediator::OnInput});
  _gameManager.reset();
}

void LevelFailedPopupMediator::OnInput(LevelFailedInput input, const std::any&) {
  if (input == LevelFailedInput::Retry) Answer(GameEndDecision::ShowRestart);
}

void LevelFailedPopupMediator::OnCLOSE_CLICKED() {
  Answer(GameEndDecision::GoToLobbyFailed);
}

void LevelFailedPopupMediator::Answer(GameEndDecision decision) {
  const std::shared_ptr<GameManager> keep = _gameManager;
  if (keep) keep->FireGameEndDecision(decision);
}

}  // namespace game
