/*
 * Runs the game-end popup: Show gives the view a model of four texts and subscribes to its input,
 * and Hide clears the model and unsubscribes. The one input, Continue, takes the same path as the
 * close button.
 */
#include "Main/UI/Popup/LobbyMap/GameEndPopupMediator.h"

#include <memory>
#include <string>

#include "Main/Managers/LocalizationManager/LocalizationManager.h"

namespace game {

void GameEndPopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<GameEndPopupView>::CollectInjectFields(inject);
  inject.Fields(&GameEndPopupMediator::_localizationManager);
}

void GameEndPopupMediator::Show() {
  GameEndPopupView* view = View();
  if (view == nullptr) return;
  auto model = std::make_shared<GameEndPopupModel>();
  // Falls back to the raw key when there is no localization service.
  auto text = [this](const char* key) {
    return _localizationManager != nullptr ? _localizationManager->Get(key) : std::string(key);
  };
  model->LocalizationTitle = text(kLocalizationTitle);
  model->LocalizationTopDescription = text(kLocalizationTopDescription);
  model->LocalizationContinue = text(kLocalizationContinue);
  model->LocalizationBottomDescription = text(kLocalizationBottomDescription);
  view->SetModel(model);
  view->INPUT_RECEIVED.Add({this, &GameEndPopupMediator::OnInputReceived});
}

void GameEndPopupMediator::Hide() {
  GameEndPopupView* view = View();
  if (view == nullptr) return;
  view->SetModel(nullptr);
  // Must name the same object and method as the Add in Show for the handler to be found.
  view->INPUT_RECEIVED.Remove({this, &GameEndPopupMediator::OnInputReceived});
}

void GameEndPopupMediator::OnInputReceived(GameEndInput input, const std::any&) {
  if (input == GameEndInput::Continue) OnCLOSE_CLICKED();
}

}  // namespace game
