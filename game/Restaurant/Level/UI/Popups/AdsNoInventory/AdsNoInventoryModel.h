#pragma once
// The texts of the no-ad popup, already in the player's language.
#include <string>

#include "Main/Core/Observable.h"

namespace game {

class AdsNoInventoryModel : public Observable {
 public:
  std::string LocalizationTitle;
  std::string LocalizationTryAgain;
  std::string LocalizationTopDescription;
  std::string LocalizationBottomDescription;
};

}  // namespace game
