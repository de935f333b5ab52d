/*
 * Shows one pack model in the template's labels, icon and price objects, and passes button taps on
 * as CLICK_BUY with the model's row. The button listener lives only while the component is
 * enabled. Template parts are checked for life before use, so a template may leave them out.
 */
#include "Main/UI/Bank/BankPackView.h"

#include <algorithm>

#include "Main/UI/Bank/RewardEntityView.h"
#include "Main/UI/ImageOverride.h"
#include "Main/UI/TextOverride.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"

namespace game {

namespace {

void SetText(TextOverride* label, const std::string& text) {
  if (engine::Object::IsAlive(label)) label->SetText(text);
}

void Show(engine::GameObject* object, bool shown) {
  if (engine::Object::IsAlive(object)) object->SetActive(shown);
}

}  // namespace

void BankPackView::DeclareFields(engine::FieldList& f) {
  f.Add("_content", &BankPackView::_content);
  f.Add("_mainRewardEntityView", &BankPackView::_mainRewardEntityView);
  f.Add("_textNamePack", &BankPackView::_textNamePack);
  f.Add("_textShadowName", &BankPackView::_textShadowName);
  f.Add("_textPrices", &BankPackView::_textPrices);
  f.Add("_timer", &BankPackView::_timer);
  f.Add("_txtCurrentPrice", &BankPackView::_txtCurrentPrice);
  f.Add("_txtOldPrice", &BankPackView::_txtOldPrice);
  f.Add("_txtDiscount", &BankPackView::_txtDiscount);
  f.Add("_icon", &BankPackView::_icon);
  f.Add("_button", &BankPackView::_button);
  f.Add("_oldPrice", &BankPackView::_oldPrice);
  f.Add("_discount", &BankPackView::_discount);
  f.Add("_currentPrice", &BankPackView::_currentPrice);
  f.Add("_priceWithoutDiscount", &BankPackView::_priceWithoutDiscount);
}

// The listener is registered under this view, so disabling removes it without touching listeners
// others put on the button.
void BankPackView::OnComponentEnabled() {
  if (engine::Object::IsAlive(_button)) _button->OnClick().AddListener([this] { OnBuyClicked(); }, this);
}

void BankPackView::OnComponentDisabled() {
  engine::Tweens::Kill(GetTransform());
  if (engine::Object::IsAlive(_button)) _button->OnClick().RemoveListeners(this);
  // Outside handlers are dropped too, so whoever listens must add its handler again after the view
  // has been disabled.
  CLICK_BUY.RemoveAll();
}

void BankPackView::OnBuyClicked() {
  // A tap without a model does nothing.
  if (BankPackModel* model = Model()) CLICK_BUY.Invoke(model->Pack);
}

void BankPackView::OnModelChanged(BankPackModel* model) {
  // The first icon is the template's own: the list keeps only pooled ones.
  auto& pooled = model->BoosterPackViews;
  // Without this the main icon would be treated as borrowed from the pool. Running it again on the
  // same model changes nothing.
  pooled.erase(std::remove(pooled.begin(), pooled.end(), _mainRewardEntityView), pooled.end());
  SetText(_timer, model->Time);
  SetText(_textNamePack, model->NamePack);
  SetText(_textShadowName, model->NamePack);
  // With a discount, Price is the amount before it, so these labels then carry the same text as
  // the crossed-out one.
  for (TextOverride* label : _textPrices) SetText(label, model->Price);
  if (engine::Object::IsAlive(_icon)) _icon->SetAsyncSprite(model->Icon);
  GetGameObject()->SetActive(model->IsAvailable);
  // The discount objects and labels of a MorePack view keep whatever state the template gave them.
  if (model->PackId == PackId::MorePack) return;
  const bool discounted = model->HasDiscount;
  Show(_currentPrice, discounted);
  Show(_discount, discounted);
  Show(_oldPrice, discounted);
  Show(_priceWithoutDiscount, !discounted);
  SetText(_txtCurrentPrice, model->PriceWithDiscount);
  SetText(_txtOldPrice, model->Price);
  if (discounted) {
    std::string text = kPatternDiscount;
    // The cast drops the fraction: 25 gives "-25%" and 33.9 gives "-33%".
    text.replace(text.find("{0}"), 3, std::to_string(static_cast<int>(model->Pack ? model->Pack->Discount : 0)));
    SetText(_txtDiscount, text);
  }
}

}  // namespace game

PD_COMPONENT(game::BankPackView, "BankPackView")
