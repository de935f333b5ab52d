#pragma once
// Counts the boosters put to use in the level (values 32 to 2048) that map to the tracker's achievement.
#include "Main/Managers/BoosterManager/BoosterType.h"

#include "Restaurant/Achievements/BaseLevelAchievementTask.h"

namespace game {

class BaseBoosterAchievementTask : public BaseLevelAchievementTask {
 public:
 protected:
  void Subscribe(GameManager& gameManager) override;
  void Unsubscribe(GameManager& gameManager) override;

 private:
  void OnBoosterApplied(BoosterType booster);
};

}  // namespace game
