/*
 * Builds scale, position, colour and rotation sequences from a target's state at the call. Each
 * recipe starts with an empty sequence and returns it as it is when the target is null, so callers
 * can chain on the result without a check. Start values such as position, colour and scale are
 * read while building, not when the tweens play, so a change made in between is not seen by the
 * closing steps.
 */
#include "Main/Utils/TweenRecipes.h"

#include <cmath>

#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "engine/Tween/UiTweens.h"
#include "engine/UI/Graphic.h"

namespace game {

// The steps take q + q + h + h + q + q + q. With a duration of 0.8, q is 0.1 and h is 0.2, so the
// jump starts at 0.2, the top is reached at 0.4, the landing squash starts at 0.6 and all ends at
// 0.9.
engine::Sequence TweenRecipes::CartoonJumpUpAnchored(engine::RectTransform* rect, float height,
                                                     float duration, float jellyPower,
                                                     std::function<void()> onJumpMoment,
                                                     std::function<void()> onLandingMoment) {
  using engine::TransformTweens;
  engine::Sequence sequence = engine::Tweens::CreateSequence();
  if (rect == nullptr) return sequence;
  // The fall ends on this height, so a rect that is already moving at the call lands where it was
  // then.
  const float y0 = rect->AnchoredPosition().y;
  const float j = jellyPower;
  const float q = duration / 8.0f;
  const float h = duration / 4.0f;
  // Only x and y are animated; z is carried through each target. The x and y scale settle at 1,
  // whatever they were before.
  const float z = rect->LocalScale().z;
  // A jellyPower of 1 gives a squash of 1.2 by 0.8 and a stretch of 0.9 by 1.1; 0 leaves both at
  // 1.
  const engine::Vector3 squash(1.0f + 0.2f * j, 1.0f - 0.2f * j, z);
  const engine::Vector3 stretch(1.0f - 0.1f * j, 1.0f + 0.1f * j, z);
  const engine::Vector3 one(1.0f, 1.0f, z);
  sequence.Append(TransformTweens::Scale(rect, squash, q));
  sequence.Append(TransformTweens::Scale(rect, stretch, q));
  engine::Tween up = TransformTweens::AnchorPosY(rect, y0 + height, h);
  // Hooked to the rise itself, so it fires after the two wind-up steps and not at the start of the
  // sequence.
  if (onJumpMoment) up.OnStart(std::move(onJumpMoment));
  sequence.Append(up);
  // Joined to the rise just appended, so both run together; appending it would delay the fall.
  sequence.Join(TransformTweens::Scale(rect, squash, h));
  sequence.Append(TransformTweens::AnchorPosY(rect, y0, h));
  sequence.Join(TransformTweens::Scale(rect, one, h));
  engine::Tween land = TransformTweens::Scale(rect, squash, q);
  if (onLandingMoment) land.OnStart(std::move(onLandingMoment));
  sequence.Append(land);
  sequence.Append(TransformTweens::Scale(rect, stretch, q));
  sequence.Append(TransformTweens::Scale(rect, one, q));
  return sequence;
}

engine::Sequence TweenRecipes::JellyYoyo(engine::Transform* transform, float scaleOut, float scaleIn,
                                         float time, float finalScale) {
  using engine::TransformTweens;
  engine::Sequence sequence = engine::Tweens::CreateSequence();
  if (transform == nullptr) return sequence;
  // The exact value -1 is a marker, not a scale. The current scale has to be read here, before the
  // first step changes it.
  const engine::Vector3 target =
      finalScale == -1.0f ? transform->LocalScale() : engine::Vector3(finalScale, finalScale, finalScale);
  const float step = time / 3.0f;
  sequence.Append(TransformTweens::Scale(transform, scaleOut, step));
  sequence.Append(TransformTweens::Scale(transform, scaleIn, step));
  sequence.Append(TransformTweens::Scale(transform, target, step));
  return sequence;
}

engine::Sequence TweenRecipes::ColorBlink(engine::Graphic* image, const engine::Color& targetColor,
                                          float duration, float maxColorPoint) {
  engine::Sequence sequence = engine::Tweens::CreateSequence();
  if (image == nullptr) return sequence;
  const engine::Color original = image->GetColor();
  // maxColorPoint is a share of the duration: 0.25 of 2 seconds gives 0.5 to reach the target
  // colour and 1.5 to return.
  sequence.Append(engine::UiTweens::ColorTo(image, targetColor, duration * maxColorPoint));
  sequence.Append(engine::UiTweens::ColorTo(image, original, duration - duration * maxColorPoint));
  return sequence;
}

engine::Sequence TweenRecipes::JellyRotation(engine::Transform* transform, float maxAngle, int phases,
                                             float duration) {
  using engine::TransformTweens;
  engine::Sequence sequence = engine::Tweens::CreateSequence();
  // Refusing zero phases also keeps the divisions below valid.
  if (transform == nullptr || phases <= 0) return sequence;
  // With maxAngle 30, 3 phases and a duration of 0.6, the magnitude drops by 10 a phase and each
  // half swing takes 0.1. The z targets are 30, 0, -20, 0, 10, 0.
  const float magnitudeStep = std::fabs(maxAngle) / static_cast<float>(phases);
  const float step = duration / static_cast<float>(phases) / 2.0f;
  const engine::Vector3 euler = transform->LocalEulerAngles();
  float angle = maxAngle;
  for (int i = 0; i < phases; ++i) {
    sequence.Append(TransformTweens::LocalRotate(transform, engine::Vector3(euler.x, euler.y, angle), step,
                                                 engine::RotateMode::Shortest)
                        .SetEase(engine::Ease::Linear));
    sequence.Append(TransformTweens::LocalRotate(transform, engine::Vector3(euler.x, euler.y, 0.0f), step,
                                                 engine::RotateMode::Shortest)
                        .SetEase(engine::Ease::Linear));
    // The sign flips while the magnitude shrinks; a negative maxAngle just starts on the other
    // side.
    const float magnitude = std::fabs(angle) - magnitudeStep;
    angle = angle > 0 ? -magnitude : magnitude;
  }
  return sequence;
}

}  // namespace game
