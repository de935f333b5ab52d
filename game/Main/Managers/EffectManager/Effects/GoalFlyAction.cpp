/*
 * Flies a level goal's icon into the HUD, choosing the view class, sprite and sounds from the goal
 * type. Do has one of two makers build and wire the view, and only then starts its motion, so the
 * listeners are in place before the first signal. The view's COMPLETE ends the action, and Dispose
 * unhooks the sounds and releases the view.
 */
#include "Main/Managers/EffectManager/Effects/GoalFlyAction.h"

#include <string>
#include <utility>

#include "Main/Managers/EffectManager/Effects/CoinGoalFlyEffect.h"
#include "Main/Managers/EffectManager/Effects/DishGoalFlyEffect.h"
#include "Main/Managers/EffectManager/Effects/DurationGoalFlyEffect.h"
#include "Main/Managers/EffectManager/Effects/LikeGoalFlyEffect.h"
#include "Main/Managers/EffectManager/Effects/SecondaryGoalFlyEffect.h"
#include "engine/Core/EnumNames.h"

namespace game {

namespace {

// Puts the value in place of the "{0}" mark: "MainGoal_{0}" with Likes gives "MainGoal_Likes". The
// format must hold the mark, since replace throws when find returns npos.
std::string Named(const char* format, const std::string& value) {
  std::string name(format);
  name.replace(name.find("{0}"), 3, value);
  return name;
}

}  // namespace

// Each constructor fills in the fields of its own kind of goal and leaves the others at their
// defaults. Do trusts the goal type alone, so it has to match the constructor used.
GoalFlyAction::GoalFlyAction(GoalType goalType, Positions positions, MainGoalType mainGoalType,
                             MoveType moveType, bool isSound)
    : _goalType(goalType),
      _path(std::move(positions)),
      _mainGoalType(mainGoalType),
      _moveType(moveType),
      _isSound(isSound) {}

GoalFlyAction::GoalFlyAction(GoalType goalType, Positions positions, DurationObjectiveType durationType,
                             bool isSound)
    : _goalType(goalType), _path(std::move(positions)), _durationType(durationType), _isSound(isSound) {}

GoalFlyAction::GoalFlyAction(GoalType goalType, Positions positions, SecondaryGoalType secondaryGoalType,
                             bool isSound)
    : _goalType(goalType),
      _path(std::move(positions)),
      _secondaryGoalType(secondaryGoalType),
      _isSound(isSound) {}

bool GoalFlyAction::Do() {
  // Every goal type other than MainGoalType takes the objective route.
  BaseGoalEffect* view = _goalType == GoalType::MainGoalType ? MakeMainGoalView() : MakeObjectiveView();
  // With no view there is nothing to raise COMPLETE, so the action ends at once.
  if (view == nullptr) {
    OnAnimationCompleted();
    return false;
  }
  // Objectives have only the plain motion; the move type is read for main goals alone.
  if (_goalType != GoalType::MainGoalType) {
    view->Move(_path, BaseGoalEffect::kTimeFly, BaseGoalEffect::kAnimation);
    return false;
  }
  if (_moveType == MoveType::WithAnimation) {
    view->MoveWithAnimation(_path);
  } else {
    view->Move(_path, BaseGoalEffect::kTimeFly, BaseGoalEffect::kAnimation);
  }
  return false;
}

BaseGoalEffect* GoalFlyAction::MakeMainGoalView() {
  BaseGoalEffect* view = nullptr;
  switch (_mainGoalType) {
    case MainGoalType::Coins:
      view = CreateRectTransformEffect<CoinGoalFlyEffect>();
      // The view carries the sound type and hands it back through SOUND_PLAY, so OnSoundPlay needs
      // no switch on the goal.
      if (view != nullptr) view->SoundType = SoundType::CoinsEarnTopB;
      break;
    case MainGoalType::Dishes:
      view = CreateRectTransformEffect<DishGoalFlyEffect>();
      if (view != nullptr) view->SoundType = SoundType::DishEarnTopB;
      break;
    case MainGoalType::Likes:
      view = CreateRectTransformEffect<LikeGoalFlyEffect>();
      if (view != nullptr) {
        view->SoundType = SoundType::DishEarnTopB;  // the likes land with the dish sound
        view->SoundTypeStart = SoundType::LikeEarnTopB;
        // Only likes listen for a start sound; coins and dishes have just the arrival sound.
        if (_isSound) view->SOUND_PLAY_START.Add({this, &GoalFlyAction::OnSoundPlayStart});
      }
      break;
  }
  // Covers both a failed creation and a goal type that the switch does not handle.
  if (view == nullptr) return nullptr;
  _effect = view;
  // Coins take the current coin sprite from the sprite manager, while dishes and likes are looked
  // up by name. Without a sprite manager the view gets a null sprite and the flight still runs.
  std::shared_ptr<AsyncSprite> sprite;
  if (_spriteManager != nullptr) {
    sprite = _mainGoalType == MainGoalType::Coins
                 ? _spriteManager->GetCurrentCoins()
                 : _spriteManager->GetSprite(Named(kMainGoal, engine::EnumName(_mainGoalType)));
  }
  view->SetPath(_path);
  view->Init();
  view->SetSprite(sprite, true);
  // When sound is not wanted the signal simply has no listener from this action; the motion is the
  // same.
  if (_isSound) view->SOUND_PLAY.Add({this, &GoalFlyAction::OnSoundPlay});
  view->COMPLETE.Add({this, &EffectAction::OnAnimationCompleted});
  return view;
}

// Builds the view for the duration objective or, for any other type that gets here, the secondary
// goal. It hooks up no sound listener and does not read _isSound, which keeps these flights
// silent.
BaseGoalEffect* GoalFlyAction::MakeObjectiveView() {
  const bool isDuration = _goalType == GoalType::DurationObjective;
  BaseGoalEffect* view =
      isDuration ? static_cast<BaseGoalEffect*>(CreateRectTransformEffect<DurationGoalFlyEffect>())
                 : CreateRectTransformEffect<SecondaryGoalFlyEffect>();
  if (view == nullptr) return nullptr;
  _effect = view;
  view->SetPath(_path);
  view->Init();
  view->COMPLETE.Add({this, &EffectAction::OnAnimationCompleted});
  // The name is built from the enum value of the same kind, for example "SecondaryGoal_" followed
  // by that value's name.
  const std::string name = isDuration ? Named(kDurationObjective, engine::EnumName(_durationType))
                                      : Named(kSecondaryGoal, engine::EnumName(_secondaryGoalType));
  view->SetSprite(_spriteManager != nullptr ? _spriteManager->GetSprite(name) : nullptr, true);
  return view;
}

void GoalFlyAction::OnSoundPlay(SoundType type, BaseGoalEffect* view) {
  // The listener removes itself on the first signal, so one flight plays its arrival sound once.
  if (view != nullptr) view->SOUND_PLAY.Remove({this, &GoalFlyAction::OnSoundPlay});
  if (_audioManager != nullptr) _audioManager->PlaySound(type);
}

void GoalFlyAction::OnSoundPlayStart(SoundType type, BaseGoalEffect* view) {
  // One-shot as well, and separate from the arrival listener, so the start sound does not use up
  // the arrival sound.
  if (view != nullptr) view->SOUND_PLAY_START.Remove({this, &GoalFlyAction::OnSoundPlayStart});
  if (_audioManager != nullptr) _audioManager->PlaySound(type);
}

void GoalFlyAction::Dispose() {
  // A flight cut short may not have raised its sound signals yet, so both listeners are removed
  // before the view is released; otherwise the view would keep callbacks into a disposed action.
  if (BaseGoalEffect* view = _effect.Get()) {
    view->SOUND_PLAY.Remove({this, &GoalFlyAction::OnSoundPlay});
    view->SOUND_PLAY_START.Remove({this, &GoalFlyAction::OnSoundPlayStart});
    ReleaseCompletingView(view);
  }
  _effect = nullptr;
  EffectAction::Dispose();
}

}  // namespace game
