#pragma once
// An event's item in the goal-failed offers' cloud hint: whether it is
// displayed, that is whether the event has something to lose if the player
// gives the level up.
namespace game {

class ILiveOpsLevelGoalFailed {
 public:
  virtual ~ILiveOpsLevelGoalFailed() = default;
  virtual bool IsShowed() const = 0;
};

}  // namespace game
