#pragma once
// Device vibration. There is no vibration motor here: the stand-in logs each
// pattern ("Vibrate Pop") and counts them, so tests can see what was asked.
#include "engine/Device/VibrationPattern.h"

namespace engine {

class Vibration {
 public:
  static void Init();
  static bool IsInitialized() { return _initialized; }
  static void Vibrate() { Play(VibrationPattern::Plain); }
  static void VibratePop() { Play(VibrationPattern::Pop); }
  static void VibratePeek() { Play(VibrationPattern::Peek); }
  static void VibrateNope() { Play(VibrationPattern::Nope); }
  static void Play(VibrationPattern pattern);

  static int Count(VibrationPattern pattern);
  static int TotalCount();
  static void Reset();

 private:
  static inline bool _initialized = false;
  static inline int _counts[4] = {};
};

}  // namespace engine
