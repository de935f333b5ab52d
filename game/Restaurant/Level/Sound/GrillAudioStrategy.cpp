/*
 * Gives the grill's tools their sounds: one frying sound for all kitchens, but a separate boiling
 * sound for Kitchen1 and Kitchen3. The constructor preloads every sound the methods below use. A
 * new sound belongs in that list as well as in its play and stop methods.
 */
#include "Restaurant/Level/Sound/GrillAudioStrategy.h"

namespace game {

GrillAudioStrategy::GrillAudioStrategy(AudioManager* audioManager) : AudioStrategy(audioManager) {
  PreloadAll({SoundType::ChewSoundGood, SoundType::GrillFrying3, SoundType::JuicePouring3,
              SoundType::Boiling3, SoundType::OvenBaking3});
}

void GrillAudioStrategy::PlayClickType() {
  Play(SoundType::ChewSoundGood);
}

void GrillAudioStrategy::PlayFryingCooker(KitchenType) {
  Play(SoundType::GrillFrying3);
}

void GrillAudioStrategy::DrinkMakerPlay() {
  Play(SoundType::JuicePouring3);
}

void GrillAudioStrategy::DrinkMakerStop() {
  Stop(SoundType::JuicePouring3);
}

void GrillAudioStrategy::PlayBoiling(KitchenType kitchen) {
  switch (kitchen) {
    case KitchenType::Kitchen1:
      PlayBoilingInternal(SoundType::Boiling3);
      break;
    case KitchenType::Kitchen3:
      PlayBoilingInternal(SoundType::OvenBaking3);
      break;
    default:
      break;  // this kitchen makes no sound
  }
}

// Mirrors PlayBoiling case by case. When Kitchen1 is idle and Kitchen3 cooks, only Boiling3 is
// stopped and OvenBaking3 plays on.
void GrillAudioStrategy::StopSoupBoiling(KitchenType kitchen) {
  switch (kitchen) {
    case KitchenType::Kitchen1:
      StopBoilingInternal(SoundType::Boiling3);
      break;
    case KitchenType::Kitchen3:
      StopBoilingInternal(SoundType::OvenBaking3);
      break;
    default:
      break;  // this kitchen makes no sound
  }
}

}  // namespace game
