#pragma once
// The play bot's knowledge of the Mexican kitchen; Kitchen3 taps Kitchen1's (the mozzarella sticks') raw
// food, spots and cookers.
#include "Restaurant/Bot/Strategies/TableAIStrategy.h"

namespace game {

class MexicanAIStrategy : public TableAIStrategy {
 public:
  MexicanAIStrategy();
};

}  // namespace game
