/*
 * Keeps the base's Boiling3 for Kitchen1 alone and gives Kitchen3 its own sound, which is why both
 * boiling methods are overridden although one sound is shared with the base.
 */
#pragma once
// The sounds of the seafood grill.
#include "Restaurant/Level/Sound/AudioStrategy.h"

namespace game {

class GrillAudioStrategy : public AudioStrategy {
 public:
  explicit GrillAudioStrategy(AudioManager* audioManager);

  SoundType BackgroundSound() const override { return SoundType::BackgroundMusicRestaurant3; }
  void PlayClickType() override;
  void PlayFryingCooker(KitchenType kitchen) override;
  void DrinkMakerPlay() override;
  void DrinkMakerStop() override;
  void PlayBoiling(KitchenType kitchen) override;
  void StopSoupBoiling(KitchenType kitchen) override;
};

}  // namespace game
