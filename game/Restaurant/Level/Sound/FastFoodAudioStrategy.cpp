#include "Restaurant/Level/Sound/FastFoodAudioStrategy.h"

namespace game {

FastFoodAudioStrategy::FastFoodAudioStrategy(AudioManager* audioManager) : AudioStrategy(audioManager) {}

}  // namespace game
