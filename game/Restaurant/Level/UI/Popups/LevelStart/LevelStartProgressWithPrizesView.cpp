/*
 * Fills a progress bar from the model's prize counts, writes the counts as text and keeps a gift
 * box hopping beside it. Enabling starts the hop and the click listener, while a model change
 * hides the object or restarts the bar from empty. The bar's tween uses this view as its id and
 * the hop uses the gift's transform, so restarting one leaves the other running.
 */
#include "Restaurant/Level/UI/Popups/LevelStart/LevelStartProgressWithPrizesView.h"

#include <limits>
#include <string>

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/LoopType.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace game {

namespace {

// Drops the trailing zeros of the fixed six decimals, then a bare point: 2.5 goes from "2.500000"
// to "2.5" and 10 from "10.000000" to "10". The point stops the stripping before it reaches the
// zeros of a whole number.
std::string Number(float value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

void LevelStartProgressWithPrizesView::DeclareFields(engine::FieldList& f) {
  f.Add("_imageProgress", &LevelStartProgressWithPrizesView::_imageProgress);
  f.Add("_txtCountPrizes", &LevelStartProgressWithPrizesView::_txtCountPrizes);
  f.Add("_giftTransform", &LevelStartProgressWithPrizesView::_giftTransform);
  f.Add("_btnGiftBox", &LevelStartProgressWithPrizesView::_btnGiftBox);
}

void LevelStartProgressWithPrizesView::OnComponentEnabled() {
  BehaviourWithModel::OnComponentEnabled();
  PlayGiftAnimation();
  if (_btnGiftBox != nullptr) _btnGiftBox->OnClick().AddListener([this] { OnGiftBoxClicked(); }, this);
}

void LevelStartProgressWithPrizesView::OnComponentDisabled() {
  BehaviourWithModel::OnComponentDisabled();
  // Empties the bar so that the next showing doesn't begin with the old fill.
  _factor = 0;
  if (engine::Object::IsAlive(_imageProgress)) _imageProgress->SetFillAmount(0);
  engine::Tweens::Kill(this);
  if (_giftTransform != nullptr) engine::Tweens::Kill(_giftTransform);
  if (_btnGiftBox != nullptr) _btnGiftBox->OnClick().RemoveAllListeners();
}

void LevelStartProgressWithPrizesView::PlayGiftAnimation() {
  if (!engine::Object::IsAlive(_giftTransform)) return;
  engine::Tweens::Kill(_giftTransform);
  // A killed hop can leave the box in mid-air, so it returns to the origin before the new one
  // starts.
  _giftTransform->SetLocalPosition(engine::Vector3());
  engine::Sequence sequence = engine::Tweens::CreateSequence();
  sequence.AppendInterval(kIntervalGiftBox)
      .Append(engine::TransformTweens::LocalJump(_giftTransform, engine::Vector3(0, kDistanceUp, 0), 1.0f, 1,
                                                 kDurationGiftBox))
      .Join(engine::TransformTweens::Scale(_giftTransform, kScaleMin, kDurationGiftBox));
  // Yoyo plays every second pass backwards, bringing the box down and its scale back. The pause is
  // part of the sequence and is replayed as well.
  sequence.SetLoops(std::numeric_limits<int>::max(), engine::LoopType::Yoyo).SetId(_giftTransform);
}

void LevelStartProgressWithPrizesView::OnModelChanged(LevelStartProgressWithPrizesModel* model) {
  GetGameObject()->SetActive(model->IsDefaultLevelStart);
  if (!model->IsDefaultLevelStart) return;
  // Three of twelve prizes give 0.25. A total of zero gives an empty bar instead of a division by
  // zero.
  const float end = model->AllCountPrize > 0 ? model->CurrentCountPrize / model->AllCountPrize : 0.0f;
  PlayAnimation(end);
  if (engine::Object::IsAlive(_txtCountPrizes)) {
    std::string text = kPattern;
    // `kPattern` must contain both placeholders, since `replace` throws when `find` has no match.
    text.replace(text.find("{0}"), 3, Number(model->CurrentCountPrize));
    text.replace(text.find("{1}"), 3, Number(model->AllCountPrize));
    _txtCountPrizes->SetText(text);
  }
}

void LevelStartProgressWithPrizesView::PlayAnimation(float endFactor) {
  engine::Tweens::Kill(this);
  _factor = 0;
  // Draws the empty bar at once, because the tween waits for `kDelay` and the old fill would show
  // until then.
  OnUpdate();
  engine::Tweens::To([this] { return _factor; }, [this](float value) { _factor = value; }, endFactor, kDuration)
      .SetDelay(kDelay)
      .OnUpdate([this] { OnUpdate(); })
      .SetId(this);
}

void LevelStartProgressWithPrizesView::OnUpdate() {
  if (engine::Object::IsAlive(_imageProgress)) _imageProgress->SetFillAmount(_factor);
}

}  // namespace game

PD_COMPONENT(game::LevelStartProgressWithPrizesView, "LevelStartProgressWithPrizesView")
