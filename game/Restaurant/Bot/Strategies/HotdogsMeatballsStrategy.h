#pragma once
// The play bot's knowledge of the HotdogsMeatballs kitchen; Kitchen3 taps Kitchen1's raw food, spots and
// cookers; the hot-dog bun is the raw preparation of both Kitchen1 and Kitchen2, so it is tapped twice a
// step.
#include "Restaurant/Bot/Strategies/TableAIStrategy.h"

namespace game {

class HotdogsMeatballsStrategy : public TableAIStrategy {
 public:
  HotdogsMeatballsStrategy();
};

}  // namespace game
