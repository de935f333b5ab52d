/*
 * Puts the localized label on the cover window's play button and closes the window when the view
 * reports Play. Show adds the input handler and Hide removes the same one, so the two must stay
 * paired.
 */
#include "Main/UI/Cover/CoverWindowMediator.h"

#include <string>

#include "Main/Managers/LocalizationManager/LocalizationManager.h"

namespace game {

void CoverWindowMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<CoverWindowView>::CollectInjectFields(inject);
  inject.Fields(&CoverWindowMediator::_localizationManager);
}

void CoverWindowMediator::Show() {
  CoverWindowView* view = View();
  if (view == nullptr) return;
  view->INPUT_RECEIVED.Add({this, &CoverWindowMediator::OnInputReceived});
  // Without the localization service the label shows the key itself, "play".
  view->SetPlayLabel(_localizationManager != nullptr ? _localizationManager->Get(kLocalizationPlay)
                                                     : std::string(kLocalizationPlay));
}

void CoverWindowMediator::Hide() {
  if (CoverWindowView* view = View())
    view->INPUT_RECEIVED.Remove({this, &CoverWindowMediator::OnInputReceived});
}

void CoverWindowMediator::OnInputReceived(CoverWindowInput input, const std::any&) {
  // The login and settings inputs have no effect here.
  if (input == CoverWindowInput::Play) CloseThis();
}

}  // namespace game
