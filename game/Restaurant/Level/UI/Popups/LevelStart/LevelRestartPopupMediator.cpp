/*
 * Adds a level's own way out to the shared start popup: the base class builds the model and
 * handles common input, and this class turns the player's answer into one decision fired at the
 * level's GameManager. Showing and hiding run the base step first, then swap the hint layer and
 * the close handler as a pair. Boosters are written to the level before the decision goes out.
 */
#include "Restaurant/Level/UI/Popups/LevelStart/LevelRestartPopupMediator.h"

#include "Main/Core/Context.h"
#include "Main/Managers/AudioManager/VibrationManager.h"
#include "Main/Managers/BoosterManager/BoosterManager.h"
#include "Main/Managers/LivesManager/LivesManager.h"
#include "Main/UI/GameView.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

void LevelRestartPopupMediator::CollectInjectFields(Inject& inject) const {
  LevelStartPopupMediator<LevelStartPopupView>::CollectInjectFields(inject);
  inject.Fields(&LevelRestartPopupMediator::_context, &LevelRestartPopupMediator::_gameView);
}

GameManager* LevelRestartPopupMediator::Level() const {
  // Looked up on each call, not cached, and null when no context or no GameManager is registered;
  // both callers then stop before changing anything.
  return _context != nullptr && _context->Contains<GameManager>() ? _context->Get<GameManager>() : nullptr;
}

void LevelRestartPopupMediator::Show() {
  LevelStartPopupMediator<LevelStartPopupView>::Show();
  if (_gameView != nullptr) _gameView->SetTutorialHintLayer(_gameView->TutorialHintLobbyLayer());
  // Remembered so that Hide removes the handler from the view it was added to, and only if that
  // view is still the current one.
  _closeView = View();
  if (_closeView != nullptr) _closeView->CLOSE_CLICKED.Add({this, &LevelRestartPopupMediator::ViewOnCLOSE_CLICKED});
}

void LevelRestartPopupMediator::Hide() {
  LevelStartPopupMediator<LevelStartPopupView>::Hide();
  if (_gameView != nullptr) _gameView->SetTutorialHintLayer(_gameView->TutorialHintRestaurantLayer());
  if (_closeView != nullptr && _closeView == View())
    _closeView->CLOSE_CLICKED.Remove({this, &LevelRestartPopupMediator::ViewOnCLOSE_CLICKED});
  _closeView = nullptr;
}

void LevelRestartPopupMediator::ViewOnCLOSE_CLICKED() {
  VibrationManager::Vibrate(VibrationType::Pop);
  GameManager* level = Level();
  if (level == nullptr) return;
  level->Model().SetUsedBoosters(BoosterType::None);
  level->FireGameEndDecision(GameEndDecision::GoToLobbyFailed);
}

void LevelRestartPopupMediator::OnInputReceived(LevelStartInput input, const std::any& argument) {
  LevelStartPopupMediator<LevelStartPopupView>::OnInputReceived(input, argument);
  if (input != LevelStartInput::RestartLevel) return;
  GameManager* level = Level();
  // Checked before any spending, so without a level or a model the tap costs neither boosters nor
  // a life.
  if (level == nullptr || _model == nullptr) return;
  level->Model().SetUsedBoosters(_model->UsedBoosters());
  // The level now holds the same choice as the popup.
  if (_boosterManager != nullptr) _boosterManager->SpendBoosters(*_model);
  if (_livesManager != nullptr) _livesManager->Spend();  // the restart goes ahead whatever it answers
  level->FireGameEndDecision(GameEndDecision::Restart);
}

void LevelRestartPopupMediator::ClickBoosters(const std::any& argument) {
  LevelStartPopupMediator<LevelStartPopupView>::ClickBoosters(argument);
}

}  // namespace game
