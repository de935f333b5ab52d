/*
 * Ties the component classes of the lobby and the map to the names the component registry knows
 * them by. The string for MapDragHandler is the same one that its own PD_COMPONENT line uses, so
 * the two have to change together.
 */
#include "Main/Map/MapComponents.h"

#include "Main/Lobby/LobbyView.h"
#include "Main/Map/GlobalMapScrolling.h"
#include "Main/Map/LevelDots/LevelDotView.h"
#include "Main/Map/MapDragHandler.h"
#include "Main/Map/MapPointView.h"
#include "Main/Map/MapScrolling.h"
#include "Main/Map/MapView.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

void RegisterMapComponents() {
  engine::ComponentRegistry::Register<LobbyView>("LobbyView");
  engine::ComponentRegistry::Register<MapView>("MapView");
  engine::ComponentRegistry::Register<MapPointView>("MapPointView");
  engine::ComponentRegistry::Register<MapScrolling>("MapScrolling");
  engine::ComponentRegistry::Register<GlobalMapScrolling>("GlobalMapScrolling");
  engine::ComponentRegistry::Register<MapDragHandler>("MapDragHandler");
  engine::ComponentRegistry::Register<LevelDotView>("LevelDotView");
}

}  // namespace game
