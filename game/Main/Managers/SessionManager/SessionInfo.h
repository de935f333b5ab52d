#pragma once
// The saved session statistics (profile slot Sessions), members in the
// order of the slot text:
//
//   {"FirstEnterGame":"2024-05-01T14:03:07+03:00","CountSession":2,"LevelFailedCounters":{"4":1},
//    "UniqDatesPlayerEnterGameCount":2,"LastDatePlayerEnterGame":"2024-05-02T00:00:00+03:00",
//    "CountRewardAdsWatched":10,"BalanceDollars":4.99}
//
// Dates are game-clock times. A record read without FirstEnterGame holds
// DateTime::MinValue there.
#include <cstdint>
#include <map>

#include "Main/Managers/Data/JsonMembers.h"
#include "engine/Core/DateTime.h"

namespace game {

struct SessionInfo {
  // The very first start of the game on this profile.
  engine::DateTime FirstEnterGame;
  // Sessions started before the running one: 0 during the first run.
  int32_t CountSession = 0;
  // Level index -> failures since the level was last won.
  std::map<int32_t, int32_t> LevelFailedCounters;
  // Distinct calendar dates on which a session started.
  int32_t UniqDatesPlayerEnterGameCount = 0;
  // The start of the last session that began a new date.
  engine::DateTime LastDatePlayerEnterGame;
  // Rewarded ads watched, over all sessions.
  int32_t CountRewardAdsWatched = 0;
  // The configured prices of every purchase, in dollars.
  float BalanceDollars = 0.0f;

  PD_JSON_FIELDS(FirstEnterGame, CountSession, LevelFailedCounters, UniqDatesPlayerEnterGameCount,
                 LastDatePlayerEnterGame, CountRewardAdsWatched, BalanceDollars)
};

}  // namespace game
