/*
 * Sweeps a stripe across a masked image with a tween sequence tagged by the component's transform.
 * The geometry is measured once, by the first Shine or StopShine that finds both mask and shimmer
 * alive, and reused by later sweeps. Until then no sweep starts and the next call tries again.
 */
#include "Main/UI/ShimmerEffect.h"

#include <cmath>

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Image.h"

namespace game {

void ShimmerEffect::Init() {
  if (!engine::Object::IsAlive(_mask) || !engine::Object::IsAlive(_shimmer)) return;
  engine::RectTransform* mask = _mask->GetGameObject()->GetRectTransform();
  if (engine::Object::IsAlive(_shiningObject)) {
    _mask->SetSprite(_shiningObject->GetSprite());
    if (engine::RectTransform* shining = _shiningObject->GetGameObject()->GetRectTransform())
      mask->SetSizeDelta(shining->SizeDelta());
    mask->SetPosition(_shiningObject->GetTransform()->Position());
  }
  // The start lies half the mask's width plus the offset to the left: a mask 200 wide at x 0 gives
  // 0 - 100 - 140 = -240, and the sweep then ends at 240.
  const float x = mask->AnchoredPosition().x - mask->SizeDelta().x / 2.0f - kShimmerOffset;
  _shimmer->SetAnchoredPosition({x, mask->AnchoredPosition().y});
  _shimmerOriginPos = _shimmer->AnchoredPosition();
  _endPosX = std::fabs(x);
  _isInited = true;
}

void ShimmerEffect::Shine() {
  if (!_isInited) Init();
  if (!_isInited) return;
  engine::Sequence sequence = engine::Tweens::CreateSequence();
  sequence.AppendInterval(_startingDelay);
  sequence.Append(engine::TransformTweens::AnchorPosX(_shimmer, _endPosX, kShineTime).SetEase(kShineEase));
  sequence.AppendInterval(_delay);
  // Both intervals sit inside the sequence, so an endless sweep (-1) repeats them in each loop.
  sequence.SetLoops(_isShiningInfinity ? -1 : 1);
  sequence.SetId(GetTransform());
}

void ShimmerEffect::StopShine() {
  if (!_isInited) Init();
  // The kill comes before the reset, since a running sweep would move the stripe away from its
  // start again.
  engine::Tweens::Kill(GetTransform());
  if (_isInited) _shimmer->SetAnchoredPosition(_shimmerOriginPos);
}

void ShimmerEffect::OnComponentEnabled() {
  if (_showOnEnable) Shine();
}

void ShimmerEffect::OnComponentDisabled() {
  StopShine();
}

void ShimmerEffect::DeclareFields(engine::FieldList& f) {
  f.Add("_shiningObject", &ShimmerEffect::_shiningObject);
  f.Add("_showOnEnable", &ShimmerEffect::_showOnEnable);
  f.Add("_isShiningInfinity", &ShimmerEffect::_isShiningInfinity);
  f.Add("_startingDelay", &ShimmerEffect::_startingDelay);
  f.Add("_delay", &ShimmerEffect::_delay);
  f.Add("_mask", &ShimmerEffect::_mask);
  f.Add("_shimmer", &ShimmerEffect::_shimmer);
}

}  // namespace game

PD_COMPONENT(game::ShimmerEffect, "ShimmerEffect")
