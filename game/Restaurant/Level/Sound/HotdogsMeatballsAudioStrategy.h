#pragma once
// The sounds of the hot-dog and meatball restaurant.
#include "Restaurant/Level/Sound/AudioStrategy.h"

namespace game {

class HotdogsMeatballsAudioStrategy : public AudioStrategy {
 public:
  explicit HotdogsMeatballsAudioStrategy(AudioManager* audioManager);

  SoundType BackgroundSound() const override { return SoundType::BackgroundMusicRestaurant2; }
};

}  // namespace game
