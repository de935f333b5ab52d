#pragma once
// Daily task tracker (Restaurant): every order finished with all its dishes served.
#include "Restaurant/DailyAchievements/BaseLevelDailyTask.h"
#include "Restaurant/Managers/OrderCompleteReason.h"

namespace game {

class ServeCustomersDailyTask : public BaseLevelDailyTask {
 protected:
  void Subscribe(GameManager& gameManager) override;
  void Unsubscribe(GameManager& gameManager) override;

 private:
  void OnOrderComplete(int placeIndex, OrderCompleteReason reason);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ServeCustomersDailyTask, "Game.Restaurant.ServeCustomersDailyTask")
