/*
 * Picks this restaurant's tool sounds, by kitchen for cookers and pots. Kitchen2 appears in both:
 * filling its cooker plays the one-shot IceMachine6, while its cooking pot keeps Cupcakes6 going.
 * Kitchen1 has a cooker sound only, and other kitchens are silent for both events.
 */
#include "Restaurant/Level/Sound/MexicanAudioStrategy.h"

namespace game {

MexicanAudioStrategy::MexicanAudioStrategy(AudioManager* audioManager) : AudioStrategy(audioManager) {
  PreloadAll({SoundType::ChewSoundGood, SoundType::FryingMeat6, SoundType::IceMachine6,
              SoundType::BottlePouring6, SoundType::Cupcakes6});
}

void MexicanAudioStrategy::PlayClickType() {
  Play(SoundType::ChewSoundGood);
}

void MexicanAudioStrategy::PlayFryingCooker(KitchenType kitchen) {
  switch (kitchen) {
    case KitchenType::Kitchen1:
      Play(SoundType::FryingMeat6);
      break;
    case KitchenType::Kitchen2:
      Play(SoundType::IceMachine6);
      break;
    default:
      break;  // this kitchen makes no sound
  }
}

void MexicanAudioStrategy::DrinkMakerPlay() {
  Play(SoundType::BottlePouring6);
}

void MexicanAudioStrategy::DrinkMakerStop() {
  Stop(SoundType::BottlePouring6);
}

void MexicanAudioStrategy::PlayBoiling(KitchenType kitchen) {
  switch (kitchen) {
    case KitchenType::Kitchen2:
      PlayBoilingInternal(SoundType::Cupcakes6);
      break;
    default:
      break;  // this kitchen makes no sound
  }
}

// Kitchen2 is the one kitchen that PlayBoiling starts a sound for, so it is also the only one with
// something to stop here.
void MexicanAudioStrategy::StopSoupBoiling(KitchenType kitchen) {
  switch (kitchen) {
    case KitchenType::Kitchen2:
      StopBoilingInternal(SoundType::Cupcakes6);
      break;
    default:
      break;  // this kitchen makes no sound
  }
}

}  // namespace game
