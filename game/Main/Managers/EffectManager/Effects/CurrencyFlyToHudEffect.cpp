/*
 * Moves a single icon along a path and tells its owner when it arrives and when its particles have
 * had time to finish. StartMove prepares the image and returns the flight for the owner's
 * sequence; the end of the path raises END_ANIMATION. The owner answers with EndMove, which hides
 * the icon, plays the hit particles and raises RELEASE_EFFECT after a wait. Both tweens carry the
 * view as their id, so disabling the component can kill them.
 */
#include "Main/Managers/EffectManager/Effects/CurrencyFlyToHudEffect.h"

#include <algorithm>

#include "Main/UI/ImageOverride.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "engine/Tween/UiTweens.h"
#include "engine/UI/CanvasGroup.h"

namespace game {

void CurrencyFlyToHudEffect::DeclareFields(engine::FieldList& f) {
  f.Add("_imageOverride", &CurrencyFlyToHudEffect::_imageOverride);
  f.Add("_canvasGroup", &CurrencyFlyToHudEffect::_canvasGroup);
  f.Add("_tailEffect", &CurrencyFlyToHudEffect::_tailEffect);
  f.Add("_hitEffect", &CurrencyFlyToHudEffect::_hitEffect);
}

// Remembers the size before any flight changes it; StartMove resets the image to it.
void CurrencyFlyToHudEffect::Awake() {
  if (_imageOverride != nullptr) _defaultSize = _imageOverride->GetRectTransform()->SizeDelta();
}

engine::Sequence CurrencyFlyToHudEffect::StartMove(const std::vector<engine::Vector3>& path,
                                                   const engine::Vector2& finalEntitySize,
                                                   std::shared_ptr<AsyncSprite> sprite, EntityType entityType,
                                                   float delay) {
  _entityType = entityType;
  if (_tailEffect != nullptr) _tailEffect->Play();
  if (!path.empty()) SetPosition(path.front());
  engine::RectTransform* rect = nullptr;
  if (_imageOverride != nullptr) {
    rect = _imageOverride->GetRectTransform();
    rect->SetSizeDelta(_defaultSize);  // the icon's own size until its sprite is there
    // Must be read before the sprite is moved into the image, which leaves the local pointer
    // empty.
    const bool loaded = sprite && sprite->IsLoaded() && sprite->Sprite();
    _imageOverride->SetAsyncSprite(std::move(sprite));
    if (loaded) _imageOverride->SetNativeSize();
  }
  // The icon starts transparent, so it stays invisible at the start point while its delay runs.
  if (_canvasGroup != nullptr) _canvasGroup->SetAlpha(0.0f);

  engine::Sequence sequence = engine::Tweens::CreateSequence();
  if (_canvasGroup != nullptr) sequence.Join(engine::UiTweens::Fade(_canvasGroup, 1.0f, kFadeDuration));
  // The callback sits on the path tween, so arrival is reported by the movement itself, not by the
  // fade or the resize.
  sequence.Join(engine::TransformTweens::Path(GetTransform(), path, kMoveTime, engine::PathType::CatmullRom,
                                              engine::PathMode::TopDown2D, 10)
                    .SetEase(engine::Ease::OutSine)
                    .OnComplete([this] { END_ANIMATION.Invoke(this, _entityType); }));
  if (rect != nullptr) sequence.Join(engine::TransformTweens::SizeDelta(rect, finalEntitySize, kMoveTime));
  sequence.SetDelay(delay);
  sequence.SetId(this);
  return sequence;
}

engine::Tween CurrencyFlyToHudEffect::EndMove() {
  if (_canvasGroup != nullptr) _canvasGroup->SetAlpha(0.0f);
  float release = 0.0f;
  if (_hitEffect != nullptr) {
    _hitEffect->Play(true);
    // Clamped at zero, so a short hit effect cannot give a negative wait. Without a hit effect the
    // wait is zero too.
    release = std::max(0.0f, _hitEffect->Duration() + kAdditionalTimeToRelease);
  }
  // Only emission stops; tail particles already in the air live out their time.
  if (_tailEffect != nullptr) _tailEffect->Stop(true, engine::ParticleStopBehavior::StopEmitting);
  engine::Sequence wait = engine::Tweens::CreateSequence();
  wait.AppendInterval(release);
  wait.SetId(this);
  wait.OnComplete([this] { RELEASE_EFFECT.Invoke(this, _entityType); });
  return wait;
}

void CurrencyFlyToHudEffect::SetActiveTail(bool isActive) {
  if (_tailEffect != nullptr) _tailEffect->GetGameObject()->SetActive(isActive);
}

// The hit effect answers for both systems, and the tail is asked only when there is no hit effect.
bool CurrencyFlyToHudEffect::IsShowParticles() const {
  const engine::ParticleSystem* shown = _hitEffect != nullptr ? _hitEffect : _tailEffect;
  return shown != nullptr && shown->GetGameObject()->ActiveSelf();
}

void CurrencyFlyToHudEffect::SetIsShowParticles(bool show) {
  if (_tailEffect != nullptr) _tailEffect->GetGameObject()->SetActive(show);
  if (_hitEffect != nullptr) _hitEffect->GetGameObject()->SetActive(show);
}

// The tweens are killed before the sprite is dropped, since their callbacks use this view.
void CurrencyFlyToHudEffect::OnComponentDisabled() {
  engine::Tweens::Kill(this, false, engine::TweenMatch::Id);
  Dispose();
}

// Lets go of the sprite only; calling it again just clears an empty image.
void CurrencyFlyToHudEffect::Dispose() {
  if (_imageOverride != nullptr) _imageOverride->SetAsyncSprite(nullptr);
}

}  // namespace game

PD_COMPONENT(game::CurrencyFlyToHudEffect, "CurrencyFlyToHudEffect")
