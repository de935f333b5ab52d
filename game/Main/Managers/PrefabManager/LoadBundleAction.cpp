/*
 * Runs the inherited load routine on the start object and refuses addresses without an https host.
 */
#include "Main/Managers/PrefabManager/LoadBundleAction.h"

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Core/TaskScheduler.h"
#include "engine/Scene/Component.h"

namespace game {

// Stops the routine here because StopLoading is virtual: in the base destructor this class's
// runner and handle would already be gone.
LoadBundleAction::~LoadBundleAction() {
  if (RoutineMayRun()) StopLoading();
}

std::string LoadBundleAction::HostOf(const std::string& address) {
  static constexpr std::string_view kScheme = "https://";
  size_t start = address.find(kScheme);
  if (start == std::string::npos) return {};
  start += kScheme.size();
  size_t end = address.find_first_of("/?#", start);
  return address.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void LoadBundleAction::StartLoading(engine::Routine routine) {
  engine::Component* runner = TaskScheduler::FindStartObject(_context);
  if (runner == nullptr) {
    Log::Error(Channel::Bundle, "No start object to download the bundle " + _assetBundleResult->Path);
    FailUnstarted();
    return;
  }
  _gameStartBehaviour = runner;
  _handle = runner->StartRoutine(std::move(routine));
}

void LoadBundleAction::StopLoading() {
  if (!_handle) return;
  // The runner is held weakly and may be destroyed before the action.
  if (engine::Component* runner = _gameStartBehaviour.Get()) runner->StopRoutine(_handle);
  _handle = {};
}

bool LoadBundleAction::CanRequest(const std::string& path) const {
  return !HostOf(path).empty();
}

}  // namespace game
