#pragma once
// The fame-bucks bank's texts: its title and the coming-soon panel's.
#include <string>

#include "Main/Core/Observable.h"

namespace game {

class FameBucksPopupModel : public Observable {
 public:
  std::string LocalizationTitle;
  std::string LocalizationComingSoon;
};

}  // namespace game
