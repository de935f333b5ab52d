/*
 * Restyles and moves the two tab buttons of the bank popup, and fills its texts. Awake records
 * each button's rest height; SetActiveButton and PlayOpening compute their targets from that
 * record through Place, so repeated tab switches don't add up to a drift. SetActiveButton,
 * PlayOpening and PlayClosing each kill a button's running tween before starting another, using
 * the button's transform as the tween id. A button whose image is not alive is skipped.
 */
#include "Main/UI/Bank/BankPopupView.h"

#include "Main/UI/Bank/BankPopupAnimator.h"
#include "Main/UI/CurrencyView.h"
#include "Main/UI/TextOverride.h"
#include "Main/UI/Windows/TabItemView.h"
#include "Main/UI/Windows/WindowPopupAnimator.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Image.h"

namespace game {

void BankPopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowView::DeclareFields(f);
  f.Add("_tabs", &BankPopupView::_tabs);
  f.Add("_tabContainer", &BankPopupView::_tabContainer);
  f.Add("_currencyView", &BankPopupView::_currencyView);
  f.Add("_txtGems", &BankPopupView::_txtGems);
  f.Add("_txtBoosters", &BankPopupView::_txtBoosters);
  f.Add("_txtRemoveAds", &BankPopupView::_txtRemoveAds);
  f.Add("_gemsBtn", &BankPopupView::_gemsBtn);
  f.Add("_boostersBtn", &BankPopupView::_boostersBtn);
  f.Add("_spriteGemsButtons", &BankPopupView::_spriteGemsButtons);
  f.Add("_spriteBoostersButtons", &BankPopupView::_spriteBoostersButtons);
  f.Add("_fontAssets", &BankPopupView::_fontAssets);
  f.Add("_upButtonText", &BankPopupView::_upButtonText);
}

void BankPopupView::Awake() {
  BaseWindowView::Awake();
  // The heights have to be read before a button is moved, because Place adds its offset to them. A
  // missing button keeps 0.
  for (size_t i = 0; i < 2; ++i)
    if (engine::Transform* button = Button(i)) _restHeights[i] = button->LocalPosition().y;
}

void BankPopupView::OnComponentDisabled() {
  // Tweens end before the base class handles the disabling, so none goes on moving a button of a
  // disabled popup.
  for (size_t i = 0; i < 2; ++i)
    if (engine::Transform* button = Button(i)) engine::Tweens::Kill(button, true);
  BaseWindowView::OnComponentDisabled();
}

std::unique_ptr<WindowPopupAnimator> BankPopupView::CreateAnimator() {
  return std::make_unique<BankPopupAnimator>(this, this, _moveableObjects);
}

engine::Transform* BankPopupView::Button(size_t i) const {
  engine::Image* image = i == 0 ? _gemsBtn : _boostersBtn;
  return engine::Object::IsAlive(image) ? image->GetTransform() : nullptr;
}

// Converts kDistance from world to local units by dividing by the parent's world scale: at a scale
// of 0.01, 0.3 becomes 30. The gems button's parent serves for both buttons. With no parent or a
// scale of 0 the result is 0, which also avoids a division by zero.
float BankPopupView::Distance() const {
  const engine::Transform* parent = Button(0) != nullptr ? Button(0)->Parent() : nullptr;
  const float scale = parent != nullptr ? parent->LossyScale().y : 0.0f;
  return scale > 0.0f ? kDistance / scale : 0.0f;
}

float BankPopupView::Place(size_t i, BankTab tab) const {
  // Relies on the BankTab values matching the button indices, Gems 0 and Boosters 1.
  const bool active = static_cast<size_t>(tab) == i;
  return _restHeights[i] + (active ? 0.0f : Distance());
}

void BankPopupView::SetActiveButton(BankTab tab) {
  const float distance = Distance();
  for (size_t i = 0; i < 2; ++i) {
    const bool active = static_cast<size_t>(tab) == i;
    const auto& sprites = i == 0 ? _spriteGemsButtons : _spriteBoostersButtons;
    engine::Image* image = i == 0 ? _gemsBtn : _boostersBtn;
    if (engine::Object::IsAlive(image) && sprites.size() == 2) image->SetSprite(sprites[active ? 0 : 1]);
    TextOverride* label = i < _upButtonText.size() ? _upButtonText[i] : nullptr;
    if (engine::Object::IsAlive(label) && _fontAssets.size() == 2)
      label->SetFontMaterial(_fontAssets[active ? 1 : 0]);
    engine::Transform* button = Button(i);
    if (button == nullptr) continue;
    // Killed before the position is set, or the old tween would overwrite the new start.
    engine::Tweens::Kill(button);
    engine::Vector3 at = button->LocalPosition();
    // With a rest height of 100 and a distance of 30, the active button goes from 70 to 100 and
    // the other from 100 to 130, so both travel upwards.
    at.y = _restHeights[i] - (active ? distance : 0.0f);
    button->SetLocalPosition(at);
    engine::TransformTweens::LocalMoveY(button, Place(i, tab), kDuration)
        .SetEase(engine::Ease::OutBack)
        .SetId(button);
  }
}

void BankPopupView::PlayOpening(BankTab tab) {
  const bool atOnce = engine::Time::TimeScale() > 1.0f;
  for (size_t i = 0; i < 2; ++i) {
    engine::Transform* button = Button(i);
    if (button == nullptr) continue;
    engine::Tweens::Kill(button);
    engine::Vector3 at = button->LocalPosition();
    // kHiddenHeight is added in local units, without the scale conversion that Distance does.
    at.y = atOnce ? Place(i, tab) : _restHeights[i] + kHiddenHeight;
    button->SetLocalPosition(at);
    if (atOnce) continue;
    // The delay leaves the button at its hidden height until the base duration has passed.
    engine::TransformTweens::LocalMoveY(button, Place(i, tab), kDuration)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(WindowPopupAnimator::kBaseDuration())
        .SetId(button);
  }
}

void BankPopupView::PlayClosing() {
  for (size_t i = 0; i < 2; ++i) {
    engine::Transform* button = Button(i);
    if (button == nullptr) continue;
    engine::Tweens::Kill(button);
    // The target is relative to the current height, not the rest height, so closing can start in
    // the middle of another move: a button at 130 rises to 1130.
    engine::TransformTweens::LocalMoveY(button, button->LocalPosition().y + kHiddenHeight, kDuration)
        .SetEase(engine::Ease::Linear)
        .SetId(button);
  }
}

void BankPopupView::SetTexts(const std::string& gems, const std::string& boosters,
                             const std::string& removeAds) {
  if (engine::Object::IsAlive(_txtGems)) _txtGems->SetText(gems);
  if (engine::Object::IsAlive(_txtBoosters)) _txtBoosters->SetText(boosters);
  if (engine::Object::IsAlive(_txtRemoveAds)) _txtRemoveAds->SetText(removeAds);
}

}  // namespace game

PD_COMPONENT(game::BankPopupView, "BankPopupView")
