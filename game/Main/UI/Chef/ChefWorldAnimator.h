#pragma once
// The chef drawn as a scene object: animates its world skeleton.
//
// Template fields: "_animationRefs", "_skeleton" (the SkeletonAnimation).
#include "Main/UI/Chef/ChefAnimator.h"
#include "engine/Scene/Object.h"
#include "engine/Skeleton/SkeletonAnimation.h"

namespace game {

class ChefWorldAnimator : public ChefAnimator {
 public:
  engine::SkeletonAnimation* Skeleton() const { return _skeleton.Get(); }
  static void DeclareFields(engine::FieldList& f);

 protected:
  engine::AnimationState* GetAnimationState() const override;

 private:
  engine::WeakRef<engine::SkeletonAnimation> _skeleton;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ChefWorldAnimator, "Game.UI.ChefWorldAnimator")
