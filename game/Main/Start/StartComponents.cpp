#include "Main/Start/StartComponents.h"

#include "Main/Map/MapComponents.h"
#include "Main/Start/GameStartBehaviour.h"
#include "Main/UI/PresentationComponents.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

void RegisterStartComponents() {
  RegisterPresentationComponents();
  RegisterMapComponents();
  engine::ComponentRegistry::Register<GameStartBehaviour>("GameStartBehaviour");
}

}  // namespace game
