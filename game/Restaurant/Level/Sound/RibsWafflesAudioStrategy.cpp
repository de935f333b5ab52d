#include "Restaurant/Level/Sound/RibsWafflesAudioStrategy.h"

namespace game {

RibsWafflesAudioStrategy::RibsWafflesAudioStrategy(AudioManager* audioManager)
    : AudioStrategy(audioManager) {}

}  // namespace game
