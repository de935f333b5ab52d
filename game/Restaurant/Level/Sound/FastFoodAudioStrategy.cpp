/*
 * Names the fast-food sound for each tool event and leaves the silence check to the base's Play
 * and Stop. The kitchen argument makes no difference here.
 */
#include "Restaurant/Level/Sound/FastFoodAudioStrategy.h"

namespace game {

FastFoodAudioStrategy::FastFoodAudioStrategy(AudioManager* audioManager) : AudioStrategy(audioManager) {}

void FastFoodAudioStrategy::PlayClickType() {
  Play(SoundType::ChewSoundGood);
}

void FastFoodAudioStrategy::PlayFryingCooker(KitchenType) {
  Play(SoundType::StartFryingFastFoodSteak1);
}

void FastFoodAudioStrategy::DrinkMakerPlay() {
  Play(SoundType::JuicePouringFastFood1);
}

void FastFoodAudioStrategy::DrinkMakerStop() {
  Stop(SoundType::JuicePouringFastFood1);
}

}  // namespace game
