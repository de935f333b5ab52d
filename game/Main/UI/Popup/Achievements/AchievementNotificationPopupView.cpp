/*
 * Animates the notification's entrance and keeps its buttons inactive until it arrives. Awake
 * records the designed place, enabling moves the content below it and hides the title, and an
 * active model starts the tweens that bring both back. The tweens share one id made from this
 * view, so disabling can stop them together.
 */
#include "Main/UI/Popup/Achievements/AchievementNotificationPopupView.h"

#include "Main/UI/TextOverride.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"

namespace game {

void AchievementNotificationPopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowViewWithModel::DeclareFields(f);
  f.Add("_successText", &AchievementNotificationPopupView::_successText);
  f.Add("_achievementText", &AchievementNotificationPopupView::_achievementText);
  f.Add("_titleGroup", &AchievementNotificationPopupView::_titleGroup);
  f.Add("_contentGroup", &AchievementNotificationPopupView::_contentGroup);
  f.Add("_openButton", &AchievementNotificationPopupView::_openButton);
  f.Add("_content", &AchievementNotificationPopupView::_content);
}

void AchievementNotificationPopupView::Awake() {
  BaseWindowViewWithModel::Awake();
  if (_content != nullptr) {
    // Must be read before OnComponentEnabled shifts the content; reading it later would take the
    // lowered place as the goal and sink the popup further on each opening.
    _endPosition = _content->Position();
    _hasEndPosition = true;
  }
}

bool AchievementNotificationPopupView::AreButtonsAwake() const {
  // Reads the open button alone, so a view without one reports false even when its close button is
  // active.
  return _openButton != nullptr && _openButton->GetGameObject()->ActiveSelf();
}

void AchievementNotificationPopupView::SetButtonsAwake(bool isAwake) {
  if (_btnClose != nullptr) _btnClose->GetGameObject()->SetActive(isAwake);
  if (_openButton != nullptr) _openButton->GetGameObject()->SetActive(isAwake);
}

void AchievementNotificationPopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  AddListener(_openButton, AchievementNotificationInput::OpenAchievementInput);
  // Each opening starts from the recorded place, not the current one: a place at y = 3 starts at y
  // = 1.
  if (_content != nullptr && _hasEndPosition)
    _content->SetPosition(_endPosition - engine::Vector3(0.0f, kStartOffset, 0.0f));
  if (_titleGroup != nullptr) _titleGroup->SetAlpha(0.0f);
  SetButtonsAwake(false);
}

void AchievementNotificationPopupView::OnComponentDisabled() {
  // The tween callbacks capture this view and its parts; killing them here keeps a half-finished
  // entrance from waking the buttons after the view is disabled.
  engine::Tweens::Kill(engine::TweenId(this));
  BaseWindowViewWithModel::OnComponentDisabled();
}

void AchievementNotificationPopupView::OnModelChanged(AchievementNotificationModel* model) {
  if (_successText != nullptr) _successText->SetText(model->LocalizedSuccessTitle);
  if (_achievementText != nullptr) _achievementText->SetText(model->LocalizedAchievement);
  if (_contentGroup != nullptr) _contentGroup->SetAlpha(model->IsActiveNotification ? 1.0f : 0.0f);
  // An inactive model only hides the content group; without this return the entrance would play
  // again when the message is dismissed.
  if (!model->IsActiveNotification) return;
  const engine::TweenId id(this);
  // 0.5 - 0.3 gives a 0.2 s wait, so the title fade and the success text's shrink finish together
  // with the content's move at 0.5 s.
  const float delay = kScaleTime - kFadeTime;
  engine::Transform* success = _successText != nullptr ? _successText->GetTransform() : nullptr;
  // The success line starts at twice its size and settles to 1 in the last tween below.
  if (success != nullptr) success->SetLocalScale(engine::Vector3::One() * kMaxScale);
  if (_content != nullptr) {
    _content->SetLocalScale(engine::Vector3());
    engine::TransformTweens::Scale(_content, 1.0f, kScaleTime).SetEase(engine::Ease::OutBack).SetId(id);
    // Scale and move run side by side, but only the move wakes the buttons, as both have the same
    // length.
    engine::TransformTweens::Move(_content, _endPosition, kScaleTime)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([this] { SetButtonsAwake(true); })
        .SetId(id);
  } else {
    // With no content there is no move to complete, so the buttons must be woken here or they
    // would stay inactive.
    SetButtonsAwake(true);
  }
  if (_titleGroup != nullptr) {
    engine::CanvasGroup* group = _titleGroup;
    engine::Tweens::To([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 1.0f,
                       kFadeTime)
        .SetDelay(delay)
        .SetEase(engine::Ease::Linear)
        .SetId(id);
  }
  if (success != nullptr)
    engine::TransformTweens::Scale(success, 1.0f, kFadeTime)
        .SetDelay(delay)
        .SetEase(engine::Ease::OutBack)
        .SetId(id);
}

}  // namespace game

PD_COMPONENT(game::AchievementNotificationPopupView, "AchievementNotificationPopupView")
