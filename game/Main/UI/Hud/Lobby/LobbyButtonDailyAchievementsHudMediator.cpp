/*
 * Looks up its manager in IsAvailable, which the base's Show calls before OnShown, so the badge
 * can be computed at once; OnHidden drops the pointer again.
 */
#include "Main/UI/Hud/Lobby/LobbyButtonDailyAchievementsHudMediator.h"

#include "Main/Managers/DailyAchievementsManager/DailyAchievementsManager.h"
#include "engine/UI/Button.h"

namespace game {

bool LobbyButtonDailyAchievementsHudMediator::IsAvailable() {
  _manager = Service<DailyAchievementsManager>();
  return _manager != nullptr && IsAboveLevel(GameParam::DailyTasksOpen);
}

void LobbyButtonDailyAchievementsHudMediator::OnShown() {
  // View() needs no null check here: the base calls OnShown only when a view exists.
  if (engine::Button* button = View()->ButtonView()) _uiLinkManager->Link(UILinkKey::LobbyAchievementsHudButton, button);
  UpdateBadge();
}

void LobbyButtonDailyAchievementsHudMediator::OnHidden() {
  _uiLinkManager->Unlink(UILinkKey::LobbyAchievementsHudButton);
  _manager = nullptr;
}

void LobbyButtonDailyAchievementsHudMediator::DoActive(bool isActiveInput) {
  if (isActiveInput && IsShown()) UpdateBadge();
}

void LobbyButtonDailyAchievementsHudMediator::UpdateBadge() {
  // A null manager turns the badge off instead of skipping the update.
  SetBadge(_manager != nullptr && _manager->HasTasksWithReachedGoalsAndNotCollectedPrize());
}

}  // namespace game
