#pragma once
// How the restaurant joins the running game. The app's plug-in load hook
// (TryAddToModule) adds one to the start object's plug-in managers; the start
// installs it, injects it and initialises it without a configuration. It
// registers the level's popups with the window service, then follows the
// game flow: each entry into GameInitializeState fills the configuration's
// kitchen tool table, and each entry into GamePlayState attaches a new level
// (RestaurantGamePlayState) to that play state, which starts it. States are
// recognised by their exact class.
//
// Before the popups it hands the achievements service its seventeen trackers
// and the daily tasks their sixteen tracker kinds, in the tables' orders.
// Injected: WindowManager, GameStateManager, Context (the achievement
// services are taken from it when present). Main thread only.
#include "Main/Core/GameState.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Manager.h"
#include "Main/Managers/AchievementsManager/AchievementsManager.h"
#include "Main/Managers/DailyAchievementsManager/DailyAchievementsManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"

namespace game {

class Context;
class GameStateManager;

class RestaurantInitializationManager : public Manager {
 public:
  // The plug-in load hook: before the first scene starts.
  static void TryAddToModule();

  // Marks the manager initialised, registers the popups and starts following
  // the game flow.
  void Initialize(const GameConfig* gameConfig) override;
  // Stops following the game flow; registrations stay.
  void Dispose() override;

  void GameStateManagerOnCHANGE_STATE(GameState* state);
  // The configuration's kitchen tool table (ToolModuleLinks).
  void LinkTools();

  // The thirteen level popups, in registration order (the start popup first,
  // the temporary boosters' show-up last). The nine live-op level popups
  // are not registered yet: the live-ops-in-level work adds them.
  static WindowManager::MediatorList CreatePopups();
  // The achievement trackers and the daily-task tracker kinds, in order.
  static AchievementsManager::TaskList CreateAchievementTasks();
  static DailyAchievementsManager::TaskFactories CreateDailyTasks();

 protected:
  void CollectInjectFields(Inject& inject) const override;

  AchievementsManager* _achievementsManager = nullptr;
  DailyAchievementsManager* _dailyAchievementsManager = nullptr;
  WindowManager* _windowManager = nullptr;
  GameStateManager* _gameStateManager = nullptr;
  Context* _context = nullptr;

 private:
  bool _listening = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::RestaurantInitializationManager, "Game.Restaurant.RestaurantInitializationManager")
