#pragma once
// Daily task tracker (Both): one count per game state in which reward icons landed on the HUD, however many;
// saved at once.
#include "Main/Core/Inject.h"
#include "Main/Managers/DailyAchievementsManager/DailyAchievementsBaseTask.h"
#include "Main/Managers/StorageManager/EntityType.h"

namespace game {

class DailyAchievementsManager;
class EffectManager;
class GameStateManager;
class GameState;

class CollectKeysDailyTasks : public DailyAchievementsBaseTask {
 public:
  CollectKeysDailyTasks() { _trackType = DailyAchievementsTaskTrackType::Both; }

  void Initialize() override;
  void Dispose() override;

 protected:
  void CollectInjectFields(Inject& inject) const override;

  DailyAchievementsManager* _dailyAchievementsManager = nullptr;
  EffectManager* _effectManager = nullptr;
  GameStateManager* _gameStateManager = nullptr;

 private:
  void OnFlyToHudEnded(EntityType type);
  void OnChangeState(GameState* state);

  bool _isCounted = false;
};

}  // namespace game
