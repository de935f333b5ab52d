#pragma once
// The saved lives (profile slot Lives). Date-times keep their kind in the
// text; a missing slot gives every date-time at its minimum value (meaning
// "none"), a zero duration and zero counts.
#include <cstdint>

#include "Main/Managers/Data/JsonMembers.h"
#include "engine/Core/DateTime.h"
#include "engine/Core/TimeSpan.h"

namespace game {

struct LivesModel {
  // When unlimited lives were last bought.
  engine::DateTime UnlimitedBoughtTime = engine::DateTime::MinValue();
  // Start and length of the running unlimited-lives period.
  engine::DateTime UnlimitedStarTime = engine::DateTime::MinValue();
  engine::TimeSpan UnlimitedDuration = engine::TimeSpan::Zero();
  // The regeneration stamp: the next life is due one period after it.
  engine::DateTime TimeSinceLastLifeValueChanged = engine::DateTime::MinValue();
  int32_t Lives = 0;
  // Lives received for ads in the current ad period, and when the last came.
  int32_t LifesForAdReceived = 0;
  engine::DateTime LifesForAdReceivedTime = engine::DateTime::MinValue();

  PD_JSON_FIELDS(UnlimitedBoughtTime, UnlimitedStarTime, UnlimitedDuration, TimeSinceLastLifeValueChanged,
                 Lives, LifesForAdReceived, LifesForAdReceivedTime)
};

}  // namespace game
