#pragma once
// While the lobby runs, every chest the player opens on the map resets the
// difficulty rating.
//
// Injected: MapManager, DDAManager.
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Main/Managers/DDA/DDAManager.h"
#include "Main/Managers/MapManager/MapManager.h"

namespace game {

class DDALobbyModule : public Module<> {
 public:
  void Initialize() override;
  void Dispose() override;

 protected:
  PD_INJECT(IInjectable, &DDALobbyModule::_mapManager, &DDALobbyModule::_ddaManager)

 private:
  void OnOpenChest(int restaurantIndex, int groupIndex, bool isLastInGroup);

  MapManager* _mapManager = nullptr;
  DDAManager* _ddaManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DDALobbyModule, "Game.Lobby.DDALobbyModule")
