#pragma once
// The sounds of a level whose restaurant kind has none (RestaurantType None): nothing plays, and its music
// counts as loaded so the level's loading can finish.
#include "Restaurant/Level/Sound/AudioStrategy.h"

namespace game {

class SilentAudioStrategy : public AudioStrategy {
 public:
  explicit SilentAudioStrategy(AudioManager* audioManager);

  SoundType BackgroundSound() const override { return SoundType::Silent; }
};

}  // namespace game
