#pragma once
// One button of the active boosters HUD: its booster, whether the booster
// is unlocked at this level and the player's stock of it.
#include "Main/Core/Observable.h"
#include "Main/Managers/BoosterManager/BoosterType.h"

namespace game {

class ActiveBoosterItemModel : public Observable {
 public:
  ActiveBoosterItemModel(BoosterType type, int count, bool isAvailable)
      : Type(type), IsAvailable(isAvailable), Count(count) {}

  BoosterType Type;
  bool IsAvailable;
  int Count;
};

}  // namespace game
