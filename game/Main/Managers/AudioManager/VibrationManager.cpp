/*
 * Passes each kind of vibration to the engine's matching pattern and drops the request while the
 * shared disabled flag is set; Init ignores that flag.
 */
#include "Main/Managers/AudioManager/VibrationManager.h"

#include "engine/Device/Vibration.h"

namespace game {

void VibrationManager::Init() {
  engine::Vibration::Init();
}

void VibrationManager::Vibrate(VibrationType type) {
  if (_isDisabled) return;
  switch (type) {
    case VibrationType::Pop:
      engine::Vibration::VibratePop();
      break;
    case VibrationType::Peek:
      engine::Vibration::VibratePeek();
      break;
    case VibrationType::Nope:
      engine::Vibration::VibrateNope();
      break;
  }
}

}  // namespace game
