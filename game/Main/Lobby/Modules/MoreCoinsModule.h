#pragma once
// In the lobby: a player who leaves the kitchen shop without an upgrade is
// offered more coins for a rewarded ad ("more_coins", WantMoreCoinsPopup).
// Only the shop's close asks the ads service, first without starting the
// placement's cool-down, then for real right before the offer opens; an
// upgrade in the shop, or an offer, clears the visit. Nothing opens while
// the game runs faster than normal.
//
// Injected: WindowManager, ShopManager, AdsManager.
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"

namespace game {

class AdsManager;
class ShopManager;
class WindowManager;

class MoreCoinsModule : public Module<> {
 public:
  static constexpr const char* kNamePlace = "more_coins";

  void Initialize() override;
  void Dispose() override;

 protected:
  void CollectInjectFields(Inject& inject) const override;

 private:
  void OnToolsUpgraded();
  void OnWindowClosed(WindowPopUp window);

  WindowManager* _windowManager = nullptr;
  ShopManager* _shopManager = nullptr;
  AdsManager* _adsManager = nullptr;
  bool _isSomethingWasBoughtInShop = false;
  bool _isSubscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::MoreCoinsModule, "Game.Lobby.MoreCoinsModule")
