#pragma once
// What the win popup asks of an event's rope icon: the event it counts, the
// flight of a reward tile of its currency to it (the tile moves to the icon,
// then hides, and the icon counts up), and the count to its value after the
// win. An icon answers the flight only for its own event's currency; for any
// other it gives an empty tween.
#include "Main/Config/LiveOpsType.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "engine/Tween/Tween.h"

namespace engine {
class Transform;
}

namespace game {

class ILevelWinRopeIcon {
 public:
  virtual ~ILevelWinRopeIcon() = default;
  virtual LiveOpsType RopeLiveOpsType() const = 0;
  virtual engine::Tween GetFlyWinTween(EntityType type, engine::Transform* tile) = 0;
  virtual void GetRewardLiveOps() = 0;
};

}  // namespace game
