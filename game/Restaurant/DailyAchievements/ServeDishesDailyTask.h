/*
 * Declares a tracker that listens to the hub's dish events between the base class's Initialize and
 * Dispose, and registers its type name with the engine.
 */
#pragma once
// Daily task tracker (Restaurant): every dish served.
#include "Restaurant/DailyAchievements/BaseLevelDailyTask.h"

namespace game {

class ServeDishesDailyTask : public BaseLevelDailyTask {
 protected:
  void Subscribe(GameManager& gameManager) override;
  void Unsubscribe(GameManager& gameManager) override;

 private:
  void OnDishComplete(int orderIndex, int dishIndex);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ServeDishesDailyTask, "Game.Restaurant.ServeDishesDailyTask")
