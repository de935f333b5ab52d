#pragma once
// Offline play: when the start-up cannot reach its services it switches to
// the configuration shipped with the app and plays on it.
//
//   if (_offlineModeManager->IsOffline()) { ... skip the download ... }
//   _offlineModeManager->SwitchToOffline();   // the error state
//   _offlineModeManager->Reset();             // a new authorization attempt
//   _offlineModeManager->OpenBankOrPurchaseDeal(BankTab::Boosters);  // short of gems
//
// Injected: GameConfig, WindowManager, ActionManager, PurchaseDealManager,
// PaymentManager. Main thread only.
#include <optional>

#include "Main/Config/GameConfig.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Manager.h"
#include "Main/UI/Bank/BankTab.h"

namespace game {

class ActionManager;
class PaymentManager;
class PurchaseDealManager;
class WindowManager;

class OfflineModeManager : public Manager {
 public:
  OfflineModeManager() = default;

  // Clears the offline flag.
  void Reset() { _isOffline = false; }
  // The offline flag is set (from SwitchToOffline until Reset) or the device
  // reports no network reachability.
  bool IsOffline() const;
  bool IsOfflineFlagSet() const { return _isOffline; }
  // Sets the flag and loads the four shipped configuration parts in the
  // order Internal, GeneralData, Ads, DDA.
  void SwitchToOffline();
  // The bank when the store runs; otherwise a new store start is asked for
  // and the offline popup tells the player.
  void OpenBank();
  // Where a need for more currency goes, at once: the running purchase deal
  // first (then the bank, if the deal is still on sale when it closes), else
  // the bank (on the tab, when one is given), or the offline popup when the
  // store does not run.
  void OpenBankOrPurchaseDeal();
  void OpenBankOrPurchaseDeal(BankTab tab);
  // The in-game offline popup (the store is not available).
  void OpenOfflinePopup();

  void Dispose() override {}

 protected:
  void CollectInjectFields(Inject& inject) const override;

 private:
  void OpenBankOrPurchaseDeal(std::optional<BankTab> tab);

  GameConfig* _gameConfig = nullptr;
  WindowManager* _windowManager = nullptr;
  ActionManager* _actionManager = nullptr;
  PurchaseDealManager* _purchaseDealManager = nullptr;
  PaymentManager* _paymentManager = nullptr;
  bool _isOffline = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::OfflineModeManager, "Game.Managers.OfflineModeManager")
