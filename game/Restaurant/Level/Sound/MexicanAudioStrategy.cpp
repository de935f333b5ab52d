#include "Restaurant/Level/Sound/MexicanAudioStrategy.h"

namespace game {

MexicanAudioStrategy::MexicanAudioStrategy(AudioManager* audioManager) : AudioStrategy(audioManager) {}

}  // namespace game
