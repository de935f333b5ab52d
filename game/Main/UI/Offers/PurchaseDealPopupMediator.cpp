/*
 * Runs the deal window from opening to closing. Show takes the current deal, fills a model from
 * it, hands that to the view, places the icons and then subscribes to input, the timer and
 * payments. Each tick refreshes the countdown or closes the window, and a tap starts a purchase
 * whose outcome arrives later through the payment event. Hide undoes the subscriptions and drops
 * the model, while the icons wait for HideEnd so they stay visible during the closing animation.
 */
#include "Main/UI/Offers/PurchaseDealPopupMediator.h"

#include "Main/Core/Timer.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/PaymentManager/PaymentManager.h"
#include "Main/Managers/PurchaseDealManager/PurchaseDealManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/UI/ComponentPoolFactory.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/HorizontalLayoutGroup.h"

namespace game {

void PurchaseDealPopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<PurchaseDealPopupView>::CollectInjectFields(inject);
  inject.Fields(&PurchaseDealPopupMediator::_purchaseDealManager, &PurchaseDealPopupMediator::_paymentManager,
                &PurchaseDealPopupMediator::_storageManager, &PurchaseDealPopupMediator::_localizationManager,
                &PurchaseDealPopupMediator::_spriteManager, &PurchaseDealPopupMediator::_timer);
}

// Gives 4 for 4 icons, 3 for 5 or 6, and 4 for 7 or more. The result is never above n, so the
// caller can subtract it from n without wrapping.
size_t PurchaseDealPopupMediator::TopRowCount(size_t n) {
  if (n <= static_cast<size_t>(kMinCountEntity)) return n;
  if (n <= static_cast<size_t>(kMaxCountEntity)) return kMinCountInRow;
  return kMaxCountInRow;
}

void PurchaseDealPopupMediator::Show() {
  PurchaseDealPopupView* view = View();
  if (view == nullptr) return;
  // The pack of an earlier opening is still held here, since Hide does not clear it.
  _currentPurchaseDealPackInfo = nullptr;
  if (_purchaseDealManager != nullptr && _purchaseDealManager->IsPurchaseDealAvailable())
    _currentPurchaseDealPackInfo = _purchaseDealManager->CurrentPurchaseDealPackInfo();
  if (_currentPurchaseDealPackInfo == nullptr || _paymentManager == nullptr) {
    CloseAfterShow();  // the deal has ended: nothing to show
    return;
  }
  const PurchaseDealPackInfo& deal = *_currentPurchaseDealPackInfo;
  _model = std::make_shared<PurchaseDealPopupModel>();
  // Without a localization manager the title shows the raw key.
  _model->LocalizedTitle =
      _localizationManager != nullptr ? _localizationManager->Get(deal.TitleKey) : deal.TitleKey;
  if (_spriteManager != nullptr) {
    // Design 2 gives "PurchaseDeal/2".
    std::string path = kPathBackgroundPurchaseDeal;
    path.replace(path.find("{0}"), 3, std::to_string(deal.PopupDesign));
    _model->BackgroundImage = _spriteManager->GetSprite(path, "PurchaseDeal/1");
  }
  _model->DiscountPercentage = OfferRewardIcons::ValidDiscount(deal);
  _model->HasDiscount = _model->DiscountPercentage > 0.0f;
  _model->GemsToPurchase = deal.Gems;
  _model->LivesTimeMinutesToPurchase = deal.UnlimitedLivesM;
  // With no valid discount, this and PriceWithDiscount are the same store price.
  _model->Price = OfferRewardIcons::PriceBeforeDiscount(*_paymentManager, deal);
  _model->PriceWithDiscount = _paymentManager->GetPriceStringById(deal.StoreId);
  // Called by hand so the first display already has the time left. _subscribed is still false, so
  // a deal that ends right now does not close the window from inside Show; the next timer tick
  // does that.
  OnOneSecondTick();
  view->SetModel(_model);
  PlaceIcons(*view);
  view->INPUT_RECEIVED.Add({this, &PurchaseDealPopupMediator::OnInputReceived});
  if (_timer != nullptr) _timer->ONE_SECOND_TICK.Add({this, &PurchaseDealPopupMediator::OnOneSecondTick});
  _paymentManager->PAYMENT_SUCCEEDED.Add({this, &PurchaseDealPopupMediator::OnPaymentSucceeded});
  // Tells Hide there are handlers to remove. It stays false when Show returned early.
  _subscribed = true;
}

