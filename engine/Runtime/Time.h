#pragma once
// engine::Time: the frame loop's clock readings, for game and engine code.
// The Loop writes them at the start of each frame (see Loop.h); they hold
// still during the frame. Seconds; single precision like the rest of the
// game's time arithmetic, with double readings for long sessions.
//
//   UnscaledDeltaTime  the clock (real, or virtual in tests and headless runs)
//                      since the previous frame, capped at MaximumDeltaTime.
//   DeltaTime          UnscaledDeltaTime * TimeScale; inside FixedUpdate (and
//                      the fixed-step callbacks) it reads FixedDeltaTime.
//   GameTime           sum of DeltaTime: scaled time since the loop started.
//   UnscaledTime       sum of UnscaledDeltaTime.
//   RealtimeSinceStartup is the uncapped clock reading.
//   TimeScale          >= 0 (a negative value is stored as 0); 0 pauses scaled
//                      time, fixed steps and scaled waits.
//   FrameCount         the number of the frame being run, 1 for the first
//                      frame (0 before any).
//   RealtimeSinceStartup  the clock since the loop was created, read live.
//   FixedDeltaTime     the fixed step (0.02 s by default).
//   FixedTime          the scaled time the current (or last) fixed step stands
//                      for: a multiple of FixedDeltaTime, at most GameTime.
#include <cstdint>

namespace engine {

class Time {
 public:
  static float GameTime() { return static_cast<float>(_time); }
  static double GameTimeAsDouble() { return _time; }
  static float UnscaledTime() { return static_cast<float>(_unscaledTime); }
  static double UnscaledTimeAsDouble() { return _unscaledTime; }
  static float DeltaTime() { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
  static float UnscaledDeltaTime() { return _inFixedStep ? _fixedDeltaTime : _unscaledDeltaTime; }
  static float TimeScale() { return _timeScale; }
  static void SetTimeScale(float scale) { _timeScale = scale > 0.0f ? scale : 0.0f; }
  static int64_t FrameCount() { return _frameCount; }
  static float RealtimeSinceStartup();
  static float FixedDeltaTime() { return _fixedDeltaTime; }
  // Values of 0 or less are ignored.
  static void SetFixedDeltaTime(float seconds) {
    if (seconds > 0.0f) _fixedDeltaTime = seconds;
  }
  static float FixedTime() { return static_cast<float>(_fixedTime); }
  // The cap on one frame's unscaled delta (a stall does not become one huge
  // step); also bounds the fixed steps of a frame (see Loop.h). Default 1/3 s.
  static float MaximumDeltaTime() { return _maximumDeltaTime; }
  static void SetMaximumDeltaTime(float seconds) {
    if (seconds > 0.0f) _maximumDeltaTime = seconds;
  }
  static bool InFixedTimeStep() { return _inFixedStep; }

  // Back to the start values (time 0, scale 1, frame 0, default steps). The
  // Loop calls it when it is created.
  static void Reset();

 private:
  friend class Loop;
  static inline double _time = 0.0;
  static inline double _unscaledTime = 0.0;
  static inline double _fixedTime = 0.0;
  static inline float _deltaTime = 0.0f;
  static inline float _unscaledDeltaTime = 0.0f;
  static inline float _timeScale = 1.0f;
  static inline float _fixedDeltaTime = 0.02f;
  static inline float _maximumDeltaTime = 1.0f / 3.0f;
  static inline int64_t _frameCount = 0;
  static inline double _startClock = 0.0;
  static inline bool _inFixedStep = false;
};

}  // namespace engine
