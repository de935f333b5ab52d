/*
 * Stages the popup's reveal in two steps: enabling hides the gift caption, the gift pictures and
 * the Play button, and the end of the opening animation lets them in. Title and preview are filled
 * as soon as a model arrives, while the gift texts and tweens wait for both the model and the end
 * of the opening, whichever comes last. The tweens started here carry this view's id, so disabling
 * the view can kill them together.
 */
#include "Main/UI/Popup/NewRestaurant/NewRestaurantOpenedPopupView.h"

#include <cstdio>

#include "Main/UI/ImageOverride.h"
#include "Main/UI/TextOverride.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"

namespace game {

namespace {

// The tween holds the raw group pointer in both lambdas, so the group has to outlive the tween or
// the tween be killed first. Callers therefore give it the view's id.
engine::Tween Fade(engine::CanvasGroup* group, float to, float duration) {
  return engine::Tweens::To([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, to,
                            duration);
}

}  // namespace

void NewRestaurantOpenedPopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowViewWithModel::DeclareFields(f);
  // The keys are the template's field names and have to match them exactly; the C++ members behind
  // them can be renamed freely.
  f.Add("FireworksParticleSystems", &NewRestaurantOpenedPopupView::_fireworks);
  f.Add("_titleText", &NewRestaurantOpenedPopupView::_titleText);
  f.Add("_giftsText", &NewRestaurantOpenedPopupView::_giftsText);
  f.Add("_livesTimeText", &NewRestaurantOpenedPopupView::_livesTimeText);
  f.Add("_gemsText", &NewRestaurantOpenedPopupView::_gemsText);
  f.Add("_boosterText", &NewRestaurantOpenedPopupView::_boosterText);
  f.Add("_playText", &NewRestaurantOpenedPopupView::_playText);
  f.Add("_boosterImage", &NewRestaurantOpenedPopupView::_boosterImage);
  f.Add("_nextRestaurantPreviewImage", &NewRestaurantOpenedPopupView::_nextRestaurantPreviewImage);
  f.Add("_playButton", &NewRestaurantOpenedPopupView::_playButton);
  f.Add("_rewardsTxtCanvasGroup", &NewRestaurantOpenedPopupView::_rewardsTxtCanvasGroup);
  f.Add("_rewardsImageCanvasGroups", &NewRestaurantOpenedPopupView::_rewardsImageCanvasGroups);
}

std::string NewRestaurantOpenedPopupView::LivesTimeText(int minutes, const std::string& word) {
  // %02d pads but does not cut: 120 with " min" gives "120 min". No space is added, so the word
  // has to bring its own. An int takes at most 11 characters, which fits in 16 with the
  // terminator.
  char digits[16];
  std::snprintf(digits, sizeof(digits), "%02d", minutes);
  return std::string(digits) + word;
}

void NewRestaurantOpenedPopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  if (_rewardsTxtCanvasGroup != nullptr) _rewardsTxtCanvasGroup->SetAlpha(0.0f);
  for (engine::CanvasGroup* group : _rewardsImageCanvasGroups) {
    if (group == nullptr) continue;
    group->SetAlpha(0.0f);
    // The pictures shrink from 1.15 to 1. OutBack overshoots its target, so each dips a little
    // below 1 before it settles.
    group->GetTransform()->SetLocalScale(engine::Vector3::One() * kMaxScale);
  }
  if (_playButton != nullptr) _playButton->GetTransform()->SetLocalScale(engine::Vector3());
  // Cleared on every enable, so a model set during a new opening holds its gifts back until that
  // opening has ended.
  _isStartAnimationEnded = false;
  AddListener(_playButton, NewRestaurantOpenedInput::Play);
  // The first end of a scale animation after the enable is the opening's.
  SCALE_ANIMATION_COMPLETED.Add({this, &NewRestaurantOpenedPopupView::OnOpenAnimationEnded});
}

