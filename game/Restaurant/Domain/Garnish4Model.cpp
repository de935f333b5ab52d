/*
 * Turns the time left into the share prepared.
 */
#include "Restaurant/Domain/Garnish4Model.h"

#include <algorithm>

namespace game {

float Garnish4Model::Progress() const {
  // Avoids dividing by a zero full time. Otherwise the idle -1 clamps to 0 and reads as 1.
  if (!(MaxDuration > 0)) return Duration > 0 ? 0.0f : 1.0f;
  return 1.0f - std::clamp(Duration / MaxDuration, 0.0f, 1.0f);
}

}  // namespace game
