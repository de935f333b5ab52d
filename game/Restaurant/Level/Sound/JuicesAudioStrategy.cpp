#include "Restaurant/Level/Sound/JuicesAudioStrategy.h"

namespace game {

JuicesAudioStrategy::JuicesAudioStrategy(AudioManager* audioManager) : AudioStrategy(audioManager) {}

}  // namespace game
