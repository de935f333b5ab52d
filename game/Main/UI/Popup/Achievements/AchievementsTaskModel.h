#pragma once
// One row of the achievements popup: the achievement's row, its texts, the
// current step's progress, requirement and gems, the steps collected (stars)
// with their trophy, and whether the step is reached or every step is done.
#include <memory>
#include <string>

#include "Main/Config/AchievementsInfo.h"
#include "Main/Core/Observable.h"

namespace game {

class AsyncSprite;

class AchievementsTaskModel : public Observable {
 public:
  AchievementsInfo Info;
  std::string LocalizationTitle;
  std::string LocalizationDescription;
  std::string LocalizationCollect;
  std::string LocalizationComplete;
  int ProgressCurrentValue = 0;
  int ProgressEndValue = 0;
  int CountGems = 0;
  int CountStars = 0;
  std::shared_ptr<AsyncSprite> TrophyIcon;
  bool IsStepReached = false;
  bool IsStepEnded = false;
};

}  // namespace game
