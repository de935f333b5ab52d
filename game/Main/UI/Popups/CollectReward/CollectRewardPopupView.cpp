/*
 * Draws the gift box popup from the model's state and turns taps into an input or a request for
 * items. OnModelChanged chooses the active objects and the box's animation, and leaves in
 * _collectAsksNextPage what the next tap on the collect button means. DoScale adds the view's own
 * tweens to the base animation, all tagged with the view's transform so that one Kill ends them
 * together.
 */
#include "Main/UI/Popups/CollectReward/CollectRewardPopupView.h"

#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/UI/ComponentPoolFactory.h"
#include "Main/UI/Popups/CollectReward/CollectRewardPopupAnimator.h"
#include "Main/UI/TextOverride.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Resources/FontAsset.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Skeleton/AnimationState.h"
#include "engine/Skeleton/SkeletonGraphic.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "engine/Tween/UiTweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"

namespace game {

namespace {

void SetActive(engine::GameObject* object, bool active) {
  if (engine::Object::IsAlive(object)) object->SetActive(active);
}

void SetActive(engine::Component* component, bool active) {
  if (engine::Object::IsAlive(component)) component->GetGameObject()->SetActive(active);
}

// A missing localization service or main font counts as the default font, so the first title is
// filled in those cases too.
bool IsDefaultMainFont() {
  const LocalizationManager* localization = LocalizationManager::Instance;
  return localization == nullptr || localization->MainFont == nullptr ||
         localization->MainFont == engine::FontAsset::Default();
}

}  // namespace

void CollectRewardPopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  // State from an earlier showing is undone here: the first tap must open the box again, and
  // ShowConfetti only ever switches the confetti on.
  _collectAsksNextPage = false;
  if (engine::Object::IsAlive(_collectBtn))
    _collectBtn->OnClick().AddListener([this] { OnCollectClicked(); }, this);
  for (engine::GameObject* confetti : _confetti) SetActive(confetti, false);
}

void CollectRewardPopupView::OnComponentDisabled() {
  BaseWindowViewWithModel::OnComponentDisabled();
  engine::Tweens::Kill(GetTransform());
  if (engine::Object::IsAlive(_collectBtn)) _collectBtn->OnClick().RemoveListeners(this);
}

void CollectRewardPopupView::OnCollectClicked() {
  if (_collectAsksNextPage) {
    GET_GIFT.Invoke();
  } else {
    OnInputReceived(WelcomeBackInput::GetGiftInput, {});
  }
}

void CollectRewardPopupView::OnModelChanged(CollectRewardModel* model) {
  const GiftState state = model->State;
  const bool boxClosedOrOpening = state == GiftState::GetGift || state == GiftState::InProgress;
  SetActive(_box, state != GiftState::None);
  for (size_t i = 0; i < _titleTexts.size(); ++i) {
    TextOverride* title = _titleTexts[i];
    if (!engine::Object::IsAlive(title)) continue;
    // Only the first title depends on the font: with another main font it is emptied, while the
    // remaining titles carry the text in either case.
    title->SetText(i == 0 && !IsDefaultMainFont() ? std::string() : model->LocalizationTitle);
  }
  if (engine::Object::IsAlive(_tapToContinueText))
    _tapToContinueText->SetText(model->LocalizationTapToContinue);
  // The collect and close buttons are never both switched on: collect serves GetGift and
  // InProgress, close serves Exit and None.
  SetActive(_collectBtn, boxClosedOrOpening);
  SetActive(_btnClose, !boxClosedOrOpening);
  // PlayBox skips a skeleton that is inactive in the hierarchy, so it runs after the box has been
  // switched on.
  PlayBox(state);
  SetActive(_effect, state == GiftState::GetGift);
  _collectAsksNextPage = state == GiftState::InProgress;
  // Comes last because the handler may change the model and cause another redraw. Once items are
  // counted, RewardIndex is above 0 and later redraws do not ask again.
  if (!boxClosedOrOpening && model->RewardIndex == 0) GET_GIFT.Invoke();
}

