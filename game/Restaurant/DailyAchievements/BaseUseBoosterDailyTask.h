#pragma once
// Counts the boosters put to use in the level that are in its target list.
#include <vector>

#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Restaurant/DailyAchievements/BaseLevelDailyTask.h"

namespace game {

class BaseUseBoosterDailyTask : public BaseLevelDailyTask {
 public:
  std::vector<BoosterType> TargetBoosterType;

 protected:
  void Subscribe(GameManager& gameManager) override;
  void Unsubscribe(GameManager& gameManager) override;

 private:
  void OnBoosterSelected(BoosterType booster);
};

}  // namespace game
