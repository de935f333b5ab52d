/*
 * Registers the injected fields of a level's module host after those of its base.
 */
#include "Restaurant/States/CoreModule.h"

#include "Main/UI/GameView.h"

namespace game {

void CoreModule::CollectInjectFields(Inject& inject) const {
  IInjectable::CollectInjectFields(inject);
  inject.Fields(&CoreModule::_injector, &CoreModule::_gameView);
}

}  // namespace game
