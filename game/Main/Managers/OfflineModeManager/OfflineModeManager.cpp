/*
 * Decides whether the game counts as offline and where a player who wants the bank ends up. A
 * sticky flag, set by SwitchToOffline, is combined with the device's live reachability. The bank
 * entry points depend on the payment manager's state instead of that flag, and fall back to the
 * offline popup when the store is not initialized.
 */
#include "Main/Managers/OfflineModeManager/OfflineModeManager.h"

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Channel.h"
#include "Main/Core/ActionManager.h"
#include "Main/Core/Arguments.h"
#include "Main/Managers/EffectManager/Effects/SequenceActions/OpenBank.h"
#include "Main/Managers/EffectManager/Effects/SequenceActions/OpenWindowInSequenceAction.h"
#include "Main/Managers/PaymentManager/PaymentManager.h"
#include "Main/Managers/PurchaseDealManager/PurchaseDealManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "engine/Device/Device.h"

namespace game {

bool OfflineModeManager::IsOffline() const {
  if (_isOffline) return true;
  return engine::Device::InternetReachability() == engine::NetworkReachability::NotReachable;
}

void OfflineModeManager::SwitchToOffline() {
  // Set before the configuration check, so IsOffline reports true even when nothing could be
  // loaded.
  _isOffline = true;
  if (_gameConfig == nullptr) {
    Log::Warning(Channel::Config, "OfflineModeManager: no configuration to load the shipped parts into");
    return;
  }
  // The results are not used: the shipped copies are the last resort.
  for (RemoteConfig part :
       {RemoteConfig::Internal, RemoteConfig::GeneralData, RemoteConfig::Ads, RemoteConfig::DDA}) {
    _gameConfig->LoadOffline(part);
  }
}

void OfflineModeManager::OpenBank() {
  if (_windowManager == nullptr) return;
  if (_paymentManager != nullptr && _paymentManager->IsInitialized()) {
    _windowManager->Open(WindowPopUp::BankPopUp);
    return;
  }
  // The popup below opens at once, whatever comes of this new attempt; the player has to ask for
  // the bank again.
  if (_paymentManager != nullptr) _paymentManager->TryToReinitialize();
  OpenOfflinePopup();
}

void OfflineModeManager::OpenBankOrPurchaseDeal() {
  OpenBankOrPurchaseDeal(std::optional<BankTab>());
}

void OfflineModeManager::OpenBankOrPurchaseDeal(BankTab tab) {
  // The explicit optional selects the private overload; passing the bare tab would pick this same
  // method and recurse without end.
  OpenBankOrPurchaseDeal(std::optional<BankTab>(tab));
}

void OfflineModeManager::OpenBankOrPurchaseDeal(std::optional<BankTab> tab) {
  if (_windowManager == nullptr || _actionManager == nullptr) {
    Log::Error(Channel::Core, "OfflineModeManager.OpenBankOrPurchaseDeal: no window or action service");
    return;
  }
  const Arguments args = tab ? Arguments(*tab) : Arguments();
  std::shared_ptr<ActionBase> action;
  // The deal is tested before the store's state, so an available deal opens even while the payment
  // manager is missing or not initialized.
  if (_purchaseDealManager != nullptr && _purchaseDealManager->IsPurchaseDealAvailable()) {
    action = std::make_shared<OpenWindowInSequenceAction>(WindowPopUp::PurchaseDealPopup);
    // The game:: prefix is needed: inside this class plain OpenBank names the member function, not
    // the action type. The tab travels in args, so it is kept for the step after the deal.
    action->AddAction(std::make_shared<game::OpenBank>(args));
  } else if (_paymentManager == nullptr || !_paymentManager->IsInitialized()) {
    OpenOfflinePopup();
    return;
  } else {
    action = std::make_shared<OpenWindowInSequenceAction>(WindowPopUp::BankPopUp, args);
  }
  _actionManager->AddAction(action);
}

void OfflineModeManager::OpenOfflinePopup() {
  if (_windowManager != nullptr) _windowManager->Open(WindowPopUp::OfflineModePopup, Arguments(false));
}

void OfflineModeManager::CollectInjectFields(Inject& inject) const {
  Manager::CollectInjectFields(inject);
  inject.Fields(&OfflineModeManager::_gameConfig, &OfflineModeManager::_windowManager,
            &OfflineModeManager::_actionManager, &OfflineModeManager::_purchaseDealManager,
            &OfflineModeManager::_paymentManager);
}

}  // namespace game
