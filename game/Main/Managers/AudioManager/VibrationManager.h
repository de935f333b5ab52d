#pragma once
// Device vibration behind the player's switch: the start routine calls Init
// once; the settings service sets IsDisabled.
//
//   VibrationManager::Vibrate(VibrationType::Pop);   // kitchen taps
#include "Main/Managers/AudioManager/VibrationType.h"

namespace game {

class VibrationManager {
 public:
  static bool IsDisabled() { return _isDisabled; }
  static void SetIsDisabled(bool isDisabled) { _isDisabled = isDisabled; }
  static void Init();
  // Nothing while disabled; else the device's pattern of that kind.
  static void Vibrate(VibrationType type);

 private:
  static inline bool _isDisabled = false;
};

}  // namespace game
