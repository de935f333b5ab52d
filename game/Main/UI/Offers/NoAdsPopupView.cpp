/*
 * Links the popup's template objects to fields, turns taps on the two buy buttons into inputs, and
 * writes the model's values out as texts. The model is only read here, and a tap starts no
 * purchase by itself: it is passed on as an input for a listener to act on. The lives and percent
 * texts come from OfferRewardIcons, so they read the same as in the purchase-deal popup.
 */
#include "Main/UI/Offers/NoAdsPopupView.h"

#include "Main/UI/ComponentPoolFactory.h"
#include "Main/UI/Offers/OfferRewardIcons.h"
#include "Main/UI/TextOverride.h"
#include "Main/UI/ViewWrites.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"

namespace game {

// Each string has to match a field name in the template, so rename both together. The pool's name
// is "Factory", with no underscore.
void NoAdsPopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowViewWithModel::DeclareFields(f);
  f.Add("Factory", &NoAdsPopupView::_factory);
  f.Add("_txtTitle", &NoAdsPopupView::_txtTitle);
  f.Add("_txtNotification", &NoAdsPopupView::_txtNotification);
  f.Add("_txtPurchaseNotification", &NoAdsPopupView::_txtPurchaseNotification);
  f.Add("_txtNoAdsPrice", &NoAdsPopupView::_txtNoAdsPrice);
  f.Add("_txtPrice", &NoAdsPopupView::_txtPrice);
  f.Add("_txtOldPrice", &NoAdsPopupView::_txtOldPrice);
  f.Add("_txtDiscount", &NoAdsPopupView::_txtDiscount);
  f.Add("_txtGems", &NoAdsPopupView::_txtGems);
  f.Add("_txtLives", &NoAdsPopupView::_txtLives);
  f.Add("_discountLabel", &NoAdsPopupView::_discountLabel);
  f.Add("_unlimitedLives", &NoAdsPopupView::_unlimitedLives);
  f.Add("_oldPrice", &NoAdsPopupView::_oldPrice);
  f.Add("_buyNoAdsButton", &NoAdsPopupView::_buyNoAdsButton);
  f.Add("_buyPurchaseWithNoAdsButton", &NoAdsPopupView::_buyPurchaseWithNoAdsButton);
}

void NoAdsPopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  AddListener(_buyNoAdsButton, NoAdsPopupInputs::BuyNoAds);
  AddListener(_buyPurchaseWithNoAdsButton, NoAdsPopupInputs::BuyPurchaseWithNoAds);
}

void NoAdsPopupView::OnModelChanged(NoAdsPopupModel* model) {
  ViewWrites::Text(_txtTitle, model->LocalizationTitle);
  ViewWrites::Text(_txtNotification, model->LocalizationGeneralNotification);
  ViewWrites::Text(_txtPurchaseNotification, model->LocalizationPurchaseNoAdsNotification);
  ViewWrites::Text(_txtGems, std::to_string(model->PurchasedGemsCount));
  // With 0 minutes the block is hidden, though its text is still written below, as "00m".
  ViewWrites::Show(_unlimitedLives, model->UnlimitedLivesCount > 0);
  ViewWrites::Text(_txtLives, OfferRewardIcons::LivesTime(model->UnlimitedLivesCount));
  ViewWrites::Text(_txtNoAdsPrice, model->NoAdsPrice);
  ViewWrites::Text(_txtPrice, model->PurchasePrice);
  ViewWrites::Show(_oldPrice, model->HasDiscount);
  ViewWrites::Show(_discountLabel, model->HasDiscount);
  // Without a discount these two texts keep their earlier content and the objects above are hidden
  // instead. The old-price text takes PurchasePriceWithDiscount, while PurchasePrice is the main
  // price in both cases.
  if (model->HasDiscount) {
    ViewWrites::Text(_txtOldPrice, model->PurchasePriceWithDiscount);
    ViewWrites::Text(_txtDiscount, OfferRewardIcons::DiscountText(model->DiscountPercentage));
  }
}

}  // namespace game

PD_COMPONENT(game::NoAdsPopupView, "NoAdsPopupView")
