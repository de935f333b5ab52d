#pragma once
// Counts the whole days since the player's first session, less the days of
// the steps already collected. It listens to nothing: its value is set anew
// each time the achievements service initialises it (every state change).
// Injected: SessionManager, DateTimeManager, GameConfig.
#include "Main/Core/Inject.h"
#include "Main/Managers/AchievementsManager/BaseAchievementsTask.h"

namespace game {

class DateTimeManager;
class GameConfig;
class SessionManager;

class DaysCompleteAchievementTask : public BaseAchievementsTask {
 public:
  DaysCompleteAchievementTask() { _achievementsTaskType = AchievementsTaskType::DaysCompleteTask; }

  void Initialize(std::shared_ptr<AchievementsDataModel> model, RestaurantType restaurantType) override;
  void Dispose() override;

 protected:
  void CollectInjectFields(Inject& inject) const override;

  SessionManager* _sessionManager = nullptr;
  DateTimeManager* _dateTimeManager = nullptr;
  const GameConfig* _gameConfig = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DaysCompleteAchievementTask, "Game.Achievements.DaysCompleteAchievementTask")
