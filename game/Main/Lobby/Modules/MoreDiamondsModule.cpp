/*
 * Tracks a bank visit through window, payment and storage events and decides at the bank's close
 * whether to open the gem offer. Opening the bank resets the flags of the visit, a payment or a
 * booster change sets them, and closing reads and resets them. Subscription has two stages: the
 * rewarded-ad listener first, then the offer listeners if the placement is available. _isWatching
 * and _isOffering tell Dispose which stages to undo.
 */
#include "Main/Lobby/Modules/MoreDiamondsModule.h"

#include "Main/Config/GameConfig.h"
#include "Main/Core/Arguments.h"
#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/PaymentManager/PaymentManager.h"
#include "Main/Managers/StorageManager/EntityExtension.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "engine/Runtime/Time.h"

namespace game {

void MoreDiamondsModule::CollectInjectFields(Inject& inject) const {
  inject.Fields(&MoreDiamondsModule::_windowManager, &MoreDiamondsModule::_adsManager,
                &MoreDiamondsModule::_paymentManager, &MoreDiamondsModule::_storageManager,
                &MoreDiamondsModule::_gameConfig);
}

void MoreDiamondsModule::Initialize() {
  // _isDisposed makes the end final: an Initialize after Dispose adds no listener.
  if (_isWatching || _isDisposed || _adsManager == nullptr || _gameConfig == nullptr) return;
  _adsManager->REWARDED_ADS_WATCHED.Add({this, &MoreDiamondsModule::OnRewardedAdsWatched});
  _isWatching = true;
  // Returning here leaves only the rewarded-ad listener, which can still end the module.
  if (_windowManager == nullptr || _paymentManager == nullptr || _storageManager == nullptr ||
      !_adsManager->PeekAdsAvailable(kNamePlace))
    return;
  _paymentManager->PAYMENT_SUCCEEDED.Add({this, &MoreDiamondsModule::OnPaymentSucceeded});
  _windowManager->WINDOW_POPUP_OPEN.Add({this, &MoreDiamondsModule::OnWindowOpened});
  _windowManager->WINDOW_POPUP_CLOSE.Add({this, &MoreDiamondsModule::OnWindowClosed});
  _storageManager->ENTITY_CHANGED.Add({this, &MoreDiamondsModule::OnEntityChanged});
  _isOffering = true;
}

void MoreDiamondsModule::Dispose() {
  if (_isWatching) _adsManager->REWARDED_ADS_WATCHED.Remove({this, &MoreDiamondsModule::OnRewardedAdsWatched});
  if (_isOffering) {
    _paymentManager->PAYMENT_SUCCEEDED.Remove({this, &MoreDiamondsModule::OnPaymentSucceeded});
    _windowManager->WINDOW_POPUP_OPEN.Remove({this, &MoreDiamondsModule::OnWindowOpened});
    _windowManager->WINDOW_POPUP_CLOSE.Remove({this, &MoreDiamondsModule::OnWindowClosed});
    _storageManager->ENTITY_CHANGED.Remove({this, &MoreDiamondsModule::OnEntityChanged});
  }
  // With both flags down a second Dispose removes nothing, as when OnRewardedAdsWatched has ended
  // the module before its owner does.
  _isWatching = false;
  _isOffering = false;
  _isDisposed = true;
}

void MoreDiamondsModule::OnWindowOpened(WindowPopUp window) {
  if (window != WindowPopUp::BankPopUp) return;
  _bankOpened = true;
  _paymentInsideBankSucceed = false;
  // OnEntityChanged marks booster changes at any time, so the mark is cleared here to count only
  // those made during the visit; payments are already filtered by _bankOpened.
  _isBoughtBooster = false;
}

void MoreDiamondsModule::OnPaymentSucceeded(const PaymentResult& result) {
  (void)result;
  if (_bankOpened) _paymentInsideBankSucceed = true;
}

void MoreDiamondsModule::OnEntityChanged(EntityType type) {
  if (EntityExtension::IsEntityEqualBooster(type)) _isBoughtBooster = true;
}

void MoreDiamondsModule::OnWindowClosed(WindowPopUp window) {
  if (window != WindowPopUp::BankPopUp) return;
  // The peek guards the real ask, which is reached only when no purchase, booster change or raised
  // time scale rules the offer out.
  if (!_paymentInsideBankSucceed && !_isBoughtBooster && engine::Time::TimeScale() <= 1.0f &&
      _adsManager->PeekAdsAvailable(kNamePlace) && _adsManager->IsAdsAvailable(kNamePlace))
    _windowManager->Open(WindowPopUp::WantMoreDiamondsPopup, Arguments(std::string(kNamePlace)));
  _bankOpened = false;
  _paymentInsideBankSucceed = false;
  _isBoughtBooster = false;
}

void MoreDiamondsModule::OnRewardedAdsWatched(std::string key) {
  // An ad with another key is ignored, and while the peek still succeeds the module stays for
  // further offers.
  if (key == _gameConfig->WantMoreDiamondsInfo().Name && !_adsManager->PeekAdsAvailable(kNamePlace)) Dispose();
}

}  // namespace game
