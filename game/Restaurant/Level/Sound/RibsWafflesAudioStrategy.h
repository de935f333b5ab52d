#pragma once
// The sounds of the ribs and waffles restaurant.
#include "Restaurant/Level/Sound/AudioStrategy.h"

namespace game {

class RibsWafflesAudioStrategy : public AudioStrategy {
 public:
  explicit RibsWafflesAudioStrategy(AudioManager* audioManager);

  SoundType BackgroundSound() const override { return SoundType::BackgroundMusicRestaurant5; }
  void PlayClickType() override;
  void PlayFryingCooker(KitchenType kitchen) override;
  void DrinkMakerPlay() override;
  void DrinkMakerStop() override;
};

}  // namespace game
