/*
 * Copies an offer's model into the popup's texts, sprites and buttons, and ties each of four
 * buttons to one LevelGoalFailedInput. The view decides nothing about the offer: a press goes out
 * as an input, and a changed model comes back through OnModelChanged, which redraws everything.
 * Scene references that are absent or destroyed are skipped while drawing, so a layout may leave
 * some of them out.
 */
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/LevelGoalFailedPopupView.h"

#include <string>

#include "Main/UI/CurrencyView.h"
#include "Main/UI/ImageOverride.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace game {

namespace {

void SetText(engine::Text* text, const std::string& value) {
  if (engine::Object::IsAlive(text)) text->SetText(value);
}

// Switches the component's whole GameObject, so a hidden button takes its children with it.
void SetShown(engine::Component* component, bool shown) {
  if (engine::Object::IsAlive(component)) component->GetGameObject()->SetActive(shown);
}

void SetSprite(ImageOverride* image, const std::shared_ptr<AsyncSprite>& sprite) {
  if (engine::Object::IsAlive(image)) image->SetAsyncSprite(sprite);
}

}  // namespace

// The strings are the names under which the references are registered; BottomRightCorner has no
// underscore, unlike its member, so the names cannot be derived from the members.
void LevelGoalFailedPopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowViewWithModel::DeclareFields(f);
  f.Add("_btnBuy", &LevelGoalFailedPopupView::_btnBuy);
  f.Add("_applyBtn", &LevelGoalFailedPopupView::_applyBtn);
  f.Add("_gemsBtn", &LevelGoalFailedPopupView::_gemsBtn);
  f.Add("_watchBtn", &LevelGoalFailedPopupView::_watchBtn);
  f.Add("_applyText", &LevelGoalFailedPopupView::_applyText);
  f.Add("_txtPrice", &LevelGoalFailedPopupView::_txtPrice);
  f.Add("_txtTitle", &LevelGoalFailedPopupView::_txtTitle);
  f.Add("_txtReason", &LevelGoalFailedPopupView::_txtReason);
  f.Add("_txtUse", &LevelGoalFailedPopupView::_txtUse);
  f.Add("_txtCountDefaultWithADS", &LevelGoalFailedPopupView::_txtCountDefaultWithADS);
  f.Add("_txtCountADSWithADS", &LevelGoalFailedPopupView::_txtCountADSWithADS);
  f.Add("_txtButtonWatch", &LevelGoalFailedPopupView::_txtButtonWatch);
  f.Add("_adsBoosterCountTxt", &LevelGoalFailedPopupView::_adsBoosterCountTxt);
  f.Add("_titleImage", &LevelGoalFailedPopupView::_titleImage);
  f.Add("_boosterDefaultImageWithADS", &LevelGoalFailedPopupView::_boosterDefaultImageWithADS);
  f.Add("_boosterADSImageWithADS", &LevelGoalFailedPopupView::_boosterADSImageWithADS);
  f.Add("_currencyView", &LevelGoalFailedPopupView::_currencyView);
  f.Add("_cloudHintContainer", &LevelGoalFailedPopupView::_cloudHintContainer);
  f.Add("_holderADS", &LevelGoalFailedPopupView::_holderADS);
  f.Add("BottomRightCorner", &LevelGoalFailedPopupView::_bottomRightCorner);
}

// Falls back to the popup's own transform, so a layout without a container still gives the hint a
// parent.
engine::Transform* LevelGoalFailedPopupView::CloudHintContainer() const {
  return _cloudHintContainer != nullptr ? _cloudHintContainer : GetTransform();
}

// Null when the icon is absent or destroyed; callers must check.
engine::Transform* LevelGoalFailedPopupView::BoosterIconTransform() const {
  return engine::Object::IsAlive(_boosterDefaultImageWithADS) ? _boosterDefaultImageWithADS->GetTransform()
                                                              : nullptr;
}

game::FailedType LevelGoalFailedPopupView::FailedType() const {
  return Model() != nullptr ? Model()->FailedType : game::FailedType::None;
}

void LevelGoalFailedPopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  AddListener(_btnBuy, LevelGoalFailedInput::BuyInput);
  AddListener(_applyBtn, LevelGoalFailedInput::ApplyInput);
  AddListener(_gemsBtn, LevelGoalFailedInput::GemsInput);
  AddListener(_watchBtn, LevelGoalFailedInput::WatchADSInput);
}

// Writes every element on each call, including those about to be hidden, so nothing from an
// earlier model remains.
void LevelGoalFailedPopupView::OnModelChanged(LevelGoalFailedPopupModel* model) {
  // The side-by-side layout needs an ad and an offer other than the second chance. The watch
  // button below depends on IsADS alone, so a second chance with an ad shows the button without
  // this layout.
  if (engine::Object::IsAlive(_holderADS)) _holderADS->SetActive(model->IsADS && !model->IsSecondChance);
  SetText(_txtCountADSWithADS, model->LocalizationADSBooster);
  SetText(_txtCountDefaultWithADS, model->LocalizationDefaultBooster);
  SetText(_txtButtonWatch, model->LocalizationWatchButton);
  SetSprite(_boosterDefaultImageWithADS, model->BoosterDefaultSprite);
  SetSprite(_boosterADSImageWithADS, model->BoosterADSSprite);
  // Written even when the booster is not for sale, when Price has no meaning; the buy button's
  // condition below covers that case.
  SetText(_txtPrice, std::to_string(model->Price));
  SetText(_txtTitle, model->LocalizationTitle);
  SetSprite(_titleImage, model->ConditionSprite);
  SetText(_applyText, model->LocalizationUse);
  SetText(_txtUse, model->LocalizationUse);
  SetText(_txtReason, model->LocalizationReason);
  if (engine::Object::IsAlive(_currencyView)) _currencyView->SetModel(model->CurrencyModel);
  SetText(_adsBoosterCountTxt, model->BoosterADSCount);
  SetShown(_watchBtn, model->IsADS);
  // Use and buy exclude each other: 2 owned shows use only, 0 owned and for sale shows buy only,
  // and 0 owned without a sale shows neither.
  SetShown(_applyBtn, model->CountBoosters > 0);
  SetShown(_btnBuy, model->CountBoosters <= 0 && model->IsForSale);
}

}  // namespace game

PD_COMPONENT(game::LevelGoalFailedPopupView, "LevelGoalFailedPopupView")
