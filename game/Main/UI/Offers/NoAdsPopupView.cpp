#include "Main/UI/Offers/NoAdsPopupView.h"

#include "Main/UI/ComponentPoolFactory.h"
#include "Main/UI/Offers/OfferRewardIcons.h"
#include "Main/UI/TextOverride.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"

namespace game {

namespace {

void Write(TextOverride* label, const std::string& text) {
  if (engine::Object::IsAlive(label)) label->SetText(text);
}
void Show(engine::GameObject* object, bool shown) {
  if (engine::Object::IsAlive(object)) object->SetActive(shown);
}

}  // namespace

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
  Write(_txtTitle, model->LocalizationTitle);
  Write(_txtNotification, model->LocalizationGeneralNotification);
  Write(_txtPurchaseNotification, model->LocalizationPurchaseNoAdsNotification);
  Write(_txtGems, std::to_string(model->PurchasedGemsCount));
  Show(_unlimitedLives, model->UnlimitedLivesCount > 0);
  Write(_txtLives, OfferRewardIcons::LivesTime(model->UnlimitedLivesCount));
  Write(_txtNoAdsPrice, model->NoAdsPrice);
  Write(_txtPrice, model->PurchasePrice);
  Show(_oldPrice, model->HasDiscount);
  Show(_discountLabel, model->HasDiscount);
  if (model->HasDiscount) {
    Write(_txtOldPrice, model->PurchasePriceWithDiscount);
    Write(_txtDiscount, OfferRewardIcons::DiscountText(model->DiscountPercentage));
  }
}

}  // namespace game

PD_COMPONENT(game::NoAdsPopupView, "NoAdsPopupView")
