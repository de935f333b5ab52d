/*
 * Runs the chest popup: Show reads the current chest, formats its key and gem counts and passes
 * them to the view, and the find input points the map at the next level. The counts are taken once
 * in Show and are not refreshed while the popup stays open.
 */
#include "Main/UI/Popup/LobbyMap/UnlockChestOnMapPopupMediator.h"

#include <memory>
#include <string>

#include "Main/Config/LevelInfo.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/MapManager/MapManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"

namespace game {

// Static so that the find-job popup can share the same choice of level.
int UnlockChestOnMapPopupMediator::FindKeyIndex(const MapManager* mapManager) {
  if (mapManager == nullptr) return -1;
  // The call needs this variable, but its value is not used here.
  bool isFinishGroup = false;
  return mapManager->FindCurrentPurpleMapIndex(isFinishGroup);
}

void UnlockChestOnMapPopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<UnlockChestOnMapPopupView>::CollectInjectFields(inject);
  inject.Fields(&UnlockChestOnMapPopupMediator::_localizationManager, &UnlockChestOnMapPopupMediator::_mapManager,
                &UnlockChestOnMapPopupMediator::_storageManager);
}

void UnlockChestOnMapPopupMediator::Show() {
  UnlockChestOnMapPopupView* view = View();
  if (view == nullptr) return;
  auto model = std::make_shared<UnlockChestOnMapModel>();
  auto text = [this](const char* key) {
    return _localizationManager != nullptr ? _localizationManager->Get(key) : std::string(key);
  };
  model->LocalizationTitle = text(kLocalizationTitle);
  model->LocalizationFind = text(kLocalizationFind);
  if (_mapManager != nullptr) {
    const LevelInfo& chest = _mapManager->CurrentChestLevelInfo();
    // Without a storage service the chest shows 0 keys collected.
    const int collected = _storageManager != nullptr ? _storageManager->GetKeysCountForChest(chest.ChestNumber) : 0;
    const int needed = _mapManager->GetCountKeys(chest.ChestNumber);
    std::string keys = kPatternKeys;
    // Each placeholder is three characters long. With 1 collected and 2 needed, "{0} / {1}"
    // becomes "1 / {1}" and then "1 / 2". Both must be in kPatternKeys, as replace throws when
    // find fails.
    keys.replace(keys.find("{0}"), 3, std::to_string(collected));
    keys.replace(keys.find("{1}"), 3, std::to_string(needed));
    model->CountKeys = keys;
    model->CountGems = std::to_string(chest.CountGemsUnlocksChest);
  }
  view->SetModel(model);
  view->INPUT_RECEIVED.Add({this, &UnlockChestOnMapPopupMediator::OnInputReceived});
}

void UnlockChestOnMapPopupMediator::Hide() {
  UnlockChestOnMapPopupView* view = View();
  if (view == nullptr) return;
  view->SetModel(nullptr);
  view->INPUT_RECEIVED.Remove({this, &UnlockChestOnMapPopupMediator::OnInputReceived});
}

void UnlockChestOnMapPopupMediator::OnInputReceived(UnlockChestOnMapInput input, const std::any&) {
  if (input != UnlockChestOnMapInput::FindInput) return;
  // The map moves to the level first (its step is queued), then the popup goes.
  const int index = FindKeyIndex(_mapManager);
  if (index >= 0) _mapManager->FireFindKeyToUnlockChest(index);
  CloseThis();
}

}  // namespace game
