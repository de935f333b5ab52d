/*
 * Maps tool events to this restaurant's sounds without looking at the kitchen. FriesFrying2 takes
 * the place of the base's boiling sound and goes through the same helpers, so it is started only
 * when it isn't playing and stopped only when it is.
 */
#include "Restaurant/Level/Sound/HotdogsMeatballsAudioStrategy.h"

namespace game {

HotdogsMeatballsAudioStrategy::HotdogsMeatballsAudioStrategy(AudioManager* audioManager)
    : AudioStrategy(audioManager) {
  PreloadAll(
      {SoundType::ChewSoundGood, SoundType::PanFrying2, SoundType::JuicePouring2, SoundType::FriesFrying2});
}

void HotdogsMeatballsAudioStrategy::PlayClickType() {
  Play(SoundType::ChewSoundGood);
}

void HotdogsMeatballsAudioStrategy::PlayFryingCooker(KitchenType) {
  Play(SoundType::PanFrying2);
}

void HotdogsMeatballsAudioStrategy::DrinkMakerPlay() {
  Play(SoundType::JuicePouring2);
}

void HotdogsMeatballsAudioStrategy::DrinkMakerStop() {
  Stop(SoundType::JuicePouring2);
}

void HotdogsMeatballsAudioStrategy::PlayBoiling(KitchenType) {
  PlayBoilingInternal(SoundType::FriesFrying2);
}

void HotdogsMeatballsAudioStrategy::StopSoupBoiling(KitchenType) {
  StopBoilingInternal(SoundType::FriesFrying2);
}

}  // namespace game
