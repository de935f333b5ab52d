/*
 * Registers the presentation components, then the start behaviour under the name by which the
 * template loader finds it.
 */
#include "Main/Start/StartComponents.h"

#include "Main/Start/GameStartBehaviour.h"
#include "Main/UI/PresentationComponents.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

void RegisterStartComponents() {
  RegisterPresentationComponents();
  engine::ComponentRegistry::Register<GameStartBehaviour>("GameStartBehaviour");
}

}  // namespace game
