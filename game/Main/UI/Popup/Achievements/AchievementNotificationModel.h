#pragma once
// What the achievement notification shows: the success line and the
// achievement's name; while IsActiveNotification is false its content is hidden.
#include <string>

#include "Main/Core/Observable.h"

namespace game {

class AchievementNotificationModel : public Observable {
 public:
  std::string LocalizedSuccessTitle;
  std::string LocalizedAchievement;
  bool IsActiveNotification = false;
};

}  // namespace game
