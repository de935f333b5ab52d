/*
 * Replaces the base's Boiling3, which sounds for every kitchen, with a choice per kitchen. Both
 * boiling methods are overridden together so that the stop reaches the sound the start chose.
 */
#pragma once
// The sounds of the fish and chicken restaurant.
#include "Restaurant/Level/Sound/AudioStrategy.h"

namespace game {

class FishChickenAudioStrategy : public AudioStrategy {
 public:
  explicit FishChickenAudioStrategy(AudioManager* audioManager);

  SoundType BackgroundSound() const override { return SoundType::BackgroundMusicRestaurant7; }
  void PlayClickType() override;
  void PlayFryingCooker(KitchenType kitchen) override;
  void DrinkMakerPlay() override;
  void DrinkMakerStop() override;
  void PlayBoiling(KitchenType kitchen) override;
  void StopSoupBoiling(KitchenType kitchen) override;
};

}  // namespace game
