/*
 * Overrides the boiling pair to swap Boiling3 for another sound, still the same one for every
 * kitchen. The two overrides have to change together, since the stop looks for the sound by its
 * type.
 */
#pragma once
// The sounds of the hot-dog and meatball restaurant.
#include "Restaurant/Level/Sound/AudioStrategy.h"

namespace game {

class HotdogsMeatballsAudioStrategy : public AudioStrategy {
 public:
  explicit HotdogsMeatballsAudioStrategy(AudioManager* audioManager);

  SoundType BackgroundSound() const override { return SoundType::BackgroundMusicRestaurant2; }
  void PlayClickType() override;
  void PlayFryingCooker(KitchenType kitchen) override;
  void DrinkMakerPlay() override;
  void DrinkMakerStop() override;
  void PlayBoiling(KitchenType kitchen) override;
  void StopSoupBoiling(KitchenType kitchen) override;
};

}  // namespace game
