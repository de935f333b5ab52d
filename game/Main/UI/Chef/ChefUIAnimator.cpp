/*
 * Supplies ChefAnimator with the animation state of a canvas skeleton.
 */
#include "Main/UI/Chef/ChefUIAnimator.h"

#include "engine/Resources/ComponentRegistry.h"

namespace game {

void ChefUIAnimator::DeclareFields(engine::FieldList& f) {
  // Static methods do not chain by themselves; without this call "_animationRefs" would not be
  // declared.
  ChefAnimator::DeclareFields(f);
  f.Add("_graphic", &ChefUIAnimator::_graphic);
}

engine::AnimationState* ChefUIAnimator::GetAnimationState() const {
  // The reference is weak, so a destroyed graphic yields null.
  engine::SkeletonGraphic* graphic = _graphic.Get();
  return graphic != nullptr ? graphic->GetAnimationState() : nullptr;
}

}  // namespace game

PD_COMPONENT(game::ChefUIAnimator, "ChefUIAnimator")
