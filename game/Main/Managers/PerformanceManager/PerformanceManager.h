#pragma once
// Decides once, from the device's graphics memory (engine::Device) and the configured
// GPUSizeLimit (megabytes), whether this is a low-performance device, and
// then strips costly decoration from the views that ask:
//
//   _performanceManager->Initialize(gameConfig);      // logs "GPU <megabytes>"
//   _performanceManager->ProcessLevelWin(*popupView);  // no particles when low
//
// A device with graphics memory at or below the limit is low-performance;
// every texture loaded from then on is used at half its width and height.
// Under a view means the view's own scene object and all its descendants,
// active or not. Main thread only.
#include "Main/Core/Manager.h"
#include "Main/Core/OneListener.h"

namespace engine {
class Component;
}

namespace game {

class IShowEffects;
class IShowParticles;

class PerformanceManager : public Manager {
 public:
  PerformanceManager() = default;

  // The low-performance test; once per service (later calls do nothing).
  // Raises INITIALIZED(IsLowPerformance) at the end.
  void Initialize(const GameConfig* gameConfig) override;
  bool IsLowPerformance() const { return _isLowPerformance; }
  void Dispose() override {}

  // When low: deactivate the scene object of every water-wave animator.
  void ProcessMap(engine::Component& view) const;
  void ProcessGlobalMap(engine::Component& view) const;
  // When low: deactivate the scene object of every skeletal UI graphic.
  void ProcessCoverScreen(engine::Component& view) const;
  // When low: disable every skeletal UI graphic.
  void ProcessLevelStart(engine::Component& view) const;
  // When low: deactivate the scene object of every particle system.
  void ProcessLevelWin(engine::Component& view) const;
  // Always: particles shown exactly when not low.
  void ProcessFlyEffect(IShowParticles& effect) const;
  // When low: no effects; otherwise left as it is.
  void ProcessCollectReward(IShowEffects& view) const;

  OneListener<bool> INITIALIZED;

 private:
  void DeactivateWaves(engine::Component& view) const;

  bool _isLowPerformance = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::PerformanceManager, "Game.Managers.PerformanceManager")
