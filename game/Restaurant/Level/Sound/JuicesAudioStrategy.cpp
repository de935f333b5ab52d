/*
 * Uses the cooker, drink and boiling events for the sounds of the juice bar's machines. Frying
 * sounds the same in every kitchen, while the boiling pair tells Kitchen1 from Kitchen2. The two
 * switches must list the same kitchens with the same sounds.
 */
#include "Restaurant/Level/Sound/JuicesAudioStrategy.h"

namespace game {

JuicesAudioStrategy::JuicesAudioStrategy(AudioManager* audioManager) : AudioStrategy(audioManager) {
  PreloadAll({SoundType::ChewSoundGood, SoundType::JuiceMachine4, SoundType::Watermelon4,
              SoundType::CoconutHammering4, SoundType::PineappleMachineCutter4});
}

void JuicesAudioStrategy::PlayClickType() {
  Play(SoundType::ChewSoundGood);
}

void JuicesAudioStrategy::PlayFryingCooker(KitchenType) {
  Play(SoundType::JuiceMachine4);
}

void JuicesAudioStrategy::DrinkMakerPlay() {
  Play(SoundType::Watermelon4);
}

void JuicesAudioStrategy::DrinkMakerStop() {
  Stop(SoundType::Watermelon4);
}

void JuicesAudioStrategy::PlayBoiling(KitchenType kitchen) {
  switch (kitchen) {
    case KitchenType::Kitchen1:
      PlayBoilingInternal(SoundType::CoconutHammering4);
      break;
    case KitchenType::Kitchen2:
      PlayBoilingInternal(SoundType::PineappleMachineCutter4);
      break;
    default:
      break;  // this kitchen makes no sound
  }
}

// Each kitchen stops only its own sound: a call for Kitchen1 ends CoconutHammering4 and leaves
// PineappleMachineCutter4 to Kitchen2.
void JuicesAudioStrategy::StopSoupBoiling(KitchenType kitchen) {
  switch (kitchen) {
    case KitchenType::Kitchen1:
      StopBoilingInternal(SoundType::CoconutHammering4);
      break;
    case KitchenType::Kitchen2:
      StopBoilingInternal(SoundType::PineappleMachineCutter4);
      break;
    default:
      break;  // this kitchen makes no sound
  }
}

}  // namespace game
