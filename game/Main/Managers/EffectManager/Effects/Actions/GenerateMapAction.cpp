/*
 * Raises the map manager's generate-map request and ends in the same call; with no manager
 * injected it just ends.
 */
#include "Main/Managers/EffectManager/Effects/Actions/GenerateMapAction.h"

#include "Main/Managers/MapManager/MapManager.h"

namespace game {

void GenerateMapAction::CollectInjectFields(Inject& inject) const {
  inject.Fields(&GenerateMapAction::_mapManager);
}

bool GenerateMapAction::Do() {
  if (_mapManager != nullptr) _mapManager->FireGenerateMap();
  return true;
}

}  // namespace game
