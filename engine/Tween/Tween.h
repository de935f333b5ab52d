#pragma once
// A handle to one running tween or sequence. Handles are cheap values; once
// the tween is killed or has completed, every handle to it reads inactive and
// ignores every call (its pooled state may already serve another tween).
//
// Settings are chained right after creation:
//   Tweens::To(get, set, 1.0f, 0.5f).SetEase(Ease::OutBack).SetId(this).OnComplete([this] { ... });
//
// Settings take effect when the tween starts (its first update after the
// delay); change them on a running tween only for callbacks, id, target,
// time scale and pause state. A tween inside a sequence is driven by the
// sequence: Play, Pause, Kill, Complete and Goto on it do nothing.
#include <cstdint>
#include <functional>

#include "engine/Tween/Ease.h"
#include "engine/Tween/LoopType.h"
#include "engine/Tween/TweenId.h"
#include "engine/Tween/UpdatePhase.h"

namespace engine {

class TweenCore;

class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;

  // --- settings ---
  Tween& SetId(const TweenId& id);
  // The object the tween animates: when it is destroyed the tween is killed
  // (silently: no callback runs) on its next update.
  Tween& SetTarget(const TweenId& target);
  Tween& SetEase(Ease ease);
  // Back: the overshoot; Elastic: the amplitude.
  Tween& SetEase(Ease ease, float overshootOrAmplitude);
  // Elastic: amplitude and period (fraction of the duration per swing).
  Tween& SetEase(Ease ease, float amplitude, float period);
  Tween& SetDelay(float seconds);
  // loops: 1 plays once; -1 (or the int maximum) repeats without end.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  Tween& SetTimeScale(float scale);
  // The frame slot that advances it, and whether it runs on unscaled time
  // (ignoring the game's time scale).
  Tween& SetUpdate(UpdatePhase phase, bool unscaledTime = false);
  Tween& SetUnscaledTime(bool unscaledTime);

  // Callbacks; pass nullptr to clear one.
  Tween& OnStart(Callback callback);         // first update after the delay
  Tween& OnUpdate(Callback callback);        // after every update that moved it
  Tween& OnStepComplete(Callback callback);  // end of every loop
  Tween& OnComplete(Callback callback);      // end of the last loop
  Tween& OnKill(Callback callback);          // when it dies (after on-complete)

  // --- control ---
  void Play();
  void Pause();
  void TogglePause();
  // Back to the start (values included, delay again) and playing.
  void Restart();
  // Kills it where it stands (on-kill runs, on-complete does not); with
  // `complete`, completes it first (as Complete(true)).
  void Kill(bool complete = false);
  // Jumps to the end values and kills it. The callbacks of the skipped span
  // (steps, updates, sequence callbacks, nested tweens' callbacks) never run;
  // with `withCallbacks` on-complete runs once, then on-kill; without, no
  // callback runs at all. An endless tween completes its current loop as if
  // it were the last: it lands where that loop ends (for a yoyo loop that
  // plays backwards, the start values).
  void Complete(bool withCallbacks = true);
  // Moves to `time` seconds past the delay (loops counted) without callbacks;
  // reaching the end completes it (on-complete, then on-kill).
  void Goto(float time, bool andPlay = false);

  // --- state ---
  bool IsActive() const;
  // Active, not paused (it may still be waiting in its delay).
  bool IsPlaying() const;
  bool IsSequence() const;
  // Part of a sequence.
  bool IsNested() const;
  // Seconds past the delay: with loops, or inside the current loop only.
  float Elapsed(bool includeLoops = true) const;
  // Seconds of one loop, or of every loop (infinity when endless); no delay.
  float Duration(bool includeLoops = true) const;
  float Delay() const;
  int Loops() const;
  int CompletedLoops() const;
  TweenId Id() const;
  TweenId Target() const;
  explicit operator bool() const { return IsActive(); }
  bool operator==(const Tween& o) const { return _core == o._core && _generation == o._generation; }

  // For the facility.
  explicit Tween(TweenCore* core);
  TweenCore* Core() const;  // null when inactive

 protected:
  TweenCore* _core = nullptr;
  uint32_t _generation = 0;
};

}  // namespace engine
