#pragma once
// The play bot's knowledge of the Juices kitchen; Kitchen3 taps Kitchen1's raw food, spots and cookers; an
// ingredient without a row lies in Kitchen1 with the watermelon's tools.
#include "Restaurant/Bot/Strategies/TableAIStrategy.h"

namespace game {

class JuicesAiStrategy : public TableAIStrategy {
 public:
  JuicesAiStrategy();
};

}  // namespace game
