/*
 * Overrides the boiling pair so that the base's Boiling3 is not heard from any kitchen; kitchens
 * the overrides don't list make no pot sound at all.
 */
#pragma once
// The sounds of the Mexican restaurant.
#include "Restaurant/Level/Sound/AudioStrategy.h"

namespace game {

class MexicanAudioStrategy : public AudioStrategy {
 public:
  explicit MexicanAudioStrategy(AudioManager* audioManager);

  SoundType BackgroundSound() const override { return SoundType::BackgroundMusicRestaurant6; }
  void PlayClickType() override;
  void PlayFryingCooker(KitchenType kitchen) override;
  void DrinkMakerPlay() override;
  void DrinkMakerStop() override;
  void PlayBoiling(KitchenType kitchen) override;
  void StopSoupBoiling(KitchenType kitchen) override;
};

}  // namespace game