void NewRestaurantOpenedPopupView::OnComponentDisabled() {
  // Needed when the view is switched off before the opening ended; otherwise the handler has
  // already taken itself off.
  SCALE_ANIMATION_COMPLETED.Remove({this, &NewRestaurantOpenedPopupView::OnOpenAnimationEnded});
  engine::Tweens::Kill(engine::TweenId(this));
  BaseWindowViewWithModel::OnComponentDisabled();
}

void NewRestaurantOpenedPopupView::OnOpenAnimationEnded() {
  // Taken off at once, or the end of a later scale animation would start the gifts again.
  SCALE_ANIMATION_COMPLETED.Remove({this, &NewRestaurantOpenedPopupView::OnOpenAnimationEnded});
  _isStartAnimationEnded = true;
  // With no model yet nothing starts here; the flag set above lets OnModelChanged start the gifts
  // when one arrives.
  if (NewRestaurantOpenedModel* model = Model()) GiveGifts(*model);
}

void NewRestaurantOpenedPopupView::OnModelChanged(NewRestaurantOpenedModel* model) {
  if (_titleText != nullptr) _titleText->SetText(model->LocalizedTitle);
  if (_nextRestaurantPreviewImage != nullptr)
    _nextRestaurantPreviewImage->SetAsyncSprite(model->NextRestaurantPreviewImage);
  if (_isStartAnimationEnded) GiveGifts(*model);
}

void NewRestaurantOpenedPopupView::GiveGifts(const NewRestaurantOpenedModel& model) {
  if (_boosterImage != nullptr) _boosterImage->SetAsyncSprite(model.BoosterRewardImage);
  if (_giftsText != nullptr) _giftsText->SetText(model.LocalizedGifts);
  if (_playText != nullptr) _playText->SetText(model.LocalizedPlay);
  if (_livesTimeText != nullptr) _livesTimeText->SetText(LivesTimeText(model.TimeMinutesReward, model.LocalizedMinutes));
  if (_gemsText != nullptr) _gemsText->SetText(std::to_string(model.GemsCountReward));
  if (_boosterText != nullptr) _boosterText->SetText(std::to_string(model.BoosterCountReward));

  const engine::TweenId id(this);
  // Copied, so that popIn, which may run only after the caption's fade, does not read the member
  // through this.
  std::vector<engine::CanvasGroup*> pictures = _rewardsImageCanvasGroups;
  auto popIn = [pictures, id] {
    for (size_t i = 0; i < pictures.size(); ++i) {
      engine::CanvasGroup* group = pictures[i];
      if (group == nullptr) continue;
      // Each picture starts 0.15 s after the one before: delays 0, 0.15 and 0.3 s for three. A
      // null entry still uses up its place and leaves a gap.
      const float delay = static_cast<float>(i) * kDelay;
      Fade(group, 1.0f, kDuration).SetDelay(delay).SetEase(engine::Ease::OutBack).SetId(id);
      engine::TransformTweens::Scale(group->GetTransform(), 1.0f, kDuration)
          .SetDelay(delay)
          .SetEase(engine::Ease::OutBack)
          .SetId(id);
    }
  };
  if (_rewardsTxtCanvasGroup != nullptr) {
    Fade(_rewardsTxtCanvasGroup, 1.0f, kDuration).OnComplete(popIn).SetId(id);
  } else {
    popIn();
  }
  if (_playButton != nullptr) {
    // The delay counts from this call, not from the pictures: the button grows from 0.6 to 0.9 s.
    // With a caption (0.3 s), a third picture also runs from 0.6 to 0.9 s, so both end together.
    // ALL_ANIMATION_FINISHED hangs on this tween alone.
    engine::TransformTweens::Scale(_playButton->GetTransform(), 1.0f, kDuration)
        .SetDelay(kPlayDelay)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([this] { ALL_ANIMATION_FINISHED.Invoke(); })
        .SetId(id);
  }
}

}  // namespace game

PD_COMPONENT(game::NewRestaurantOpenedPopupView, "NewRestaurantOpenedPopupView")
