/*
 * Runs the lobby button that offers gems for a rewarded ad, asking the ads manager whether to show
 * it and whether a tap may go ahead. Show subscribes to watched ads, popup closes and clicks, and
 * Hide undoes this. The availability check, the tap and the reward check all take their key from
 * Placement, so they mean the same offer. The close listener has its own flag because it can end
 * before Hide.
 */
#include "Main/UI/Hud/Lobby/MoreDiamondsLobbyHudMediator.h"

#include <memory>
#include <string>

#include "Main/Config/GameConfig.h"
#include "Main/Core/Entity.h"
#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"

namespace game {

void MoreDiamondsLobbyHudMediator::CollectInjectFields(Inject& inject) const {
  BaseLobbyHudMediator::CollectInjectFields(inject);
  inject.Fields(&MoreDiamondsLobbyHudMediator::_adsManager, &MoreDiamondsLobbyHudMediator::_storageManager,
                &MoreDiamondsLobbyHudMediator::_gameConfig);
}

// An absent config or an empty configured name falls back to AdsManager::kMoreDiamonds.
std::string MoreDiamondsLobbyHudMediator::Placement() const {
  const std::string name = _gameConfig != nullptr ? _gameConfig->WantMoreDiamondsInfo().Name : std::string();
  return name.empty() ? std::string(AdsManager::kMoreDiamonds) : name;
}

bool MoreDiamondsLobbyHudMediator::IsPlacementAvailable() {
  return _adsManager->PeekAdsAvailable(Placement());
}

void MoreDiamondsLobbyHudMediator::Show() {
  BaseLobbyHudMediator::Show();
  MoreDiamondsLobbyHudView* view = View();
  if (view == nullptr || _adsManager == nullptr) return;
  // Set only after the guard above, so Hide removes handlers only if Show got as far as adding
  // them.
  _isShown = true;
  SetVisible(IsPlacementAvailable());
  _adsManager->REWARDED_ADS_WATCHED.Add({this, &MoreDiamondsLobbyHudMediator::OnRewardedAdsWatched});
  _windowManager->WINDOW_POPUP_CLOSE.Add({this, &MoreDiamondsLobbyHudMediator::OnWindowClosed});
  _isListeningToCloses = true;
  view->CLICK.Add({this, &MoreDiamondsLobbyHudMediator::OnClick});
}

void MoreDiamondsLobbyHudMediator::Hide() {
  BaseLobbyHudMediator::Hide();
  if (!_isShown) return;
  _isShown = false;
  _adsManager->REWARDED_ADS_WATCHED.Remove({this, &MoreDiamondsLobbyHudMediator::OnRewardedAdsWatched});
  StopListeningToCloses();
  if (MoreDiamondsLobbyHudView* view = View()) view->CLICK.Remove({this, &MoreDiamondsLobbyHudMediator::OnClick});
}

void MoreDiamondsLobbyHudMediator::OnClick() {
  const std::string placement = Placement();
  // The button may be showing on an older answer, so the offer is tested again here and the button
  // hidden if it has gone.
  if (!_adsManager->IsAdsAvailable(placement)) {
    SetVisible(false);
    return;
  }
  _adsManager->TryToShowRewarded(placement);
}

void MoreDiamondsLobbyHudMediator::OnRewardedAdsWatched(std::string key) {
  const std::string placement = Placement();
  if (key != placement || _windowManager->IsOpen(WindowPopUp::WantMoreDiamondsPopup)) return;
  const int reward = _gameConfig != nullptr ? _gameConfig->WantMoreDiamondsInfo().Reward : 0;
  _storageManager->ShowEntities({std::make_shared<Entity>(EntityType::Gems, reward)}, nullptr, false);
  _adsManager->SetCap(AdsManager::kMoreDiamonds);
}

void MoreDiamondsLobbyHudMediator::OnWindowClosed(WindowPopUp) {
  const bool isAvailable = IsPlacementAvailable();
  SetVisible(isAvailable);
  // After this, closing a popup no longer retests the offer until the next Show subscribes again.
  if (!isAvailable) StopListeningToCloses();
}

// The flag makes a second call harmless, as when Hide follows an OnWindowClosed that already
// unsubscribed.
void MoreDiamondsLobbyHudMediator::StopListeningToCloses() {
  if (!_isListeningToCloses) return;
  _isListeningToCloses = false;
  _windowManager->WINDOW_POPUP_CLOSE.Remove({this, &MoreDiamondsLobbyHudMediator::OnWindowClosed});
}

}  // namespace game
