/*
 * Links the deal popup's template objects to fields, reports the buy button as an input, and
 * redraws everything from the model. The mediator changes the model's timer each second and
 * signals it, so the redraw has to be cheap and give the same result when repeated. The pool and
 * the two rows are only exposed through getters: the mediator fills them with icons, and the
 * redraw leaves them alone.
 */
#include "Main/UI/Offers/PurchaseDealPopupView.h"

#include "Main/UI/ComponentPoolFactory.h"
#include "Main/UI/ImageOverride.h"
#include "Main/UI/Offers/OfferRewardIcons.h"
#include "Main/UI/TextOverride.h"
#include "Main/UI/ViewWrites.h"
#include "Main/Utils/DateUtils.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/HorizontalLayoutGroup.h"

namespace game {

// The pool and the two rows have names without an underscore, unlike the others. A name must match
// the template, not the C++ field: "HorizontalTopContent" fills _top.
void PurchaseDealPopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowViewWithModel::DeclareFields(f);
  f.Add("Factory", &PurchaseDealPopupView::_factory);
  f.Add("HorizontalTopContent", &PurchaseDealPopupView::_top);
  f.Add("HorizontalBottomContent", &PurchaseDealPopupView::_bottom);
  f.Add("_txtTitle", &PurchaseDealPopupView::_txtTitle);
  f.Add("_txtPrice", &PurchaseDealPopupView::_txtPrice);
  f.Add("_txtOldPrice", &PurchaseDealPopupView::_txtOldPrice);
  f.Add("_txtDiscount", &PurchaseDealPopupView::_txtDiscount);
  f.Add("_txtTimer", &PurchaseDealPopupView::_txtTimer);
  f.Add("_txtGems", &PurchaseDealPopupView::_txtGems);
  f.Add("_txtLives", &PurchaseDealPopupView::_txtLives);
  f.Add("_buyButton", &PurchaseDealPopupView::_buyButton);
  f.Add("_background", &PurchaseDealPopupView::_background);
  f.Add("_discountLabel", &PurchaseDealPopupView::_discountLabel);
  f.Add("_oldPrice", &PurchaseDealPopupView::_oldPrice);
  f.Add("_unlimitedLives", &PurchaseDealPopupView::_unlimitedLives);
}

// The base class does its own enabling first, then the button is tied to the popup's single input.
void PurchaseDealPopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  AddListener(_buyButton, PurchaseDealPopupInputs::BuyInput);
}

// Needs a non-null model, as its fields are read unchecked.
void PurchaseDealPopupView::OnModelChanged(PurchaseDealPopupModel* model) {
  ViewWrites::Text(_txtTitle, model->LocalizedTitle);
  // The image is used directly rather than through ViewWrites, so it needs its own check for a
  // missing or destroyed object. The sprite is null when the mediator had no sprite manager.
  if (engine::Object::IsAlive(_background)) _background->SetAsyncSprite(model->BackgroundImage);
  ViewWrites::Text(_txtGems, std::to_string(model->GemsToPurchase));
  ViewWrites::Show(_unlimitedLives, model->LivesTimeMinutesToPurchase > 0);
  ViewWrites::Text(_txtLives, OfferRewardIcons::LivesTime(model->LivesTimeMinutesToPurchase));
  ViewWrites::Text(_txtTimer, DateUtils::DateToTotalHHMMSS(model->Timer));
  ViewWrites::Show(_oldPrice, model->HasDiscount);
  ViewWrites::Show(_discountLabel, model->HasDiscount);
  // Price changes its place here: with a discount it is the earlier price and goes to the
  // old-price text, while PriceWithDiscount is what the player pays. Without one, Price is the
  // main text. At 30 percent the label reads "-30%".
  if (model->HasDiscount) {
    ViewWrites::Text(_txtPrice, model->PriceWithDiscount);
    ViewWrites::Text(_txtOldPrice, model->Price);
    ViewWrites::Text(_txtDiscount, OfferRewardIcons::DiscountText(model->DiscountPercentage));
  } else {
    ViewWrites::Text(_txtPrice, model->Price);
  }
}

}  // namespace game

PD_COMPONENT(game::PurchaseDealPopupView, "PurchaseDealPopupView")
