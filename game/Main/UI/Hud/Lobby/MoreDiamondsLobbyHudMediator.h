#pragma once
// The gems-for-a-rewarded-ad button: shown while the want-more-diamonds
// placement may be offered (asked without starting its cool-down), asked
// again at each window close until it is not; a tap takes the offer (the
// cool-down starts) and shows the ad. A watched ad of that placement, with
// the want-more-diamonds popup closed (that popup pays its own), shows
// Gems x the placement's reward in the rewards popup and records the cap.
//
// Injected: AdsManager, StorageManager, GameConfig (and the base's services).
#include "Main/UI/Hud/Lobby/BaseLobbyHudMediator.h"
#include "Main/UI/Hud/Lobby/MoreDiamondsLobbyHudView.h"

namespace game {

class AdsManager;
class GameConfig;
class StorageManager;

class MoreDiamondsLobbyHudMediator : public BaseLobbyHudMediator<MoreDiamondsLobbyHudView> {
 public:
  bool IsListeningToCloses() const { return _isListeningToCloses; }

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;

 private:
  std::string Placement() const;
  bool IsPlacementAvailable();
  void OnClick();
  void OnRewardedAdsWatched(std::string key);
  void OnWindowClosed(WindowPopUp window);
  void StopListeningToCloses();

  AdsManager* _adsManager = nullptr;
  StorageManager* _storageManager = nullptr;
  const GameConfig* _gameConfig = nullptr;
  bool _isShown = false;
  bool _isListeningToCloses = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::MoreDiamondsLobbyHudMediator, "Game.UI.MoreDiamondsLobbyHudMediator")
