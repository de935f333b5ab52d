#pragma once
// Counts the combo steps shown in the level that map to the tracker's achievement.
#include "Main/Config/GameParam.h"

#include "Restaurant/Achievements/BaseLevelAchievementTask.h"

namespace game {

class BaseCompleteComboAchievementTask : public BaseLevelAchievementTask {
 public:
 protected:
  void Subscribe(GameManager& gameManager) override;
  void Unsubscribe(GameManager& gameManager) override;

 private:
  void OnComboDishesReached(GameParam step);
};

}  // namespace game
