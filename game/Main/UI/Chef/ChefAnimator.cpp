/*
 * Plays the chef's clips by turning an animation type into a clip name and passing it to the
 * skeleton's animation state. Both playing methods first call Ready, which logs and returns null
 * when the skeleton or the names are absent, and then do nothing more. The subclass supplies the
 * state through GetAnimationState, so the logic here is the same for either kind of skeleton.
 */
#include "Main/UI/Chef/ChefAnimator.h"

#include <stdexcept>
#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Skeleton/AnimationState.h"

namespace game {

void ChefAnimator::DeclareFields(engine::FieldList& f) {
  f.Add("_animationRefs", &ChefAnimator::_animationRefs);
}

namespace {

using Clip = std::string ChefAnimationsRefs::*;

// Returns a pointer to member rather than a string, so the choice of clip does not depend on
// having a names asset.
Clip ClipOf(ChefAnimationType animation) {
  switch (animation) {
    case ChefAnimationType::GoalAchieved:
      return &ChefAnimationsRefs::GoalAchievedAnimation;
    case ChefAnimationType::GoalFailed:
      return &ChefAnimationsRefs::GoalFailedAnimation;
    case ChefAnimationType::GoalFailedToIdle:
      return &ChefAnimationsRefs::GoalFailedToIdleTransitionAnimation;
    case ChefAnimationType::Happy:
      return &ChefAnimationsRefs::IdleHappyAnimation;
    case ChefAnimationType::Sad:
      return &ChefAnimationsRefs::IdleSadAnimation;
    case ChefAnimationType::Normal:
      return &ChefAnimationsRefs::IdleNormalAnimation;
    case ChefAnimationType::Worried:
      return &ChefAnimationsRefs::IdleWorriedAnimation;
    case ChefAnimationType::LevelStart:
      return &ChefAnimationsRefs::LevelStartAnimation;
    case ChefAnimationType::ObjectiveFailed:
      return &ChefAnimationsRefs::ObjectiveFailedAnimation;
    case ChefAnimationType::PlayPopup:
      return &ChefAnimationsRefs::PlayPopupAnimation;
    case ChefAnimationType::PlayPopupIdle:
      return &ChefAnimationsRefs::PlayPopupIdleAnimation;
  }
  // Reached only by a value outside the enumeration, such as a cast integer, since each enumerator
  // returns above.
  throw std::invalid_argument("ChefWorldAnimator doesn't containes " +
                              std::to_string(static_cast<int>(animation)) + " animation");
}

}  // namespace

const std::string& ChefAnimator::GetAnimationAsset(ChefAnimationType animation) const {
  // Static because the method returns a reference, which must outlive the call.
  static const std::string kNone;
  // Resolved before the asset is looked at, so an invalid value throws even when there are no
  // names.
  const Clip clip = ClipOf(animation);
  return _animationRefs ? (*_animationRefs).*clip : kNone;
}

engine::AnimationState* ChefAnimator::Ready() const {
  engine::AnimationState* state = GetAnimationState();
  if (state == nullptr) {
    Log::Error(Channel::UI, "Chef " + Name() + " has no skeleton to animate");
    return nullptr;
  }
  if (!_animationRefs) {
    Log::Error(Channel::UI, "Chef " + Name() + " has no animation names");
    return nullptr;
  }
  return state;
}

void ChefAnimator::ShowChef(bool isShow) {
  GetGameObject()->SetActive(isShow);
}

void ChefAnimator::ChangeAnimation(ChefAnimationType animation, bool isLooped) {
  engine::AnimationState* state = Ready();
  if (state == nullptr) return;
  state->SetAnimation(0, GetAnimationAsset(animation), isLooped);
}

void ChefAnimator::ShowAnimationSequence(AnimationsSequence& sequence, bool isLastLooped) {
  engine::AnimationState* state = Ready();
  if (state == nullptr) return;
  // Drops whatever is playing, so the first queued clip does not wait behind it.
  state->ClearTracks();
  while (!sequence.Animations.empty()) {
    ChefAnimationType animation = sequence.Animations.front();
    sequence.Animations.pop();
    // Tested after the pop, so an empty queue means this is the last clip. For LevelStart then
    // Normal with isLastLooped, LevelStart gets false and Normal gets true.
    const bool loop = isLastLooped && sequence.Animations.empty();
    state->AddAnimation(0, GetAnimationAsset(animation), loop, 0.0f);
  }
}

}  // namespace game
