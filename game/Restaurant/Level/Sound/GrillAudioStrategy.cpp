#include "Restaurant/Level/Sound/GrillAudioStrategy.h"

namespace game {

GrillAudioStrategy::GrillAudioStrategy(AudioManager* audioManager) : AudioStrategy(audioManager) {}

}  // namespace game
