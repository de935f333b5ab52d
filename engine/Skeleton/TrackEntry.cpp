/*
 * Turns track time into a place in the animation: 4 s into a 1.5 s animation gives 1 when looping,
 * else 1.5.
 */
#include "engine/Skeleton/TrackEntry.h"

#include <cmath>

namespace engine {

float TrackEntry::AnimationTime() const {
  float d = _animation->duration;
  if (d <= 0.0f) return 0.0f;
  if (_loop) return std::fmod(_trackTime, d);
  return _trackTime < d ? _trackTime : d;
}

}  // namespace engine
