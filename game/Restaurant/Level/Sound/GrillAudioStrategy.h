#pragma once
// The sounds of the seafood grill.
#include "Restaurant/Level/Sound/AudioStrategy.h"

namespace game {

class GrillAudioStrategy : public AudioStrategy {
 public:
  explicit GrillAudioStrategy(AudioManager* audioManager);

  SoundType BackgroundSound() const override { return SoundType::BackgroundMusicRestaurant3; }
};

}  // namespace game
