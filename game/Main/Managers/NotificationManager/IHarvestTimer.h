#pragma once
// What the daily-bonus reminder needs of the apple tree: whether it grows,
// how long until its harvest is ready, and the harvest's collect. The tree
// installs itself under this type; while it does not, the reminder only
// cancels.
#include "Main/Core/OneListener.h"
#include "engine/Core/TimeSpan.h"

namespace game {

class IHarvestTimer {
 public:
  virtual ~IHarvestTimer() = default;
  virtual bool IsAvailable() const = 0;
  virtual engine::TimeSpan TimeToReady() const = 0;
  virtual OneListener<>& CollectEvent() = 0;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::IHarvestTimer, "Game.Managers.IHarvestTimer")
