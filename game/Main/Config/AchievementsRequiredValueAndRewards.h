#pragma once
// One step of an achievement: the value to reach and the gems it pays.
#include <cstdint>

namespace game {

struct AchievementsRequiredValueAndRewards {
  int32_t RequiredValue = 0;
  int32_t RewardsGemsCount = 0;

  AchievementsRequiredValueAndRewards() = default;
  AchievementsRequiredValueAndRewards(int32_t requiredValue, int32_t rewardsGemsCount)
      : RequiredValue(requiredValue), RewardsGemsCount(rewardsGemsCount) {}
};

}  // namespace game
