/*
 * Plays short scale and move tweens on a component's transform. Apart from Kill, each method first
 * kills the tweens already running there, sets the starting pose at once and then starts the new
 * tween, so a repeated call begins from a known pose and not from a half-finished one. Every tween
 * is given the transform as its target, which is how the next call finds it. The class itself
 * keeps no state.
 */
#include "Restaurant/Level/LevelTweens.h"

#include <cmath>

#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"

namespace game {

void LevelTweens::Kill(const engine::Component& component) {
  engine::Transform* transform = component.GetTransform();
  // Callbacks go first, because completing a tween would otherwise fire them.
  engine::Tweens::ClearOnComplete(transform);
  engine::Tweens::Complete(transform);
}

void LevelTweens::ShowOrder(const engine::Component& order, const engine::Vector2& scale) {
  engine::Transform* transform = order.GetTransform();
  engine::Tweens::Kill(transform);
  // The given scale has only x and y, so the current z is carried through every step.
  const float z = transform->LocalScale().z;
  // For a scale of 1 the bubble jumps to 1.05, shrinks to 0.95 and settles at 1, 0.3 s in all.
  transform->SetLocalScale({scale.x + kShowOrderSquash, scale.y + kShowOrderSquash, z});
  engine::Sequence squash = engine::Tweens::CreateSequence();
  squash.Append(engine::TransformTweens::Scale(
                    transform, {scale.x - kShowOrderSquash, scale.y - kShowOrderSquash, z}, kShowOrderStep)
                    .SetEase(engine::Ease::Linear));
  squash.Append(engine::TransformTweens::Scale(transform, {scale.x, scale.y, z}, kShowOrderStep)
                    .SetEase(engine::Ease::Linear));
  // The target is set on the sequence as a whole, so a later Kill on this transform stops both
  // steps.
  squash.SetTarget(transform);
}

void LevelTweens::ShowItem(const engine::Component& item, float scale, float delay) {
  engine::Transform* transform = item.GetTransform();
  engine::Tweens::Kill(transform);
  transform->SetLocalScale(engine::Vector3::Zero());
  // The item stays at scale 0 during the delay. Out-back then carries it slightly past the final
  // scale before it settles.
  engine::TransformTweens::Scale(transform, scale, kShowItemDuration)
      .SetEase(engine::Ease::OutBack)
      .SetDelay(delay)
      .SetTarget(transform);
}

void LevelTweens::SelectItem(const engine::Component& item, float scale) {
  engine::Transform* transform = item.GetTransform();
  engine::Tweens::Kill(transform);
  const float z = transform->LocalScale().z;
  transform->SetLocalScale({scale, scale, z});
  // Two yoyo loops make one trip out and back: 0.62 grows to 0.682 and returns, 0.3 s in all.
  engine::TransformTweens::Scale(transform, {scale * kSelectItemFactor, scale * kSelectItemFactor, z},
                                 kSelectItemStep)
      .SetLoops(2, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::Linear)
      .SetTarget(transform);
}

void LevelTweens::ShowGlass(const engine::Component& glass, float scale) {
  engine::Transform* transform = glass.GetTransform();
  engine::Tweens::Kill(transform);
  // Set before the shake starts, since the shake swings around the scale it finds.
  transform->SetLocalScale({scale, scale, transform->LocalScale().z});
  engine::TransformTweens::ShakeScale(transform, kShowGlassDuration, kShowGlassStrength, 10, 90.0f)
      .SetTarget(transform);
}

void LevelTweens::PutInSpot(const engine::Component& item, const engine::Vector3& startPosition) {
  engine::Transform* transform = item.GetTransform();
  engine::Tweens::Kill(transform);
  transform->SetLocalScale(engine::Vector3::One());
  transform->SetLocalPosition(startPosition + engine::Vector3(0, kPutInSpotHeight, 0));
  engine::TransformTweens::LocalMove(transform, startPosition, kPutInSpotDuration)
      .SetEase(engine::Ease::OutBack)
      .SetTarget(transform);
  // Runs alongside the move and lasts twice as long: the item lands after 0.15 s, just as the
  // pulse peaks, and is back at scale 1 after 0.3 s.
  engine::TransformTweens::Scale(transform, kSelectItemFactor, kPutInSpotDuration)
      .SetLoops(2, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::Linear)
      .SetTarget(transform);
}

void LevelTweens::MakeDrink(const engine::Component& component, float duration) {
  engine::Transform* transform = component.GetTransform();
  engine::Tweens::Kill(transform);
  transform->SetLocalScale(engine::Vector3::One());
  // Written as a negation so that NaN stops here too. The scale has already been reset to 1, and
  // the division by the loop count below never sees 0.
  if (!(duration > 0.0f)) return;
  // Rounding up keeps each loop at half a second or less: 6 s gives 12 loops of 0.5 s, and 0.6 s
  // gives 2 loops of 0.3 s.
  const int loops = static_cast<int>(std::ceil(2.0f * duration));
  engine::TransformTweens::ScaleY(transform, kMakeDrinkFactor, duration / static_cast<float>(loops))
      .SetLoops(loops, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::Linear)
      .SetTarget(transform);
}

void LevelTweens::MakeSoup(const engine::Component& component, float duration) {
  engine::Transform* transform = component.GetTransform();
  engine::Tweens::Kill(transform);
  transform->SetLocalScale(engine::Vector3::One());
  if (!(duration > 0.0f)) return;
  const int loops = static_cast<int>(std::ceil(2.0f * duration));
  // Same timing as MakeDrink, but x is pulsed, so the height stays at 1.
  engine::TransformTweens::ScaleX(transform, kMakeDrinkFactor, duration / static_cast<float>(loops))
      .SetLoops(loops, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::Linear)
      .SetTarget(transform);
}

}  // namespace game
