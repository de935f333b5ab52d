#pragma once
// A view whose decorative effects can be left out (the reward-collect
// popup): PerformanceManager::ProcessCollectReward switches them off on
// low-performance devices.
namespace game {

class IShowEffects {
 public:
  virtual ~IShowEffects() = default;
  virtual bool IsShowEffects() const = 0;
  virtual void SetIsShowEffects(bool show) = 0;
};

}  // namespace game
