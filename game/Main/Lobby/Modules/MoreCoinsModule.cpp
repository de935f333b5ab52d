/*
 * Watches the shop through two events and decides at its close whether to open the coin offer.
 * OnToolsUpgraded leaves a mark; OnWindowClosed reads it once the placement peek has passed, then
 * clears it. Both listeners are added and removed together under _isSubscribed.
 */
#include "Main/Lobby/Modules/MoreCoinsModule.h"

#include <string>

#include "Main/Core/Arguments.h"
#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "engine/Runtime/Time.h"

namespace game {

void MoreCoinsModule::CollectInjectFields(Inject& inject) const {
  inject.Fields(&MoreCoinsModule::_windowManager, &MoreCoinsModule::_shopManager, &MoreCoinsModule::_adsManager);
}

void MoreCoinsModule::Initialize() {
  // A repeated call or a missing service adds no listener, so the handlers and Dispose can use the
  // pointers unchecked.
  if (_isSubscribed || _windowManager == nullptr || _shopManager == nullptr || _adsManager == nullptr) return;
  _windowManager->WINDOW_POPUP_CLOSE.Add({this, &MoreCoinsModule::OnWindowClosed});
  _shopManager->TOOLS_UPGRADED.Add({this, &MoreCoinsModule::OnToolsUpgraded});
  _isSubscribed = true;
}

void MoreCoinsModule::Dispose() {
  if (!_isSubscribed) return;
  _windowManager->WINDOW_POPUP_CLOSE.Remove({this, &MoreCoinsModule::OnWindowClosed});
  _shopManager->TOOLS_UPGRADED.Remove({this, &MoreCoinsModule::OnToolsUpgraded});
  _isSubscribed = false;
}

void MoreCoinsModule::OnToolsUpgraded() {
  _isSomethingWasBoughtInShop = true;
}

void MoreCoinsModule::OnWindowClosed(WindowPopUp window) {
  // Only the shop's close asks, and the offer's own ask starts the cool-down.
  if (window != WindowPopUp::ShopWindow || !_adsManager->PeekAdsAvailable(kNamePlace)) return;
  // IsAdsAvailable stands last because it starts the cool-down: an upgrade or a time scale above 1
  // has to stop the test before that.
  if (!_isSomethingWasBoughtInShop && engine::Time::TimeScale() <= 1.0f && _adsManager->IsAdsAvailable(kNamePlace))
    _windowManager->Open(WindowPopUp::WantMoreCoinsPopup, Arguments(std::string(kNamePlace)));
  _isSomethingWasBoughtInShop = false;
}

}  // namespace game
