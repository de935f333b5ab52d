#pragma once
// What the chest popup shows: its title and button texts, the chest's keys
// ("1 / 2": collected, needed) and the gems it holds.
#include <string>

#include "Main/Core/Observable.h"

namespace game {

class UnlockChestOnMapModel : public Observable {
 public:
  std::string LocalizationTitle;
  std::string LocalizationFind;
  std::string CountKeys;
  std::string CountGems;
};

}  // namespace game
