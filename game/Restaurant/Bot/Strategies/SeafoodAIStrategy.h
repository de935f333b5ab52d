#pragma once
// The play bot's knowledge of the Seafood kitchen; Kitchen3 taps Kitchen2's (the fish's) raw food, spots and
// cookers.
#include "Restaurant/Bot/Strategies/TableAIStrategy.h"

namespace game {

class SeafoodAIStrategy : public TableAIStrategy {
 public:
  SeafoodAIStrategy();
};

}  // namespace game
