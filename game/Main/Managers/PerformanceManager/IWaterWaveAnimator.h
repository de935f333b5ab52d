#pragma once
// The mark of a water-wave animation component of the map views
// (WaveSimulator): PerformanceManager::ProcessMap deactivates the scene object
// of each one on low-performance devices. Implemented by a component.
namespace game {

class IWaterWaveAnimator {
 public:
  virtual ~IWaterWaveAnimator() = default;
};

}  // namespace game
