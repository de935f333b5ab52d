#pragma once
// One gift marker of the daily-tasks popup's gift bar.
#include <string>

#include "Main/Core/Observable.h"

namespace game {

class DailyAchievementsGiftModel : public Observable {
 public:
  std::string LocalizationTitle;
};

}  // namespace game
