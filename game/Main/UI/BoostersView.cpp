/*
 * Draws a booster card from its model: OnApplyModel starts the fade-in, and OnModelChanged writes
 * the texts, the icon and what is visible. The fade carries the card's transform as its id, which
 * is how OnComponentDisabled finds it again. The text and visibility helpers skip references that
 * are not alive, so a template may leave those parts out.
 */
#include "Main/UI/BoostersView.h"

#include <string>

#include "Main/UI/ImageOverride.h"
#include "engine/Render/Material.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/Tweens.h"
#include "engine/Tween/UiTweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Text.h"

namespace game {

namespace {

void SetText(engine::Text* text, const std::string& value) {
  if (engine::Object::IsAlive(text)) text->SetText(value);
}

void SetActive(engine::Component* component, bool active) {
  if (engine::Object::IsAlive(component)) component->GetGameObject()->SetActive(active);
}

void SetActive(engine::GameObject* object, bool active) {
  if (engine::Object::IsAlive(object)) object->SetActive(active);
}

}  // namespace

engine::Button* BoostersView::MainButton() const {
  return GetComponent<engine::Button>();
}

void BoostersView::OnApplyModel(BoosterModel* model) {
  BehaviourWithModel<BoosterModel>::OnApplyModel(model);
  // Applying no model starts no fade, and neither does a card without a live canvas group.
  if (model == nullptr || !engine::Object::IsAlive(_canvasGroup)) return;
  _canvasGroup->SetAlpha(0.0f);
  // With a FadeDelayTime of 0.3 the card stays invisible for 0.3 s and is opaque at 0.5 s. The id
  // must match the one killed in OnComponentDisabled.
  engine::UiTweens::Fade(_canvasGroup, 1.0f, kTime).SetDelay(model->FadeDelayTime).SetId(GetTransform());
}

void BoostersView::OnModelChanged(BoosterModel* model) {
  // The Type tested is the card's own, set in the template, not the model's.
  if (Type == EntityType::None) {
    // Only the coming-soon text: no icon, count, buttons or lock decoration.
    SetText(_name, model->LocalizationComingSoon);
    SetActive(_icon, false);
    SetActive(_count, false);
    SetActive(InfoButton, false);
    SetActive(_goUnlocked, false);
    SetActive(_goLocked, false);
    return;
  }
  SetText(_price, std::to_string(model->Price));
  SetText(_priceShadow, std::to_string(model->Price));
  // A count of 3 reads "x3".
  SetText(_count, kCount + std::to_string(model->Count));
  SetText(_freeLocalization, model->LocalizationFree);
  SetText(_freeLocalizationShadow, model->LocalizationFree);
  SetActive(BuyButton, !model->IsFreeButton);
  SetActive(FreeButton, model->IsFreeButton);
  SetText(_name, model->LocalizationName);
  SetText(_unlockedAtLevel, model->UnlockedAtLevel);
  if (engine::Object::IsAlive(_icon)) {
    // An open booster passes null instead of skipping the call, so that black and white from an
    // earlier locked draw does not stay on the icon.
    _icon->SetMaterial(model->IsLevelOpen ? nullptr : _blackAndWhite);
    _icon->SetAsyncSprite(model->AsyncSprite);
  }
  // Both objects are set on every draw, because a redraw can change the card from locked to open.
  SetActive(_goUnlocked, model->IsLevelOpen);
  SetActive(_goLocked, !model->IsLevelOpen);
}

void BoostersView::OnComponentDisabled() {
  engine::Tweens::Kill(GetTransform());
}

void BoostersView::DeclareFields(engine::FieldList& f) {
  f.Add("Type", &BoostersView::Type);
  f.Add("BuyButton", &BoostersView::BuyButton);
  f.Add("FreeButton", &BoostersView::FreeButton);
  f.Add("InfoButton", &BoostersView::InfoButton);
  f.Add("_icon", &BoostersView::_icon);
  f.Add("_price", &BoostersView::_price);
  f.Add("_priceShadow", &BoostersView::_priceShadow);
  f.Add("_count", &BoostersView::_count);
  f.Add("_name", &BoostersView::_name);
  f.Add("_unlockedAtLevel", &BoostersView::_unlockedAtLevel);
  f.Add("_freeLocalization", &BoostersView::_freeLocalization);
  f.Add("_freeLocalizationShadow", &BoostersView::_freeLocalizationShadow);
  f.Add("_canvasGroup", &BoostersView::_canvasGroup);
  f.Add("_goUnlocked", &BoostersView::_goUnlocked);
  f.Add("_goLocked", &BoostersView::_goLocked);
  f.Add("_blackAndWhite", &BoostersView::_blackAndWhite);
}

}  // namespace game

PD_COMPONENT(game::BoostersView, "BoostersView")
