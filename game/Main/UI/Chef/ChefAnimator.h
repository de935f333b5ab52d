#pragma once
// The chef's animations on a skeleton: maps each ChefAnimationType to its
// clip through the ChefAnimationsRefs asset and plays it on track 0 of the
// skeleton's animation state, which the two kinds supply (ChefUIAnimator on
// a UI canvas, ChefWorldAnimator in the world). A value outside the
// enumeration raises std::invalid_argument "ChefWorldAnimator doesn't
// containes {value} animation" (from both kinds).
//
// Template field: "_animationRefs" (the resource path of the names asset).
#include <memory>
#include <string>

#include "Main/UI/Chef/ChefAnimationsRefs.h"
#include "Main/UI/Chef/IChefAnimator.h"
#include "engine/Scene/Component.h"

namespace engine {
class AnimationState;
class FieldList;
}  // namespace engine

namespace game {

class ChefAnimator : public engine::Component, public IChefAnimator {
 public:
  void ShowChef(bool isShow) override;
  void ChangeAnimation(ChefAnimationType animation, bool isLooped) override;
  void ShowAnimationSequence(AnimationsSequence& sequence, bool isLastLooped) override;

  // The clip of an animation; raises for a value outside the enumeration.
  const std::string& GetAnimationAsset(ChefAnimationType animation) const;

  const std::shared_ptr<ChefAnimationsRefs>& AnimationRefs() const { return _animationRefs; }
  void SetAnimationRefs(std::shared_ptr<ChefAnimationsRefs> refs) { _animationRefs = std::move(refs); }

  static void DeclareFields(engine::FieldList& f);

 protected:
  // The animation state of the kind's skeleton; null while it has none.
  virtual engine::AnimationState* GetAnimationState() const = 0;

  std::shared_ptr<ChefAnimationsRefs> _animationRefs;

 private:
  // The state and names to play with; null (logged) when either is missing.
  engine::AnimationState* Ready() const;
};

}  // namespace game
