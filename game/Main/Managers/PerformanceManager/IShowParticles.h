#pragma once
// An effect whose particles can be left out (the currency fly-to-HUD
// effects): PerformanceManager::ProcessFlyEffect switches them off on
// low-performance devices.
namespace game {

class IShowParticles {
 public:
  virtual ~IShowParticles() = default;
  virtual bool IsShowParticles() const = 0;
  virtual void SetIsShowParticles(bool show) = 0;
};

}  // namespace game
