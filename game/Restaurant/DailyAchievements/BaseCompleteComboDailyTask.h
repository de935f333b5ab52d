#pragma once
// Counts the combo steps of the level equal to its target step.
#include "Main/Config/GameParam.h"
#include "Restaurant/DailyAchievements/BaseLevelDailyTask.h"

namespace game {

class BaseCompleteComboDailyTask : public BaseLevelDailyTask {
 public:
  GameParam TargetType = GameParam::ComboDishes3;

 protected:
  void Subscribe(GameManager& gameManager) override;
  void Unsubscribe(GameManager& gameManager) override;

 private:
  void OnComboDishesReached(GameParam step);
};

}  // namespace game
