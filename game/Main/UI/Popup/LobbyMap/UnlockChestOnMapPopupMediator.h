#pragma once
// The chest popup: a tap on a chest whose keys are not all collected (or a
// go-to-next-map button before the chest leading off the map is full). It
// shows the keys of the next chest and the gems in it; its find button
// points the map at the level to play next towards the chest and closes the
// popup. With no such level the button only closes it.
#include <any>

#include "Main/Core/Inject.h"
#include "Main/UI/Popup/LobbyMap/UnlockChestOnMapPopupView.h"
#include "Main/UI/Windows/BaseWindowMediator.h"

namespace game {

class LocalizationManager;
class MapManager;
class StorageManager;

class UnlockChestOnMapPopupMediator : public BaseWindowMediator<UnlockChestOnMapPopupView> {
 public:
  static constexpr const char* kLocalizationTitle = "unlock_ches_title";
  static constexpr const char* kLocalizationFind = "unlock_ches_find";
  static constexpr const char* kPatternKeys = "{0} / {1}";

  // The level index to play next towards the chest, or -1 (no map service,
  // or no level left to point at).
  static int FindKeyIndex(const MapManager* mapManager);

 protected:
  // The base's services, LocalizationManager, MapManager, StorageManager.
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;

 private:
  void OnInputReceived(UnlockChestOnMapInput input, const std::any& arg);

  LocalizationManager* _localizationManager = nullptr;
  MapManager* _mapManager = nullptr;
  StorageManager* _storageManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::UnlockChestOnMapPopupMediator, "Game.UI.UnlockChestOnMapPopupMediator")
