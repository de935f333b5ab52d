/*
 * Answers whether the event counts for a level group by comparing the group's index with the map's
 * current one; a missing manager or an event that is not running gives false.
 */
#include "Main/Managers/LiveOpsManager/GardenPartyHelper.h"

#include "Main/Managers/LiveOpsManager/LiveOpsManager.h"
#include "Main/Managers/MapManager/MapManager.h"

namespace game {

bool GardenPartyHelper::IsConstraintsSatisfied(const GameConfig&, LiveOpsManager* liveOpsManager,
                                               const MapManager* mapManager, int targetLevelIndex) {
  if (liveOpsManager == nullptr || mapManager == nullptr) return false;
  if (!liveOpsManager->IsRunning(LiveOpsType::GardenParty)) return false;
  bool isFinishGroup = false;
  return mapManager->FindCurrentPurpleMapIndex(isFinishGroup) == targetLevelIndex;
}

}  // namespace game
