/*
 * Connects the exit popup's view to the application. Show subscribes to the view's input and hands
 * it a model of localized texts, OnInputReceived turns a button into quitting or closing, and Hide
 * undoes what Show set up.
 */
#include "Main/UI/Popups/Exit/ExitPopupMediator.h"

#include <memory>
#include <string>

#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "engine/Runtime/Application.h"

namespace game {

void ExitPopupMediator::CollectInjectFields(Inject& inject) const {
  // The base adds its own services first; without this call they would be left out.
  BaseWindowMediator<ExitPopupView>::CollectInjectFields(inject);
  inject.Fields(&ExitPopupMediator::_localizationManager);
}

void ExitPopupMediator::Show() {
  ExitPopupView* view = View();
  if (view == nullptr) return;
  view->INPUT_RECEIVED.Add({this, &ExitPopupMediator::OnInputReceived});
  auto text = [this](const char* key) {
    // Without the localization service the key itself is shown, so the buttons still carry a
    // label.
    return _localizationManager != nullptr ? _localizationManager->Get(key) : std::string(key);
  };
  view->SetModel(std::make_shared<ExitPopupModel>(text(kLocalizationTitle), text(kLocalizationDescription),
                                                  text(kLocalizationYes), text(kLocalizationNo)));
}

void ExitPopupMediator::Hide() {
  ExitPopupView* view = View();
  if (view == nullptr) return;
  // Must name the same object and method pair that Show added.
  view->INPUT_RECEIVED.Remove({this, &ExitPopupMediator::OnInputReceived});
  view->SetModel(nullptr);
}

void ExitPopupMediator::OnInputReceived(ExitInput input, const std::any&) {
  switch (input) {
    case ExitInput::YesInput:
      engine::Application::Quit();
      break;
    case ExitInput::NoInput:
      CloseThis();
      break;
  }
}

}  // namespace game
