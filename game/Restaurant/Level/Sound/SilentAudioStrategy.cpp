/*
 * Only hands the manager to the base, whose checks do the rest.
 */
#include "Restaurant/Level/Sound/SilentAudioStrategy.h"

namespace game {

SilentAudioStrategy::SilentAudioStrategy(AudioManager* audioManager) : AudioStrategy(audioManager) {}

}  // namespace game
