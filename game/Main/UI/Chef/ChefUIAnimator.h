#pragma once
// The chef drawn on a UI canvas: animates its skeleton graphic.
//
// Template fields: "_animationRefs", "_graphic" (the SkeletonGraphic).
#include "Main/UI/Chef/ChefAnimator.h"
#include "engine/Scene/Object.h"
#include "engine/Skeleton/SkeletonGraphic.h"

namespace game {

class ChefUIAnimator : public ChefAnimator {
 public:
  engine::SkeletonGraphic* Graphic() const { return _graphic.Get(); }
  static void DeclareFields(engine::FieldList& f);

 protected:
  engine::AnimationState* GetAnimationState() const override;

 private:
  engine::WeakRef<engine::SkeletonGraphic> _graphic;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ChefUIAnimator, "Game.UI.ChefUIAnimator")
