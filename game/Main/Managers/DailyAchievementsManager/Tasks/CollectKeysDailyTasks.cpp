/*
 * Counts reward flights that end on the HUD, at most once between two state changes. The two
 * handlers share one flag: the first landing sets it, and a state change clears it. Both handlers
 * are bound to this object, so Dispose has to remove them before it is destroyed.
 */
#include "Main/Managers/DailyAchievementsManager/Tasks/CollectKeysDailyTasks.h"

#include "Main/Core/GameStateManager.h"
#include "Main/Managers/DailyAchievementsManager/DailyAchievementsManager.h"
#include "Main/Managers/EffectManager/EffectManager.h"

namespace game {

void CollectKeysDailyTasks::CollectInjectFields(Inject& inject) const {
  DailyAchievementsBaseTask::CollectInjectFields(inject);
  inject.Fields(&CollectKeysDailyTasks::_dailyAchievementsManager, &CollectKeysDailyTasks::_effectManager,
                &CollectKeysDailyTasks::_gameStateManager);
}

void CollectKeysDailyTasks::Initialize() {
  if (_effectManager != nullptr)
    _effectManager->FLY_TO_HUD_ENDED.Add({this, &CollectKeysDailyTasks::OnFlyToHudEnded});
  if (_gameStateManager != nullptr)
    _gameStateManager->CHANGE_STATE.Add({this, &CollectKeysDailyTasks::OnChangeState});
}

void CollectKeysDailyTasks::Dispose() {
  if (_effectManager != nullptr)
    _effectManager->FLY_TO_HUD_ENDED.Remove({this, &CollectKeysDailyTasks::OnFlyToHudEnded});
  if (_gameStateManager != nullptr)
    _gameStateManager->CHANGE_STATE.Remove({this, &CollectKeysDailyTasks::OnChangeState});
}

void CollectKeysDailyTasks::OnFlyToHudEnded(EntityType type) {
  // When five reward icons land in one state, the first is counted and the other four return here.
  if (type != EntityType::Rewards || _isCounted) return;
  CountAndSave(1, _dailyAchievementsManager);
  _isCounted = true;
}

void CollectKeysDailyTasks::OnChangeState(GameState*) {
  // The new state itself does not matter; any change allows one more count.
  _isCounted = false;
}

}  // namespace game
