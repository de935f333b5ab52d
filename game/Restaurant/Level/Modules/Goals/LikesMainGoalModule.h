#pragma once
// The likes goal: a fully served order earns a like, and its price in coins,
// when at least half of its patience was left (or the game runs faster than
// normal). A served dish plays the like sound.
#include "Restaurant/Level/Modules/Goals/BaseMainGoalModule.h"
#include "Restaurant/Managers/OrderCompleteReason.h"

namespace game {

class LikesMainGoalModule : public BaseMainGoalModule {
 public:
  // Share of the full patience an order must still have to earn a like.
  static constexpr float kLikePatienceShare = 0.5f;

  void Initialize() override;
  void Dispose() override;

 private:
  void OnOrderComplete(int orderIndex, OrderCompleteReason reason);
  void OnDishComplete(int orderIndex, int dishIndex);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LikesMainGoalModule, "Game.Restaurant.LikesMainGoalModule")