void CollectRewardPopupView::PlayBox(GiftState state) {
  if (!engine::Object::IsAlive(_boxAnimation) || !_boxAnimation->GetGameObject()->ActiveInHierarchy()) return;
  if (!_boxAnimation->HasAnimationState()) _boxAnimation->Initialize();
  engine::AnimationState* animation = _boxAnimation->GetAnimationState();
  if (animation == nullptr) return;
  const bool closed = state == GiftState::GetGift;
  const std::string name = closed ? kIdleAnimation : kOpenAnimation;
  // The opening plays once; a redraw of an open box leaves it open.
  if (!closed && _boxAnimation->CurrentAnimation() == name) return;
  // The last argument is the loop flag: the idle jump repeats, the opening plays once.
  animation->SetAnimation(0, name, closed);
}

void CollectRewardPopupView::ShowConfetti() {
  for (engine::GameObject* confetti : _confetti) SetActive(confetti, true);
}

bool CollectRewardPopupView::IsShowEffects() const {
  return engine::Object::IsAlive(_effectsParent) && _effectsParent->ActiveSelf();
}

void CollectRewardPopupView::SetIsShowEffects(bool show) {
  SetActive(_effectsParent, show);
}

void CollectRewardPopupView::DoScale(const engine::Vector3& source, const engine::Vector3& target) {
  BaseWindowViewWithModel::DoScale(source, target);
  engine::Transform* transform = GetTransform();
  engine::Tweens::Kill(transform);
  // A source of (1, 1, 1) means the popup is closing. The squared distance allows for rounding, up
  // to about 0.00001 in length.
  if ((source - engine::Vector3::One()).SqrMagnitude() < 1e-10f) {
    if (engine::Object::IsAlive(_canvasGroup))
      engine::UiTweens::Fade(_canvasGroup, 0.0f, kDuration).SetEase(engine::Ease::Linear).SetId(transform);
    SetActive(_tapToContinueText, false);
    return;
  }
  // Set after Kill, so no earlier tween can move the scale away from this starting point.
  transform->SetLocalScale(engine::Vector3(0.0f, 1.0f, 0.0f));
  engine::TransformTweens::Scale(transform, engine::Vector3::One(), kDuration)
      .SetEase(engine::Ease::OutBack)
      .SetId(transform);
  if (engine::Object::IsAlive(_tapToContinueText)) {
    // Closing switches the line off, so a view shown again must switch it back on.
    SetActive(_tapToContinueText, true);
    engine::Transform* tap = _tapToContinueText->GetTransform();
    tap->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    // The line starts when the popup's own 0.4 s scale ends and is full size 0.8 s after the
    // start. It carries the popup's transform as its id, not its own, so that the Kill above
    // reaches it.
    engine::TransformTweens::Scale(tap, 1.0f, kDuration)
        .SetDelay(kDuration)
        .SetEase(engine::Ease::OutBack)
        .SetId(transform);
  }
}

std::unique_ptr<WindowPopupAnimator> CollectRewardPopupView::CreateAnimator() {
  return std::make_unique<CollectRewardPopupAnimator>(this, this, _moveableObjects);
}

// Each string is the template's name for the object, so a key and its template must change
// together.
void CollectRewardPopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowViewWithModel::DeclareFields(f);
  f.Add("_titleTexts", &CollectRewardPopupView::_titleTexts);
  f.Add("_tapToContinueText", &CollectRewardPopupView::_tapToContinueText);
  f.Add("_boxAnimation", &CollectRewardPopupView::_boxAnimation);
  f.Add("_collectBtn", &CollectRewardPopupView::_collectBtn);
  f.Add("_effect", &CollectRewardPopupView::_effect);
  f.Add("_box", &CollectRewardPopupView::_box);
  f.Add("_confetti", &CollectRewardPopupView::_confetti);
  f.Add("_effectsParent", &CollectRewardPopupView::_effectsParent);
  f.Add("_canvasGroup", &CollectRewardPopupView::_canvasGroup);
  f.Add("_factory", &CollectRewardPopupView::_factory);
  f.Add("_customersTransform", &CollectRewardPopupView::_customersTransform);
}

}  // namespace game

PD_COMPONENT(game::CollectRewardPopupView, "CollectRewardPopupView")
