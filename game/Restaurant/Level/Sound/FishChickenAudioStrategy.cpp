#include "Restaurant/Level/Sound/FishChickenAudioStrategy.h"

namespace game {

FishChickenAudioStrategy::FishChickenAudioStrategy(AudioManager* audioManager)
    : AudioStrategy(audioManager) {}

}  // namespace game
