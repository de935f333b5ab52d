#pragma once
// Hears every finished order of the level; the concrete trackers decide what counts.
#include "Restaurant/Managers/OrderCompleteReason.h"

#include "Restaurant/Achievements/BaseLevelAchievementTask.h"

namespace game {

class BaseMainGoalAchievementTask : public BaseLevelAchievementTask {
 public:
 protected:
  void Subscribe(GameManager& gameManager) override;
  void Unsubscribe(GameManager& gameManager) override;
  virtual void OnOrderComplete(int placeIndex, OrderCompleteReason reason) {
    (void)placeIndex;
    (void)reason;
  }

 private:
  void OnOrderCompleteHandler(int placeIndex, OrderCompleteReason reason) {
    OnOrderComplete(placeIndex, reason);
  }
};

}  // namespace game
