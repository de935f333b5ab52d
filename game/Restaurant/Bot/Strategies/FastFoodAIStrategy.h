#pragma once
// The play bot's knowledge of the FastFood kitchen; every kitchen has the same paths.
#include "Restaurant/Bot/Strategies/TableAIStrategy.h"

namespace game {

class FastFoodAIStrategy : public TableAIStrategy {
 public:
  FastFoodAIStrategy();
};

}  // namespace game