void PurchaseDealPopupMediator::PlaceIcons(PurchaseDealPopupView& view) {
  ComponentPoolFactory* pool = view.Factory();
  engine::HorizontalLayoutGroup* top = view.HorizontalTopContent();
  engine::HorizontalLayoutGroup* bottom = view.HorizontalBottomContent();
  // If the pool or either row is missing, no icons are built and the rest of the popup still
  // works.
  if (pool == nullptr || top == nullptr || bottom == nullptr) return;
  // Counted with the same filter Build uses, so the row split matches the indexes passed to the
  // lambda.
  const size_t n = OfferRewardIcons::IconEntities(_currentPurchaseDealPackInfo->Entities).size();
  const size_t inTop = TopRowCount(n);
  _icons.Build(*pool, _currentPurchaseDealPackInfo->Entities, _spriteManager,
               [&](size_t i, size_t) { return i < inTop ? top->GetTransform() : bottom->GetTransform(); });
  // Each row is judged on its own: 5 icons give 3 at spacing 55 over 2 at 40, and 7 give 4 at 40
  // over 3 at 55.
  top->SetSpacing(inTop == static_cast<size_t>(kMinCountInRow) ? kMaxSpacing : kMinSpacing);
  bottom->SetSpacing(n - inTop == static_cast<size_t>(kMinCountInRow) ? kMaxSpacing : kMinSpacing);
  bottom->GetGameObject()->SetActive(n > static_cast<size_t>(kMinCountEntity));
}

// The view and managers are checked again because any may be null here. Resetting the model also
// makes a later tick return at once.
void PurchaseDealPopupMediator::Hide() {
  if (_subscribed) {
    if (PurchaseDealPopupView* view = View())
      view->INPUT_RECEIVED.Remove({this, &PurchaseDealPopupMediator::OnInputReceived});
    if (_timer != nullptr)
      _timer->ONE_SECOND_TICK.Remove({this, &PurchaseDealPopupMediator::OnOneSecondTick});
    if (_paymentManager != nullptr)
      _paymentManager->PAYMENT_SUCCEEDED.Remove({this, &PurchaseDealPopupMediator::OnPaymentSucceeded});
    _subscribed = false;
  }
  if (PurchaseDealPopupView* view = View()) view->SetModel(nullptr);
  _model.reset();
}

// With no view the icons are released without a pool, so the lists are emptied either way.
void PurchaseDealPopupMediator::HideEnd() {
  PurchaseDealPopupView* view = View();
  _icons.Release(view != nullptr ? view->Factory() : nullptr);
}

void PurchaseDealPopupMediator::OnOneSecondTick() {
  if (_model == nullptr) return;
  if (_purchaseDealManager == nullptr || !_purchaseDealManager->IsPurchaseDealAvailable()) {
    if (_subscribed) CloseThis();
    return;
  }
  _model->Timer = _purchaseDealManager->TimeToEndPurchaseDeal();
  _model->SetChanged();
}

// Buys the pack taken in Show, the one on display, without asking the manager again. Nothing is
// granted here; that waits for OnPaymentSucceeded.
void PurchaseDealPopupMediator::OnInputReceived(PurchaseDealPopupInputs input, const std::any&) {
  if (input == PurchaseDealPopupInputs::BuyInput && _paymentManager != nullptr &&
      _currentPurchaseDealPackInfo)
    _paymentManager->BuyProductID(_currentPurchaseDealPackInfo->StoreId);
}

// The grant uses the contents carried by the result, not the displayed deal. Commit marks the
// result, so a handler that gets it afterwards stops at the first check; without it the same
// purchase could be granted twice.
void PurchaseDealPopupMediator::OnPaymentSucceeded(const PaymentResult& result) {
  if (result.IsCommitted) return;  // another open popup granted it
  const EntityList entities = result.Entities;
  if (_storageManager != nullptr) _storageManager->ShowEntities(entities, nullptr, true);
  if (_purchaseDealManager != nullptr) _purchaseDealManager->BuyPurchaseDeal();
  CloseThis();
  result.Commit();
}

}  // namespace game
