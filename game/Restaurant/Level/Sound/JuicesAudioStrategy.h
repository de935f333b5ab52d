/*
 * Overrides every tool hook of the base, so none of its default sounds remain; PlayKnifeCut isn't
 * virtual and stays the same as elsewhere.
 */
#pragma once
// The sounds of the juice bar.
#include "Restaurant/Level/Sound/AudioStrategy.h"

namespace game {

class JuicesAudioStrategy : public AudioStrategy {
 public:
  explicit JuicesAudioStrategy(AudioManager* audioManager);

  SoundType BackgroundSound() const override { return SoundType::BackgroundMusicRestaurant4; }
  void PlayClickType() override;
  void PlayFryingCooker(KitchenType kitchen) override;
  void DrinkMakerPlay() override;
  void DrinkMakerStop() override;
  void PlayBoiling(KitchenType kitchen) override;
  void StopSoupBoiling(KitchenType kitchen) override;
};

}  // namespace game
