#pragma once
// What booster cards ask the store: the level from which a booster is unlocked.
#include "Main/Core/Entity.h"

namespace game {

class IUnlockedLevelProvider {
 public:
  virtual ~IUnlockedLevelProvider() = default;
  // The OpenLevel of the first bank-booster row of that kind; 0 when none.
  virtual int GetUnlockedLevel(EntityType id) const = 0;
};

}  // namespace game
