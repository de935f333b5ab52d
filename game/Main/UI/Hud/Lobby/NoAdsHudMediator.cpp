/*
 * Ties the no-ads button to the ads manager's offer and retests it when a payment succeeds. The
 * payment listener lives from OnShown to OnHidden.
 */
#include "Main/UI/Hud/Lobby/NoAdsHudMediator.h"

#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/PaymentManager/PaymentManager.h"

namespace game {

void NoAdsHudMediator::CollectInjectFields(Inject& inject) const {
  LobbyWindowButtonHudMediator::CollectInjectFields(inject);
  inject.Fields(&NoAdsHudMediator::_adsManager, &NoAdsHudMediator::_paymentManager);
}

// Without an ads manager the offer counts as unavailable.
bool NoAdsHudMediator::IsAvailable() {
  return _adsManager != nullptr && _adsManager->NoAdsOfferAvailable();
}

void NoAdsHudMediator::OnShown() {
  _paymentManager->PAYMENT_SUCCEEDED.Add({this, &NoAdsHudMediator::OnPaymentSucceeded});
}

void NoAdsHudMediator::OnHidden() {
  _paymentManager->PAYMENT_SUCCEEDED.Remove({this, &NoAdsHudMediator::OnPaymentSucceeded});
  _parent.Restore();
}

// The result is ignored: whatever was bought, the ads manager is asked again.
void NoAdsHudMediator::OnPaymentSucceeded(const PaymentResult&) {
  SetVisible(_adsManager->NoAdsOfferAvailable());
}

}  // namespace game
