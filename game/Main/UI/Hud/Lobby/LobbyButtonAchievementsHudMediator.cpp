/*
 * Looks up the achievements manager while the base's Show runs, then lights the badge on regained
 * input as soon as one achievement qualifies.
 */
#include "Main/UI/Hud/Lobby/LobbyButtonAchievementsHudMediator.h"

#include "Main/Managers/AchievementsManager/AchievementsManager.h"

namespace game {

bool LobbyButtonAchievementsHudMediator::IsAvailable() {
  _manager = Service<AchievementsManager>();
  return _manager != nullptr && IsAboveLevel(GameParam::AchievementsOpen);
}

void LobbyButtonAchievementsHudMediator::DoActive(bool isActiveInput) {
  // Losing input leaves the badge as it was; the manager stays null from OnHidden until the next
  // IsAvailable.
  if (!isActiveInput || !IsShown() || _manager == nullptr) return;
  bool isReached = false;
  for (const AchievementsInfo& info : _manager->Achievements()) {
    if (_manager->IsStepReached(info) && !_manager->IsStepEnded(info)) {
      isReached = true;
      break;
    }
  }
  SetBadge(isReached);
}

}  // namespace game
