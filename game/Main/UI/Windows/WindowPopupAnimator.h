#pragma once
// The show and hide animation of a popup, run as step routines on the view
// component itself (no tween objects) on the engine's scaled game time:
//
//   show: alpha 0 -> 1 over 0.18 s; scale 0.8 -> 1 with an overshoot over
//         0.3 s (at a time scale above 1 the scale jumps to its end at once);
//         then the sliding widgets come in over 0.3 s.
//   hide: alpha stays 1 for 0.1 s and falls to 0 by 0.25 s; the widgets go
//         out over 0.25 s; the scale eases 1 -> 0.9 over 0.3 s.
//
// Durations are divided by the time scale when DoScale runs. The end of the
// scale animation clears IsAnimating and raises the window's
// SCALE_ANIMATION_COMPLETED; the fade and the widgets may still be moving.
// Each DoScale stops every routine of the view first, so a hide cuts a show
// short. A view that is switched off cannot run routines: its animation ends
// at once, inside DoScale.
//
// Variants (a view's CreateAnimator picks one) override the three virtual
// operations.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Runtime/Routine.h"
#include "engine/Scene/Object.h"

namespace engine {
class CanvasGroup;
class Component;
class Transform;
}  // namespace engine

namespace game {

class IWindow;
class MoveableBehaviour;

class WindowPopupAnimator {
 public:
  // The overshoot of the show: 1.3 times the standard back overshoot.
  static constexpr float kShowOvershoot = 1.3f * 1.70158f;
  static constexpr float kBackOvershoot = 1.70158f;
  static constexpr float kRelativeFadeInOutDuration = 0.6f;

  // `behaviour` is the view component that runs the routines; the
  // constructor gives its object a CanvasGroup when it has none.
  WindowPopupAnimator(IWindow* window, engine::Component* behaviour,
                      std::vector<MoveableBehaviour*> moveableObjects);
  virtual ~WindowPopupAnimator() = default;
  WindowPopupAnimator(const WindowPopupAnimator&) = delete;
  WindowPopupAnimator& operator=(const WindowPopupAnimator&) = delete;

  // 0.3 s and 0.25 s divided by the engine's current time scale.
  static float kBaseDuration();
  static float kBaseDurationClose();

  bool IsAnimating() const { return _isAnimating; }

  // A hide when `source` is (1, 1, 1), otherwise a show.
  virtual void DoScale(const engine::Vector3& source, const engine::Vector3& target);

  // Ends the scale animation: clears IsAnimating and raises the window's
  // SCALE_ANIMATION_COMPLETED.
  void FireScaleAnimationCompleted();

 protected:
  virtual engine::Routine ShowAnimationInternal(engine::Vector3 source, engine::Vector3 target);
  virtual engine::Routine HideAnimationInternal(engine::Vector3 source, engine::Vector3 target);

  // The group alpha from `from` to `to` over `duration` after `delay`.
  engine::Routine Fade(float from, float to, float duration, float delay);
  // Every sliding widget in (OutBack) or out (InBack) over `duration`.
  engine::Routine AnimateButtons(bool isShow, float duration);
  void MoveAll(float factor, bool isShow);

  // Starts an animation: marks it as running when asked, stops the previous
  // one and takes the durations. False when the view is switched off: the
  // end has been reported already and nothing is to start.
  bool BeginAnimation(bool markAnimating);
  // The scale from `source` to `target` along `ease` over `duration` (ends
  // early when a newer animation takes over).
  engine::Routine EaseScale(engine::Vector3 source, engine::Vector3 target, float duration,
                            std::function<float(float)> ease);
  // The animation of the variants without a fade: a hide slides the widgets
  // out over the base duration while the hide routine runs; a show runs the
  // show routine.
  void StartWithoutFade(const engine::Vector3& source, const engine::Vector3& target);
  // Stops the view's routines and starts a new animation generation: the
  // routines of an older one end at their next step.
  void Restart();
  // Starts a routine on the view (false when the view is switched off).
  bool Start(engine::Routine routine);
  bool IsViewActive() const;
  static bool IsUnit(const engine::Vector3& scale);
  static float Now();

  IWindow* _window;
  engine::WeakRef<engine::Component> _behaviour;
  engine::WeakRef<engine::Transform> _transform;
  std::vector<MoveableBehaviour*> _moveableObjects;
  engine::WeakRef<engine::CanvasGroup> _canvasGroup;
  bool _isAnimating = false;
  // Both computed when DoScale runs.
  float _duration = 0.3f;
  float _durationClose = 0.25f;
  uint64_t _generation = 0;
};

}  // namespace game
