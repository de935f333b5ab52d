#pragma once
// Offline play: when the start-up cannot reach its services it switches to
// the configuration shipped with the app and plays on it.
//
//   if (_offlineModeManager->IsOffline()) { ... skip the download ... }
//   _offlineModeManager->SwitchToOffline();   // the error state
//   _offlineModeManager->Reset();             // a new authorization attempt
//
// Injected: GameConfig. Main thread only.
#include "Main/Config/GameConfig.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Manager.h"
#include "Main/UI/Bank/BankTab.h"

namespace game {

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
  // Where a need for more currency goes (the running deal before the bank).
  // The bank is not built yet: logs that on Core and does nothing.
  void OpenBankOrPurchaseDeal(BankTab tab = BankTab::Gems);
  // Opens the bank on the tab. The bank is not built yet: logs that on Core
  // and does nothing.
  void OpenBank(BankTab tab = BankTab::Gems);

  void Dispose() override {}

 protected:
  PD_INJECT(Manager, &OfflineModeManager::_gameConfig)

 private:
  GameConfig* _gameConfig = nullptr;
  bool _isOffline = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::OfflineModeManager, "Game.Managers.OfflineModeManager")
