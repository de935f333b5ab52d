/*
 * Supplies ChefAnimator with the animation state of a world skeleton.
 */
#include "Main/UI/Chef/ChefWorldAnimator.h"

#include "engine/Resources/ComponentRegistry.h"

namespace game {

void ChefWorldAnimator::DeclareFields(engine::FieldList& f) {
  // Adds the shared "_animationRefs" field, which this static method would otherwise hide.
  ChefAnimator::DeclareFields(f);
  f.Add("_skeleton", &ChefWorldAnimator::_skeleton);
}

engine::AnimationState* ChefWorldAnimator::GetAnimationState() const {
  // Read anew on each call, because the weak reference can become null.
  engine::SkeletonAnimation* skeleton = _skeleton.Get();
  return skeleton != nullptr ? skeleton->GetAnimationState() : nullptr;
}

}  // namespace game

PD_COMPONENT(game::ChefWorldAnimator, "ChefWorldAnimator")
