#pragma once
// The play bot's knowledge of the FishChicken kitchen; the skewers' spot and cooker paths have no "{0}":
// every number is the same object; no kitchen prepares raw food.
#include "Restaurant/Bot/Strategies/TableAIStrategy.h"

namespace game {

class FishChickenAIStrategy : public TableAIStrategy {
 public:
  FishChickenAIStrategy();
};

}  // namespace game
