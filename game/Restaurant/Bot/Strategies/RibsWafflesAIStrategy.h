#pragma once
// The play bot's knowledge of the RibsWaffles kitchen; Kitchen2 and Kitchen3 are the ribs' station; no
// kitchen prepares raw food.
#include "Restaurant/Bot/Strategies/TableAIStrategy.h"

namespace game {

class RibsWafflesAIStrategy : public TableAIStrategy {
 public:
  RibsWafflesAIStrategy();
};

}  // namespace game
