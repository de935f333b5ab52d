/*
 * Gives this restaurant's tools their sounds, with one cooker sound for every kitchen and a drink
 * sound that DrinkMakerStop can end early. Boiling isn't overridden and stays with the base.
 */
#include "Restaurant/Level/Sound/RibsWafflesAudioStrategy.h"

namespace game {

RibsWafflesAudioStrategy::RibsWafflesAudioStrategy(AudioManager* audioManager) : AudioStrategy(audioManager) {
  PreloadAll({SoundType::ChewSoundGood, SoundType::OvenCooking5, SoundType::CoffeePouring5});
}

void RibsWafflesAudioStrategy::PlayClickType() {
  Play(SoundType::ChewSoundGood);
}

void RibsWafflesAudioStrategy::PlayFryingCooker(KitchenType) {
  Play(SoundType::OvenCooking5);
}

void RibsWafflesAudioStrategy::DrinkMakerPlay() {
  Play(SoundType::CoffeePouring5);
}

void RibsWafflesAudioStrategy::DrinkMakerStop() {
  Stop(SoundType::CoffeePouring5);
}

}  // namespace game
