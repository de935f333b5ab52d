/*
 * Writes the localised title into the view's label on Show.
 */
#include "Main/UI/Huds/SampleHudMediator.h"

namespace game {

void SampleHudMediator::Show() {
  if (SampleHudView* view = View()) view->SetLabel(_localizationManager->Get(kLocalizationTitle));
}

}  // namespace game
