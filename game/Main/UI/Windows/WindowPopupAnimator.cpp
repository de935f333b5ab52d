/*
 * Animates a popup with routines that run on the view component and share one generation counter.
 * DoScale calls BeginAnimation, which raises the counter, stops the old routines and fixes the
 * durations, and then starts fade, widget and scale routines side by side. Each routine remembers
 * the generation it began with and quits after a yield once the number has changed. View,
 * transform and canvas group are held weakly and looked up again after waiting, because the view
 * can be destroyed in between. The scale routine alone reports the end of the animation.
 */
#include "Main/UI/Windows/WindowPopupAnimator.h"

#include <algorithm>
#include <utility>

#include "Main/UI/MoveableBehaviour.h"
#include "Main/UI/Windows/IWindow.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Eases.h"
#include "engine/UI/CanvasGroup.h"

namespace game {

namespace {

// A paused game (time scale 0) keeps the plain durations: its scaled clock
// stands still, so the animation waits for it anyway.
float Scaled(float seconds) {
  // At time scale 2 a duration of 0.3 becomes 0.15 seconds of game time, which comes on top of the
  // faster clock.
  const float scale = engine::Time::TimeScale();
  return scale > 0.0f ? seconds / scale : seconds;
}

}  // namespace

WindowPopupAnimator::WindowPopupAnimator(IWindow* window, engine::Component* behaviour,
                                         std::vector<MoveableBehaviour*> moveableObjects)
    : _window(window), _behaviour(behaviour), _moveableObjects(std::move(moveableObjects)) {
  // MoveAll calls every entry without a null check, so nulls must go here. The pointers are not
  // owned.
  std::erase(_moveableObjects, nullptr);
  // Without a view the weak references stay empty, and each DoScale merely reports completion.
  if (behaviour == nullptr) return;
  _transform = behaviour->GetTransform();
  engine::GameObject* object = behaviour->GetGameObject();
  engine::CanvasGroup* group = object->GetComponent<engine::CanvasGroup>();
  if (group == nullptr) group = object->AddComponent<engine::CanvasGroup>();
  _canvasGroup = group;
}

float WindowPopupAnimator::kBaseDuration() {
  return Scaled(0.3f);
}
float WindowPopupAnimator::kBaseDurationClose() {
  return Scaled(0.25f);
}

float WindowPopupAnimator::Now() {
  return engine::Time::GameTime();
}

bool WindowPopupAnimator::IsUnit(const engine::Vector3& scale) {
  // The limit is on the squared distance, so a scale within about 0.00001 of (1, 1, 1) counts as
  // unit. A source of 0.8 per axis gives 0.12 and means a show.
  return (scale - engine::Vector3::One()).SqrMagnitude() < 1e-10f;
}

bool WindowPopupAnimator::IsViewActive() const {
  engine::Component* behaviour = _behaviour.Get();
  return behaviour != nullptr && behaviour->GetGameObject()->ActiveInHierarchy();
}

void WindowPopupAnimator::Restart() {
  // The counter also covers a routine that is executing right now, for example one whose
  // completion listener called DoScale: it sees the new number at its next check.
  ++_generation;
  if (engine::Component* behaviour = _behaviour.Get()) behaviour->StopAllRoutines();
}

bool WindowPopupAnimator::Start(engine::Routine routine) {
  engine::Component* behaviour = _behaviour.Get();
  if (behaviour == nullptr || !behaviour->GetGameObject()->ActiveInHierarchy()) return false;
  behaviour->StartRoutine(std::move(routine));
  return true;
}

bool WindowPopupAnimator::BeginAnimation(bool markAnimating) {
  // The flag has to be set before the activity check, because a switched-off view clears it again
  // through FireScaleAnimationCompleted. Set afterwards, it would stay true with no routine to
  // reset it.
  if (markAnimating) _isAnimating = true;
  Restart();
  _duration = kBaseDuration();
  _durationClose = kBaseDurationClose();
  if (IsViewActive()) return true;
  // A switched-off view runs no routines: the animation is over at once.
  FireScaleAnimationCompleted();
  return false;
}

engine::Routine WindowPopupAnimator::EaseScale(engine::Vector3 source, engine::Vector3 target, float duration,
                                               std::function<float(float)> ease) {
  const uint64_t generation = _generation;
  const float start = Now();
  // The last step usually falls short of the end, so a caller that needs the exact target writes
  // it afterwards. The duration must be above zero, as it is the divisor. Example: hiding from 1
  // to 0.9 with InCubic, halfway through the time the ease gives 0.125 and the scale is 0.9875.
  while (Now() <= start + duration) {
    engine::Transform* transform = _transform.Get();
    if (transform == nullptr) co_return;
    transform->SetLocalScale(source + (target - source) * ease((Now() - start) / duration));
    co_yield nullptr;
    if (generation != _generation) co_return;
  }
}

void WindowPopupAnimator::StartWithoutFade(const engine::Vector3& source, const engine::Vector3& target) {
  if (IsUnit(source)) {
    Start(AnimateButtons(false, _duration));
    Start(HideAnimationInternal(source, target));
  } else {
    Start(ShowAnimationInternal(source, target));
  }
}

void WindowPopupAnimator::DoScale(const engine::Vector3& source, const engine::Vector3& target) {
  if (!BeginAnimation(true)) return;
  if (IsUnit(source)) {
    // With a close duration of 0.25 the fade takes 0.25 x 0.6 = 0.15 and waits the remaining 0.1,
    // so it ends together with the widgets.
    const float fade = _durationClose * kRelativeFadeInOutDuration;
    Start(Fade(1.0f, 0.0f, fade, _durationClose - fade));
    Start(AnimateButtons(false, _durationClose));
    Start(HideAnimationInternal(source, target));
  } else {
    Start(Fade(0.0f, 1.0f, _duration * kRelativeFadeInOutDuration, 0.0f));
    Start(ShowAnimationInternal(source, target));
  }
}

void WindowPopupAnimator::FireScaleAnimationCompleted() {
  // Cleared before the window is told: a listener that starts a new animation sets the flag to
  // true again, and clearing it later would wipe that out.
  _isAnimating = false;
  if (_window != nullptr) _window->FireScaleAnimationCompleted();
}

// The vectors are taken by value because the routine resumes after DoScale has returned, when
// references to its arguments could dangle.
engine::Routine WindowPopupAnimator::ShowAnimationInternal(engine::Vector3 source, engine::Vector3 target) {
  const uint64_t generation = _generation;
  const float duration = _duration;
  engine::Transform* transform = _transform.Get();
  if (transform == nullptr) co_return;
  if (engine::Time::TimeScale() > 1.0f) {
    transform->SetLocalScale(target);
    FireScaleAnimationCompleted();
    // The listener may have begun another animation, whose widget positions must not be
    // overwritten by the jump to the end.
    if (generation != _generation) co_return;
    MoveAll(1.0f, true);
    co_return;
  }
  transform->SetLocalScale(source);
  MoveAll(0.0f, true);
  co_yield EaseScale(source, target, duration,
                     [](float t) { return engine::Eases::OutBack(t, kShowOvershoot); });
  if (generation != _generation || (transform = _transform.Get()) == nullptr) co_return;
  transform->SetLocalScale(target);
  FireScaleAnimationCompleted();
  if (generation != _generation || _moveableObjects.empty()) co_return;
  co_yield AnimateButtons(true, duration);
}

engine::Routine WindowPopupAnimator::HideAnimationInternal(engine::Vector3 source, engine::Vector3 target) {
  const uint64_t generation = _generation;
  // Uses the base duration, not the shorter close duration, so completion is reported after the
  // fade and the widgets have had their time.
  co_yield EaseScale(source, target, _duration, [](float t) { return engine::Eases::InCubic(t); });
  if (generation != _generation || !_transform) co_return;
  // The scale keeps its last eased value; the mediator resets it when the
  // view is given back.
  FireScaleAnimationCompleted();
}

engine::Routine WindowPopupAnimator::Fade(float from, float to, float duration, float delay) {
  const uint64_t generation = _generation;
  engine::CanvasGroup* group = _canvasGroup.Get();
  if (group == nullptr) co_return;
  group->SetAlpha(from);
  if (delay > 0.0f) {
    co_yield engine::Wait::Seconds(delay);
    // The raw group pointer may be used again only after the weak reference is confirmed, since
    // the view can be destroyed during a wait.
    if (generation != _generation || !_canvasGroup) co_return;
  }
  const float start = Now();
  while (Now() <= start + duration) {
    // A zero duration counts as finished instead of dividing by zero.
    const float share = duration > 0.0f ? std::clamp((Now() - start) / duration, 0.0f, 1.0f) : 1.0f;
    group->SetAlpha(from + share * (to - from));
    co_yield nullptr;
    if (generation != _generation || !_canvasGroup) co_return;
  }
  group->SetAlpha(to);
}

engine::Routine WindowPopupAnimator::AnimateButtons(bool isShow, float duration) {
  const uint64_t generation = _generation;
  const float start = Now();
  while (Now() <= start + duration) {
    const float t = (Now() - start) / duration;
    // The factor goes from 0 to 1 in both directions and isShow tells the widget which way to read
    // it. OutBack rises above 1 before settling, InBack dips below 0 at the start.
    MoveAll(isShow ? engine::Eases::OutBack(t, kBackOvershoot) : engine::Eases::InBack(t, kBackOvershoot),
            isShow);
    co_yield nullptr;
    if (generation != _generation) co_return;
  }
  // Puts the widgets exactly at their end, as the loop may stop just before t reaches 1.
  MoveAll(1.0f, isShow);
}

void WindowPopupAnimator::MoveAll(float factor, bool isShow) {
  for (MoveableBehaviour* moveable : _moveableObjects) moveable->Move(factor, isShow);
}

}  // namespace game
