#pragma once
// The sounds of the Mexican restaurant.
#include "Restaurant/Level/Sound/AudioStrategy.h"

namespace game {

class MexicanAudioStrategy : public AudioStrategy {
 public:
  explicit MexicanAudioStrategy(AudioManager* audioManager);

  SoundType BackgroundSound() const override { return SoundType::BackgroundMusicRestaurant6; }
};

}  // namespace game
