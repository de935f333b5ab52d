/*
 * Listens to the map's chest event between Initialize and Dispose and answers it with a rating
 * reset, whichever chest was opened; without a map manager or a rating manager nothing happens.
 */
#include "Main/Lobby/Modules/DDALobbyModule.h"

#include "Main/Core/Callback.h"

namespace game {

void DDALobbyModule::Initialize() {
  if (_mapManager != nullptr) _mapManager->OPEN_CHEST.Add({this, &DDALobbyModule::OnOpenChest});
}

void DDALobbyModule::Dispose() {
  if (_mapManager != nullptr) _mapManager->OPEN_CHEST.Remove({this, &DDALobbyModule::OnOpenChest});
}

void DDALobbyModule::OnOpenChest(int restaurantIndex, int groupIndex, bool isLastInGroup) {
  (void)restaurantIndex;
  (void)groupIndex;
  (void)isLastInGroup;
  if (_ddaManager != nullptr) _ddaManager->ResetRating();
}

}  // namespace game
