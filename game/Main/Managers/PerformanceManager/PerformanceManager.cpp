/*
 * Compares the device's graphics memory with the configured limit once and keeps the answer in a
 * single flag. The Process methods read that flag and switch off decoration in the view they are
 * given. Initialize has to run before views are processed, because until then the flag is false
 * and nothing is stripped. Scene objects deactivated here are not activated again by this class.
 */
#include "Main/Managers/PerformanceManager/PerformanceManager.h"

#include <exception>
#include <string>
#include <vector>

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/PerformanceManager/IShowEffects.h"
#include "Main/Managers/PerformanceManager/IShowParticles.h"
#include "Main/Managers/PerformanceManager/IWaterWaveAnimator.h"
#include "engine/Device/Device.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Render/TextureQuality.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Skeleton/SkeletonGraphic.h"

namespace game {

void PerformanceManager::Initialize(const GameConfig* gameConfig) {
  if (IsInitialized()) return;
  Manager::Initialize(gameConfig);
  const int graphicsMemory = engine::Device::GraphicsMemorySize();
  Log::Info(Channel::Core, "GPU " + std::to_string(graphicsMemory));
  _isLowPerformance = false;
  if (gameConfig == nullptr) {
    Log::Warning(Channel::Core,
                 "PerformanceManager: no configuration, the device counts as a full-performance one");
  } else {
    try {
      // The limit itself counts as low: with a limit of 1024, a device reporting 1024 is low and
      // one reporting 2048 is not. If reading the value throws, the false set above stands.
      _isLowPerformance = gameConfig->GetValue(GameParam::GPUSizeLimit) >= static_cast<float>(graphicsMemory);
    } catch (const std::exception& e) {
      Log::Warning(Channel::Core, std::string("PerformanceManager: GPUSizeLimit cannot be read (") +
                                      e.what() + "), the device counts as a full-performance one");
    }
  }
  // Set before the event, so textures loaded by its listeners already obey the limit.
  if (_isLowPerformance) engine::TextureQuality::SetMipmapLimit(1);
  INITIALIZED.Invoke(_isLowPerformance);
}

void PerformanceManager::DeactivateWaves(engine::Component& view) const {
  if (!_isLowPerformance) return;
  std::vector<engine::Component*> components;
  view.GetGameObject()->GetComponentsInChildren(components, true);
  for (engine::Component* component : components) {
    // IWaterWaveAnimator is not derived from Component, so the implementers are found by a
    // cross-cast over all components. Inactive ones are included, or their waves would appear once
    // a hidden parent is shown.
    if (dynamic_cast<IWaterWaveAnimator*>(component) != nullptr) component->GetGameObject()->SetActive(false);
  }
}

void PerformanceManager::ProcessMap(engine::Component& view) const {
  DeactivateWaves(view);
}

void PerformanceManager::ProcessGlobalMap(engine::Component& view) const {
  DeactivateWaves(view);
}

// Deactivates whole objects, so anything parented under a graphic disappears with it.
void PerformanceManager::ProcessCoverScreen(engine::Component& view) const {
  if (!_isLowPerformance) return;
  for (auto* graphic : view.GetGameObject()->GetComponentsInChildren<engine::SkeletonGraphic>(true))
    graphic->GetGameObject()->SetActive(false);
}

// Disables just the graphic component; its scene object and children stay active, unlike in
// ProcessCoverScreen.
void PerformanceManager::ProcessLevelStart(engine::Component& view) const {
  if (!_isLowPerformance) return;
  for (auto* graphic : view.GetGameObject()->GetComponentsInChildren<engine::SkeletonGraphic>(true))
    graphic->SetEnabled(false);
}

void PerformanceManager::ProcessLevelWin(engine::Component& view) const {
  if (!_isLowPerformance) return;
  for (auto* particles : view.GetGameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
    particles->GetGameObject()->SetActive(false);
}

// Writes the setting in both cases, so a value set earlier on the effect is overwritten.
void PerformanceManager::ProcessFlyEffect(IShowParticles& effect) const {
  effect.SetIsShowParticles(!_isLowPerformance);
}

void PerformanceManager::ProcessCollectReward(IShowEffects& view) const {
  if (_isLowPerformance) view.SetIsShowEffects(false);
}

}  // namespace game
