#pragma once
// The key counter of a chest point: "{collected} / {capacity}".
#include <string>

#include "Main/Core/Observable.h"

namespace game {

class CountToUnlockMapPointModel : public Observable {
 public:
  std::string CountToUnlockText;
};

}  // namespace game
