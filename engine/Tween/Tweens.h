#pragma once
// The tweening facility: creates tweens and sequences and controls them all.
// Main thread only. Tweens advance in the frame loop's tween slot (or its
// late slot) on scaled or unscaled time; a new tween starts moving in the
// first tween slot after it was made. Shortcuts for transforms live in
// TransformTweens, for UI elements in UiTweens; everything else goes through
// a getter and a setter:
//
//   Tweens::To([this] { return _count; }, [this](int v) { _count = v; }, 10, 1.0f).SetEase(Ease::Linear);
//
// Look-ups by key (an id or a target, see TweenId) see top-level tweens and
// sequences only, never the tweens inside a sequence.
#include <array>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Runtime/Loop.h"
#include "engine/Tween/PathMode.h"
#include "engine/Tween/PathType.h"
#include "engine/Tween/RotateMode.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/ShakeMode.h"
#include "engine/Tween/Tween.h"
#include "engine/Tween/TweenCore.h"
#include "engine/Tween/TweenMatch.h"
#include "engine/Tween/ValueDriver.h"
#include "engine/Tween/Vector3Access.h"

namespace engine {

class Tweens {
 public:
  // A tween of any value with +, - and * float (float, vectors, colours) or
  // an int, from the getter's value when it starts to `end`.
  template <class T, class Getter, class Setter>
  static Tween To(Getter&& getter, Setter&& setter, const T& end, float duration) {
    using D = ValueDriver<T, std::decay_t<Getter>, std::decay_t<Setter>>;
    TweenCore* core = NewTween(duration);
    core->EmplaceDriver<D>(std::forward<Getter>(getter), std::forward<Setter>(setter), end);
    return Tween(core);
  }
  // A tween with a ready-made driver (the shortcuts use this).
  template <class D, class... Args>
  static Tween WithDriver(float duration, Args&&... args) {
    TweenCore* core = NewTween(duration);
    core->EmplaceDriver<D>(std::forward<Args>(args)...);
    return Tween(core);
  }
  static Sequence CreateSequence();

  // The position-like motions over any Vector3 getter and setter (UI values
  // adapt through the access); see the drivers for their meaning.
  static Tween Jump(Vector3Access access, const Vector3& end, float power, int jumps, float duration);
  static Tween Path(Vector3Access access, std::vector<Vector3> points, float duration,
                    PathType type = PathType::Linear, PathMode mode = PathMode::Full3D, int resolution = 10);
  static Tween Shake(Vector3Access access, float duration, const Vector3& strength, int vibrato = 10,
                     float randomness = 90.0f, bool fadeOut = true, ShakeMode mode = ShakeMode::Full);
  static Tween Punch(Vector3Access access, const Vector3& punch, float duration, int vibrato = 10,
                     float elasticity = 1.0f);
  static Tween Rotate(Vector3Access access, const Vector3& endEuler, float duration,
                      RotateMode mode = RotateMode::Shortest);

  // --- everything at once ---
  // Pauses every playing tween (scaled or unscaled time); returns how many.
  static int PauseAll();
  // Plays every paused tween; returns how many.
  static int PlayAll();
  static int KillAll(bool complete = false);
  static int CompleteAll(bool withCallbacks = true);

  // --- by key ---
  static int Kill(const TweenId& key, bool complete = false, TweenMatch match = TweenMatch::IdOrTarget);
  static int Complete(const TweenId& key, bool withCallbacks = true,
                      TweenMatch match = TweenMatch::IdOrTarget);
  static int Pause(const TweenId& key, TweenMatch match = TweenMatch::IdOrTarget);
  static int Play(const TweenId& key, TweenMatch match = TweenMatch::IdOrTarget);
  static int Restart(const TweenId& key, TweenMatch match = TweenMatch::IdOrTarget);
  // Clears the on-complete callback of every matching tween.
  static int ClearOnComplete(const TweenId& key, TweenMatch match = TweenMatch::IdOrTarget);
  // Alive tweens with the key; with `playingOnly`, only those not paused.
  static int Count(const TweenId& key, bool playingOnly = false, TweenMatch match = TweenMatch::IdOrTarget);
  // Fills `into` (cleared first) with those tweens.
  static void List(const TweenId& key, std::vector<Tween>& into, bool playingOnly = false,
                   TweenMatch match = TweenMatch::IdOrTarget);
  // Whether a tween with the key is running (or, with `alsoPaused`, exists).
  static bool IsTweening(const TweenId& key, bool alsoPaused = true,
                         TweenMatch match = TweenMatch::IdOrTarget);

  // --- totals ---
  static int ActiveCount();   // top-level tweens and sequences alive
  static int PlayingCount();  // of those, not paused

  // How many tweens (those inside sequences included) and sequences are
  // expected at once. Going past either raises it (and logs a warning); no
  // tween is ever dropped.
  static void SetCapacity(int tweens, int sequences);
  static int TweenCapacity();
  static int SequenceCapacity();

  // Advances the tweens of one frame slot; the frame loop calls this (tests
  // may call it directly).
  static void Update(UpdatePhase phase, float deltaTime, float unscaledDeltaTime);
  // Hooks the facility into a frame loop's tween and late-tween slots, on
  // engine::Time's deltas; the tweens run as long as the returned
  // subscriptions are kept (the app keeps them for its loop's life).
  [[nodiscard]] static std::array<Loop::Subscription, 2> AttachToLoop(Loop& loop);
  // Kills every tween without callbacks and restores the default capacity.
  static void Reset();

 private:
  static TweenCore* NewTween(float duration);
};

}  // namespace engine
