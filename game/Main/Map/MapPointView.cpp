/*
 * Draws one map point from its model and runs that point's tweens. OnApplyModel resets what
 * earlier tweens may have moved and starts observing the model's key counter. OnObjectChanged then
 * sends a counter change to the count text alone and other changes to OnModelChanged, which
 * redraws the parts and restarts the marker and current-point loops. Three tween ids (the view,
 * the marker's transform, the point transform) let one effect restart without cutting off the
 * others, and KillTweens has to cover all three.
 */
#include "Main/Map/MapPointView.h"

#include "Main/UI/Hints/CircleChestHintView.h"

#include <string>

#include "Main/UI/Text3DOverride.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Render/Material.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/WorldText.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/LoopType.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"

namespace game {

namespace {
// Skips a null or destroyed object, so a point may lack some of its parts.
void Show(engine::GameObject* object, bool isShown) {
  if (engine::Object::IsAlive(object)) object->SetActive(isShown);
}
}  // namespace

// _rewardsStartPosition is not declared here because Awake reads it from the marker itself.
void MapPointView::DeclareFields(engine::FieldList& f) {
  f.Add("_maskColor", &MapPointView::_maskColor);
  f.Add("_levelNumberText", &MapPointView::_levelNumberText);
  f.Add("_goLevelNumber", &MapPointView::_goLevelNumber);
  f.Add("_countToUnlockText", &MapPointView::_countToUnlockText);
  f.Add("_goStars", &MapPointView::_goStars);
  f.Add("_goComplete", &MapPointView::_goComplete);
  f.Add("_goRewards", &MapPointView::_goRewards);
  f.Add("_goRewardsMask", &MapPointView::_goRewardsMask);
  f.Add("_goChest", &MapPointView::_goChest);
  f.Add("_findParticle", &MapPointView::_findParticle);
  f.Add("_goCurrentParticle", &MapPointView::_goCurrentParticle);
  f.Add("_currentEffectParticle", &MapPointView::_currentEffectParticle);
  f.Add("_pointTransform", &MapPointView::_pointTransform);
  f.Add("_chestHint", &MapPointView::_chestHint);
  f.Add("_particleBeforeCollect", &MapPointView::_particleBeforeCollect);
  f.Add("_particleAfterCollect", &MapPointView::_particleAfterCollect);
  f.Add("_starEffectParticle", &MapPointView::_starEffectParticle);
  f.Add("_activeMaterial", &MapPointView::_activeMaterial);
  f.Add("_currentMaterial", &MapPointView::_currentMaterial);
}

// The rest position has to be read before the marker first bobs: SetRewards returns the marker to
// it and measures the climb from it.
void MapPointView::Awake() {
  if (engine::Object::IsAlive(_goRewards)) _rewardsStartPosition = _goRewards->GetTransform()->LocalPosition();
}

engine::Vector3 MapPointView::RewardsPosition() const {
  return engine::Object::IsAlive(_goRewards) ? _goRewards->GetTransform()->Position() : engine::Vector3::Zero();
}

// Leaves the old counter first, so binding another model, or null, never leaves this view
// observing two counters. The shared pointer keeps that counter alive until then, even when its
// model is already gone.
void MapPointView::OnApplyModel(MapPointModel* model) {
  if (_observedCounter) _observedCounter->RemoveObserver(this);
  _observedCounter.reset();
  // This flag and the hidden particles below go together: TryToPlayAnimationBeforeComplete refuses
  // to start while either still says the effect is on.
  _isChestReadyShown = false;
  if (model == nullptr) return;
  _observedCounter = model->CountToUnlockModel;
  _observedCounter->AddObserver(this);
  Show(_particleBeforeCollect, false);
  Show(_particleAfterCollect, false);
  // A shake killed halfway leaves the point tilted, so the angle is cleared before the new look is
  // drawn.
  if (engine::Object::IsAlive(_pointTransform)) _pointTransform->SetLocalEulerAngles(engine::Vector3::Zero());
  GetTransform()->SetLocalScale(engine::Vector3::One());
  if (auto* body = model->BodySprite.Get()) {
    engine::Transform* transform = body->GetTransform();
    // A chest body is lifted by 0.3 and keeps its own scale; other bodies go back to scale one at
    // the origin.
    if (model->MapPointType == MapPointType::Chest) {
      transform->SetLocalPosition({0.0f, kChestUpPosition, 0.0f});
    } else {
      transform->SetLocalScale(engine::Vector3::One());
      transform->SetLocalPosition(engine::Vector3::Zero());
    }
  }
  // Each bind starts from this material. SetCurrent replaces it with _activeMaterial on the
  // current point, and only a new bind puts it back.
  SetLevelMaterial(_currentMaterial);
}

// A counter change stops at the text, so a new key count does not restart the marker and
// current-point loops.
void MapPointView::OnObjectChanged(Observable* observable) {
  if (_observedCounter && observable == _observedCounter.get()) {
    if (engine::Object::IsAlive(_countToUnlockText)) _countToUnlockText->SetText(_observedCounter->CountToUnlockText);
    return;
  }
  if (Model() != nullptr) OnModelChanged(Model());
}

void MapPointView::OnModelChanged(MapPointModel* model) {
  // Inactive and Chest points show neither a number nor a reward marker.
  const bool isLevel = model->MapPointType == MapPointType::Current || model->MapPointType == MapPointType::Active;
  Show(_goLevelNumber, isLevel);
  GetGameObject()->SetName(model->Name);
  GetGameObject()->SetActive(model->IsActive);
  // A hidden point stops here: its remaining parts keep their last state and no loop is started
  // for it.
  if (!model->IsActive) return;
  const bool isChest = model->MapPointType == MapPointType::Chest;
  Show(_goChest, isChest);
  Show(_goComplete, !isChest && model->IsComplete);
  // Raises the counter's own change so that the text is filled through OnObjectChanged; nothing
  // else in this redraw writes it.
  if (isChest) model->CountToUnlockModel->SetChanged();
  // One star object stands for the whole count, so all go off before one comes on: SubIndex 2
  // shows only _goStars[2]. An index outside the list shows none.
  for (engine::GameObject* star : _goStars) Show(star, false);
  if (model->SubIndex >= 0 && model->SubIndex < static_cast<int>(_goStars.size()))
    Show(_goStars[static_cast<size_t>(model->SubIndex)], true);
  if (engine::Object::IsAlive(_levelNumberText)) _levelNumberText->SetText(std::to_string(model->LevelInfo.Number));
  SetRewards(model->IsReward && isLevel);
  SetCurrent(model->MapPointType == MapPointType::Current);
}

// Starts from a known state on every redraw: old tweens killed, position and mask colour restored.
// Otherwise loops would pile up and the marker would climb from wherever the last one left it.
void MapPointView::SetRewards(bool isRewards) {
  if (!engine::Object::IsAlive(_goRewards)) return;
  engine::Transform* marker = _goRewards->GetTransform();
  engine::Tweens::Kill(marker);
  marker->SetLocalPosition(_rewardsStartPosition);
  if (engine::Object::IsAlive(_goRewardsMask)) _goRewardsMask->SetColor(_maskColor);
  _goRewards->SetActive(isRewards);
  if (!isRewards) return;
  // Climbs 0.1 in 2 seconds and returns in 2 more, without end.
  engine::TransformTweens::LocalMoveY(marker, _rewardsStartPosition.y + kMaxUpRewards, kDurationRewards)
      .SetEase(engine::Ease::Linear)
      .SetLoops(kCountLoopInf, engine::LoopType::Yoyo)
      .SetId(marker);
  if (engine::Object::IsAlive(_goRewardsMask)) {
    engine::SpriteRenderer* mask = _goRewardsMask;
    // Fades from the alpha of _maskColor to 0.4 and back, 1 second each way, so two fades fit into
    // one bob. It carries the marker's id, so a single Kill stops both.
    engine::Tweens::To([mask] { return mask->GetColor().a; },
                       [mask](float a) {
                         // Reads the colour back and changes alpha alone, which keeps the tint.
                         engine::Color color = mask->GetColor();
                         color.a = a;
                         mask->SetColor(color);
                       },
                       kMaxAlphaRewards, kDurationFadeRewards)
        .SetEase(engine::Ease::Linear)
        .SetLoops(kCountLoopInf, engine::LoopType::Yoyo)
        .SetTarget(mask)
        .SetId(marker);
  }
}

// Kills the old loop and restores the scale even for a point that is no longer current, since the
// loop may have been stopped mid-squash.
void MapPointView::SetCurrent(bool isCurrent) {
  if (!engine::Object::IsAlive(_pointTransform)) return;
  engine::Tweens::Kill(_pointTransform);
  _pointTransform->SetLocalScale(engine::Vector3::One());
  Show(_goCurrentParticle, isCurrent);
  if (engine::Object::IsAlive(_currentEffectParticle)) _currentEffectParticle->GetGameObject()->SetActive(isCurrent);
  if (!isCurrent) return;
  const engine::Vector3 up = _pointTransform->LocalPosition() + engine::Vector3(0.0f, kDistanceUp, 0.0f);
  // One round is a 1 second wait, then 0.6 seconds of moving up 0.35 and back (0.3 each way) with
  // the squash joined in parallel: 1.6 seconds in all. Both yoyos end where they began, so
  // restarting the sequence shows no jump.
  engine::Sequence sequence = engine::Tweens::CreateSequence();
  sequence.AppendInterval(kIntervalGiftBox);
  sequence.Append(engine::TransformTweens::LocalJump(_pointTransform, up, 0.0f, 1, kDurationGiftBox)
                      .SetLoops(kCountLoop, engine::LoopType::Yoyo));
  sequence.Join(engine::TransformTweens::Scale(_pointTransform, engine::Vector3(kScaleMinX, kScaleMaxY, 0.0f),
                                               kDurationGiftBox)
                    .SetLoops(kCountLoop, engine::LoopType::Yoyo));
  sequence.SetLoops(kCountLoopInf, engine::LoopType::Restart);
  sequence.SetId(_pointTransform);
  sequence.SetTarget(_pointTransform);
  SetLevelMaterial(_activeMaterial);
}

// Pulses the marker's scale from 1 to 1.2 and back, half a second each way, then raises
// COMPLETE_FIND_KEY_ANIMATION. If the marker is destroyed meanwhile, the weak reference makes the
// setter do nothing.
void MapPointView::AnimateFindKey() {
  engine::Tweens::Kill(this);
  // The pulse is driven by value and tagged with the view, so redrawing the
  // reward marker (which kills the marker's own tweens) cannot swallow its end.
  engine::WeakRef<engine::GameObject> marker(_goRewards);
  // A pulse killed halfway leaves the marker enlarged, and SetRewards does not reset its scale.
  if (engine::GameObject* rewards = marker.Get()) rewards->GetTransform()->SetLocalScale(engine::Vector3::One());
  float scale = 1.0f;
  engine::Tweens::To([scale] { return scale; },
                     [marker](float value) {
                       if (engine::GameObject* rewards = marker.Get())
                         rewards->GetTransform()->SetLocalScale(engine::Vector3(value, value, value));
                     },
                     kMaxScale, kDuration)
      .SetLoops(kCountLoops, engine::LoopType::Yoyo)
      .SetId(this)
      .OnComplete([this] { COMPLETE_FIND_KEY_ANIMATION.Invoke(); });
  if (engine::Object::IsAlive(_findParticle)) _findParticle->Play();
}

void MapPointView::TryToPlayAnimationBeforeComplete() {
  if (_isChestReadyShown || (engine::Object::IsAlive(_particleBeforeCollect) && _particleBeforeCollect->ActiveSelf()))
    return;
  _isChestReadyShown = true;
  Show(_particleBeforeCollect, true);
  Show(_particleAfterCollect, true);
  if (!engine::Object::IsAlive(_pointTransform)) return;
  _pointTransform->SetLocalScale(engine::Vector3::One());
  // Grows to 1.3 in 0.7 seconds and shrinks back in another 0.7.
  engine::TransformTweens::Scale(_pointTransform, kMaxScaleBeforeCollectChest, kDurationBeforeCollectChest)
      .SetEase(engine::Ease::OutBack)
      .SetLoops(kCountLoop, engine::LoopType::Yoyo)
      .SetId(this);
  // The delay equals the growing half of the scale tween, so the shake sets in at the peak. It
  // turns around z only and loops until the view's id is killed.
  engine::TransformTweens::ShakeRotation(_pointTransform, kDurationShakeBeforeCollectChest,
                                         engine::Vector3(0.0f, 0.0f, kShakePowerBeforeCollectChest),
                                         kVibratoBeforeCollectChest, kRandomnessRotationBeforeCollectChest, true)
      .SetDelay(kDurationBeforeCollectChest)
      .SetEase(engine::Ease::OutBack)
      .SetLoops(kCountLoopInf, engine::LoopType::Yoyo)
      .SetId(this);
}

void MapPointView::PlayStarEffect() {
  if (engine::Object::IsAlive(_starEffectParticle)) _starEffectParticle->Play();
}

void MapPointView::StartCurrentParticleEffect() {
  if (engine::Object::IsAlive(_currentEffectParticle)) _currentEffectParticle->Play();
}

// Without a material the text keeps the one it has.
void MapPointView::SetLevelMaterial(const std::shared_ptr<engine::Material>& material) {
  if (material && engine::Object::IsAlive(_levelNumberText)) _levelNumberText->SetFontMaterial(material);
}

// The marker and the point transform may be destroyed before the view during teardown, hence the
// checks. Clearing the flag keeps it from claiming an effect whose tweens are gone.
void MapPointView::KillTweens() {
  _isChestReadyShown = false;
  engine::Tweens::Kill(this);
  if (engine::Object::IsAlive(_goRewards)) engine::Tweens::Kill(_goRewards->GetTransform());
  if (engine::Object::IsAlive(_pointTransform)) engine::Tweens::Kill(_pointTransform);
}

void MapPointView::OnComponentDisabled() {
  KillTweens();
}

void MapPointView::Dispose() {
  KillTweens();
}

}  // namespace game

PD_COMPONENT(game::MapPointView, "MapPointView")
