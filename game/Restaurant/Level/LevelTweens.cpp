#include "Restaurant/Level/LevelTweens.h"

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
  engine::Tweens::ClearOnComplete(transform);
  engine::Tweens::Complete(transform);
}

void LevelTweens::ShowOrder(const engine::Component& order, const engine::Vector2& scale) {
  engine::Transform* transform = order.GetTransform();
  engine::Tweens::Kill(transform);
  const float z = transform->LocalScale().z;
  transform->SetLocalScale({scale.x + kShowOrderSquash, scale.y + kShowOrderSquash, z});
  engine::Sequence squash = engine::Tweens::CreateSequence();
  squash.Append(engine::TransformTweens::Scale(
                    transform, {scale.x - kShowOrderSquash, scale.y - kShowOrderSquash, z}, kShowOrderStep)
                    .SetEase(engine::Ease::Linear));
  squash.Append(engine::TransformTweens::Scale(transform, {scale.x, scale.y, z}, kShowOrderStep)
                    .SetEase(engine::Ease::Linear));
  squash.SetTarget(transform);
}

void LevelTweens::ShowItem(const engine::Component& item, float scale, float delay) {
  engine::Transform* transform = item.GetTransform();
  engine::Tweens::Kill(transform);
  transform->SetLocalScale(engine::Vector3::Zero());
  engine::TransformTweens::Scale(transform, scale, kShowItemDuration)
      .SetEase(engine::Ease::OutBack)
      .SetDelay(delay)
      .SetTarget(transform);
}

}  // namespace game
