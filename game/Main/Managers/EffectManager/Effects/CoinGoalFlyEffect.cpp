/*
 * Flies a coin to its goal in a fixed 0.8 s, either at once through Move or after a fade-in
 * through MoveWithAnimation and Appear. Both ways end in PlaySound.
 */
#include "Main/Managers/EffectManager/Effects/CoinGoalFlyEffect.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/UiTweens.h"
#include "engine/UI/CanvasGroup.h"

namespace game {

namespace {
constexpr float kPathTime = 0.8f;
}  // namespace

CoinGoalFlyEffect::CoinGoalFlyEffect() {
  _startScale = {0.75f, 0.75f, 0.75f};
  _endScale = {0.625f, 0.625f, 0.625f};
}

void CoinGoalFlyEffect::DeclareFields(engine::FieldList& f) {
  BaseGoalEffect::DeclareFields(f);
  DeclareScaleFields(f);
}

void CoinGoalFlyEffect::Move(const Positions& path, float, engine::Ease) {
  ScaleAndMove(path, 0.0f, kPathTime, &BaseGoalEffect::PlaySound);
}

void CoinGoalFlyEffect::MoveWithAnimation(const Positions& path) {
  if (_canvasGroup != nullptr) _canvasGroup->SetAlpha(0.0f);
  // Kept for Appear, which runs later and takes no arguments.
  _path = path;
  // The delayer step is typed for the base class; the cast holds because the view it runs on is a
  // CoinGoalFlyEffect.
  After(kDelayBeforeAppear, static_cast<void (BaseGoalEffect::*)()>(&CoinGoalFlyEffect::Appear));
}

void CoinGoalFlyEffect::Appear() {
  engine::Transform* t = GetTransform();
  t->SetLocalScale(_startScale);
  engine::TransformTweens::Scale(t, _endScale, kScaleDuration).SetId(t);
  if (_canvasGroup != nullptr) engine::UiTweens::Fade(_canvasGroup, 1.0f, kScaleDuration).SetId(t);
  // The path time serves as the delay too: the coin waits 0.8 s, flies 0.8 s and lands 1.6 s after
  // appearing, which is the delay given to PlaySound.
  MovePath(_path, kPathTime, engine::Ease::Linear, kPathTime);
  After(2.0f * kPathTime, &BaseGoalEffect::PlaySound);
}

}  // namespace game

PD_COMPONENT(game::CoinGoalFlyEffect, "CoinGoalFlyEffect")
