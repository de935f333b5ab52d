/*
 * Runs the inherited load routine as a scheduler task and adds a cancel check before each attempt.
 * Without a scheduler the bundle fails at once.
 */
#include "Main/Managers/PrefabManager/LoadStreamingAssetBundle.h"

#include <exception>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"

namespace game {

// StopLoading needs this class's task, which no longer exists when the base destructor runs.
LoadStreamingAssetBundle::~LoadStreamingAssetBundle() {
  if (RoutineMayRun()) StopLoading();
}

void LoadStreamingAssetBundle::StartLoading(engine::Routine routine) {
  if (_scheduler == nullptr) {
    Log::Error(Channel::Bundle, "No task scheduler to read the bundle " + _assetBundleResult->Path);
    FailUnstarted();
    return;
  }
  try {
    _task = _scheduler->Execute(std::move(routine));
  } catch (const std::exception& e) {
    Log::Exception(Channel::Bundle, e);
  }
}

void LoadStreamingAssetBundle::StopLoading() {
  // The task is kept: it owns the routine, which may be suspended inside it.
  if (_task) _task->Abort();
}

// Also asked between retries, so a result cancelled after a failed attempt gets no further
// request.
bool LoadStreamingAssetBundle::BeforeRequest() {
  if (!_assetBundleResult->Canceled) return true;
  Log::Warning(Channel::Bundle, "BundleRequest Canceled " + _assetBundleResult->Path);
  return false;
}

void LoadStreamingAssetBundle::OnRequestGone() {
  Log::Warning(Channel::Bundle, "BundleRequest == null; Path: " + _assetBundleResult->Path);
}

}  // namespace game
