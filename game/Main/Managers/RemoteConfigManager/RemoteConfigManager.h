#pragma once
// Remote-config values. The game reads them for one thing only: which cloud
// folders hold the configuration files of this app version
// (DownloadReleaseConfigAction). Game values never come from here.
//
//   auto task = _remoteConfigManager->Initialize();   // the authorization state waits for it
//   ... when task->IsCompleted(): task->IsSuccess(), task->Error()
//   std::string folder = _remoteConfigManager->GetValue(RemoteConfigManager::VersionKey(engine::Device::AppVersion()));
//
// Initialize does nothing when offline (the service stays unopened and every
// value reads as ""); otherwise it opens the service, fetches with a cache
// expiry of 10 s and activates what it fetched. A failure completes the task
// as failed with the error's text; there is no time-out of its own beyond
// the HTTPS client's. No in-app defaults: an absent key reads as "".
//
// Injected: OfflineModeManager. Main thread only.
#include <memory>
#include <string>
#include <string_view>

#include "Main/Core/IDisposable.h"
#include "Main/Core/IInjectable.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/OfflineModeManager/OfflineModeManager.h"
#include "Main/Managers/RemoteConfigManager/RemoteConfigTask.h"

namespace engine {
class RemoteConfigClient;
}

namespace game {

class RemoteConfigManager : public virtual IInjectable, public virtual IDisposable {
 public:
  static constexpr double kCacheExpirationSeconds = 10;
  static constexpr std::string_view kVersionKeyPrefix = "v_";

  // Opens the engine's default remote-config instance.
  RemoteConfigManager() = default;
  // Opens the given service instead (not owned; outlives this).
  explicit RemoteConfigManager(engine::RemoteConfigClient* service) : _service(service) {}

  std::shared_ptr<RemoteConfigTask> Initialize();
  // The activated value of the key; "" when absent or never opened.
  std::string GetValue(std::string_view name) const;
  bool IsOpened() const { return _remoteConfig != nullptr; }
  void Dispose() override {}

  // "v_" + the version with every "." replaced by "_": "1.4.2" -> "v_1_4_2".
  static std::string VersionKey(std::string_view appVersion);

 protected:
  PD_INJECT(IInjectable, &RemoteConfigManager::_offlineModeManager)

 private:
  OfflineModeManager* _offlineModeManager = nullptr;
  engine::RemoteConfigClient* _service = nullptr;       // null: the default instance
  engine::RemoteConfigClient* _remoteConfig = nullptr;  // empty until opened
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::RemoteConfigManager, "Game.Managers.RemoteConfigManager")
