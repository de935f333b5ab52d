#pragma once
// The map's chest openings, as the map service raises them. The map service
// derives from it (so its OPEN_CHEST is this field) and is installed under
// this type too, for listeners that need nothing else of the map:
//
//   context->InstallByType<MapChestEvents>(mapManager);
//   _mapChestEvents->OPEN_CHEST.Add(Callback<int, int, bool>(this, &DDALobbyModule::OnOpenChest));
#include "Main/Core/Event.h"

namespace game {

class MapChestEvents {
 public:
  virtual ~MapChestEvents() = default;

  // (restaurantIndex, groupIndex, isLastInGroup): the player opened a chest on the map.
  Event<int, int, bool> OPEN_CHEST;

  void FireOpenChest(int restaurantIndex, int groupIndex, bool isLastInGroup) {
    OPEN_CHEST.Invoke(restaurantIndex, groupIndex, isLastInGroup);
  }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::MapChestEvents, "Game.Managers.MapChestEvents")
