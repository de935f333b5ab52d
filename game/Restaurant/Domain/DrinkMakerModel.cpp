/*
 * Turns the time left into the share made.
 */
#include "Restaurant/Domain/DrinkMakerModel.h"

#include <algorithm>

namespace game {

float DrinkMakerModel::Progress() const {
  const float ratio = Duration / MaxDuration;
  // Only not-a-number differs from itself, so 0 / 0 leaves before the clamp.
  if (ratio != ratio) return ratio;
  return 1.0f - std::clamp(ratio, 0.0f, 1.0f);
}

}  // namespace game
