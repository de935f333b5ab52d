/*
 * Presents the no-ads popup with two products, the plain one and a bundle, and handles their
 * purchase. Show fills the model, builds the reward icons and subscribes; a tap starts a purchase
 * through the payment manager, and its success event closes the popup and hands over the contents.
 * Hide undoes the subscriptions and the model, and HideEnd returns the icons to their pool.
 */
#include "Main/UI/Offers/NoAdsPopupMediator.h"

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/PaymentManager/PaymentManager.h"
#include "Main/Managers/PurchaseDealManager/PurchaseDealManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/UI/ComponentPoolFactory.h"

namespace game {

void NoAdsPopupMediator::CollectInjectFields(Inject& inject) const {
  // The base class adds its own fields first; without this call they would not be injected.
  BaseWindowMediator<NoAdsPopupView>::CollectInjectFields(inject);
  inject.Fields(&NoAdsPopupMediator::_adsManager, &NoAdsPopupMediator::_purchaseDealManager,
                &NoAdsPopupMediator::_paymentManager, &NoAdsPopupMediator::_storageManager,
                &NoAdsPopupMediator::_localizationManager, &NoAdsPopupMediator::_spriteManager);
}

// A running purchase deal takes precedence over the standing no-ads pack. A deal that is available
// but has no pack info also falls back to that pack, and the result may be null.
std::shared_ptr<const PacksInfo> NoAdsPopupMediator::Bundle() const {
  if (_purchaseDealManager != nullptr && _purchaseDealManager->IsPurchaseDealAvailable())
    if (auto deal = _purchaseDealManager->CurrentPurchaseDealPackInfo()) return deal;
  return _adsManager != nullptr ? _adsManager->NoAdsPack() : nullptr;
}

void NoAdsPopupMediator::Show() {
  NoAdsPopupView* view = View();
  if (view == nullptr) return;
  const auto noAds = _adsManager != nullptr ? _adsManager->NoAds() : nullptr;
  const auto bundle = Bundle();
  if (noAds == nullptr || bundle == nullptr || _paymentManager == nullptr) {
    Log::Error(Channel::Window,
               "The no-ads offer has no no-ads row, bundle or payment service: the popup closes");
    // Nothing has been subscribed or built yet, so a later Hide finds _subscribed false and only
    // clears the model.
    CloseAfterShow();
    return;
  }
  // Without a localisation service the key itself is shown as the text.
  auto text = [this](const char* key) {
    return _localizationManager != nullptr ? _localizationManager->Get(key) : std::string(key);
  };
  _model = std::make_shared<NoAdsPopupModel>();
  _model->LocalizationTitle = text("no_ads_title");
  _model->LocalizationGeneralNotification = text("no_ads_general_notification");
  _model->LocalizationPurchaseNoAdsNotification = text("no_ads_title_purchase_notifiaction");
  _model->DiscountPercentage = OfferRewardIcons::ValidDiscount(*bundle);
  _model->HasDiscount = _model->DiscountPercentage > 0.0f;
  _model->NoAdsPrice = _paymentManager->GetPriceStringById(noAds->StoreId);
  _model->PurchasedGemsCount = bundle->Gems;
  _model->UnlimitedLivesCount = bundle->UnlimitedLivesM;
  // This is the price of the StoreId that OnInputReceived buys. The field below takes the result
  // of PriceBeforeDiscount, whatever its own name suggests.
  _model->PurchasePrice = _paymentManager->GetPriceStringById(bundle->StoreId);
  _model->PurchasePriceWithDiscount = OfferRewardIcons::PriceBeforeDiscount(*_paymentManager, *bundle);
  view->SetModel(_model);
  // Every icon goes under the pool's content, whatever its indices. A view without a factory shows
  // the offer without icons.
  if (ComponentPoolFactory* pool = view->Factory())
    _icons.Build(*pool, bundle->Entities, _spriteManager, [pool](size_t, size_t) { return pool->Content(); });
  view->INPUT_RECEIVED.Add({this, &NoAdsPopupMediator::OnInputReceived});
  _paymentManager->PAYMENT_SUCCEEDED.Add({this, &NoAdsPopupMediator::OnPaymentSucceeded});
  // Set only once both handlers are added, so Hide removes nothing after a Show that returned
  // early.
  _subscribed = true;
}

void NoAdsPopupMediator::Hide() {
  if (_subscribed) {
    if (NoAdsPopupView* view = View())
      view->INPUT_RECEIVED.Remove({this, &NoAdsPopupMediator::OnInputReceived});
    if (_paymentManager != nullptr)
      _paymentManager->PAYMENT_SUCCEEDED.Remove({this, &NoAdsPopupMediator::OnPaymentSucceeded});
    _subscribed = false;
  }
  if (NoAdsPopupView* view = View()) view->SetModel(nullptr);
  _model.reset();
}

// The icons are released here and not in Hide, so they stay on the view until hiding has ended.
// With the view gone, Release gets a null pool.
void NoAdsPopupMediator::HideEnd() {
  NoAdsPopupView* view = View();
  _icons.Release(view != nullptr ? view->Factory() : nullptr);
}

void NoAdsPopupMediator::OnInputReceived(NoAdsPopupInputs input, const std::any&) {
  if (_paymentManager == nullptr) return;
  if (input == NoAdsPopupInputs::BuyNoAds) {
    if (const auto noAds = _adsManager != nullptr ? _adsManager->NoAds() : nullptr)
      _paymentManager->BuyProductID(noAds->StoreId);
    return;
  }
  // Any input other than BuyNoAds ends up here and buys the bundle.
  if (const auto bundle = Bundle()) _paymentManager->BuyProductID(bundle->StoreId);
}

void NoAdsPopupMediator::OnPaymentSucceeded(const PaymentResult& result) {
  // Several open popups can hear the same payment; the first to handle it commits it, and the
  // others stop here.
  if (result.IsCommitted) return;  // another open popup granted it
  // Copied up front, so the entities shown after CloseThis do not depend on what the calls in
  // between do.
  const EntityList entities = result.Entities;
  // Only the deal's own pack uses up the deal; the plain product and the standing pack leave it
  // alone.
  if (result.PackId == PackId::PurchaseDeal && _purchaseDealManager != nullptr)
    _purchaseDealManager->BuyPurchaseDeal();
  CloseThis();
  if (_storageManager != nullptr) _storageManager->ShowEntities(entities, nullptr, false);
  // Committed last, after the contents have been passed on, so the payment is not marked as
  // handled before that.
  result.Commit();
}

}  // namespace game
