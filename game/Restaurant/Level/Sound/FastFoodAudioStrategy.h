/*
 * Overrides the click, frying and drink sounds but neither PlayBoiling nor StopSoupBoiling, so a
 * cooking pot in any kitchen gets the base's Boiling3.
 */
#pragma once
// The sounds of the fast-food restaurant.
#include "Restaurant/Level/Sound/AudioStrategy.h"

namespace game {

class FastFoodAudioStrategy : public AudioStrategy {
 public:
  explicit FastFoodAudioStrategy(AudioManager* audioManager);

  SoundType BackgroundSound() const override { return SoundType::BackgroundMusicRestaurant1; }
  void PlayClickType() override;
  void PlayFryingCooker(KitchenType kitchen) override;
  void DrinkMakerPlay() override;
  void DrinkMakerStop() override;
};

}  // namespace game
