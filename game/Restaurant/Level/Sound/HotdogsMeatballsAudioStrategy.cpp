#include "Restaurant/Level/Sound/HotdogsMeatballsAudioStrategy.h"

namespace game {

HotdogsMeatballsAudioStrategy::HotdogsMeatballsAudioStrategy(AudioManager* audioManager)
    : AudioStrategy(audioManager) {}

}  // namespace game
