#pragma once
// The win-streak event's rule for a level group: it counts when the event
// runs and the group is the player's current map point.
namespace game {

class GameConfig;
class LiveOpsManager;
class MapManager;

class GardenPartyHelper {
 public:
  static bool IsConstraintsSatisfied(const GameConfig& gameConfig, LiveOpsManager* liveOpsManager,
                                     const MapManager* mapManager, int targetLevelIndex);
};

}  // namespace game
