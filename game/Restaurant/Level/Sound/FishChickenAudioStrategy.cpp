/*
 * Turns tool events into this restaurant's sounds, with the kitchen deciding what frying and
 * boiling sound like. Kitchen2 and Kitchen3 have a one-shot frying sound each, and Kitchen1 has
 * the only pot sound. PlayBoiling and StopSoupBoiling must map a kitchen to the same sound, or a
 * pot's sound would not be stopped when it stops cooking.
 */
#include "Restaurant/Level/Sound/FishChickenAudioStrategy.h"

namespace game {

FishChickenAudioStrategy::FishChickenAudioStrategy(AudioManager* audioManager) : AudioStrategy(audioManager) {
  PreloadAll({SoundType::ChewSoundGood, SoundType::PansFryingShrimps7, SoundType::PansFryingOctopus7,
              SoundType::CoffeePouring7, SoundType::PotBoiling7});
}

void FishChickenAudioStrategy::PlayClickType() {
  Play(SoundType::ChewSoundGood);
}

void FishChickenAudioStrategy::PlayFryingCooker(KitchenType kitchen) {
  switch (kitchen) {
    case KitchenType::Kitchen2:
      Play(SoundType::PansFryingOctopus7);
      break;
    case KitchenType::Kitchen3:
      Play(SoundType::PansFryingShrimps7);
      break;
    default:
      break;  // this kitchen makes no sound
  }
}

void FishChickenAudioStrategy::DrinkMakerPlay() {
  Play(SoundType::CoffeePouring7);
}

void FishChickenAudioStrategy::DrinkMakerStop() {
  Stop(SoundType::CoffeePouring7);
}

void FishChickenAudioStrategy::PlayBoiling(KitchenType kitchen) {
  switch (kitchen) {
    case KitchenType::Kitchen1:
      PlayBoilingInternal(SoundType::PotBoiling7);
      break;
    default:
      break;  // this kitchen makes no sound
  }
}

// A stop for Kitchen2 or Kitchen3 ends in the default case, so an idle pot there can't cut off
// PotBoiling7 while Kitchen1 cooks.
void FishChickenAudioStrategy::StopSoupBoiling(KitchenType kitchen) {
  switch (kitchen) {
    case KitchenType::Kitchen1:
      StopBoilingInternal(SoundType::PotBoiling7);
      break;
    default:
      break;  // this kitchen makes no sound
  }
}

}  // namespace game
