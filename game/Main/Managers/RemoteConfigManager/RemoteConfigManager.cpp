/*
 * Fetches remote values in the background and serves them by key. Initialize chooses the service,
 * starts the fetch and returns a task that the fetch callback finishes.
 */
#include "Main/Managers/RemoteConfigManager/RemoteConfigManager.h"

#include "Main/Managers/OfflineModeManager/OfflineModeManager.h"
#include "engine/RemoteConfig/RemoteConfigClient.h"

namespace game {

std::shared_ptr<RemoteConfigTask> RemoteConfigManager::Initialize() {
  auto task = std::make_shared<RemoteConfigTask>();
  if (_offlineModeManager != nullptr && _offlineModeManager->IsOffline()) {
    task->Finish(true);
    return task;
  }
  _remoteConfig = _service != nullptr ? _service : &engine::RemoteConfigClient::DefaultInstance();
  engine::RemoteConfigClient* service = _remoteConfig;
  // The callback holds the task weakly and does not capture this: if the caller drops the task,
  // fetched values are still activated.
  std::weak_ptr<RemoteConfigTask> weak = task;
  service->Fetch(kCacheExpirationSeconds, [weak, service](bool success, const std::string& error) {
    // Activating before Finish lets listeners read the new values at once.
    if (success) service->Activate();
    if (auto pending = weak.lock()) pending->Finish(success, error);
  });
  return task;
}

std::string RemoteConfigManager::GetValue(std::string_view name) const {
  if (_remoteConfig == nullptr) return {};
  return _remoteConfig->GetString(name);
}

std::string RemoteConfigManager::VersionKey(std::string_view appVersion) {
  std::string key(kVersionKeyPrefix);
  for (char c : appVersion) key.push_back(c == '.' ? '_' : c);
  return key;
}

}  // namespace game
