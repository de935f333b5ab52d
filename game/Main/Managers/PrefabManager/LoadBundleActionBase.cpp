/*
 * Drives a bundle load from request to callbacks, while derived classes choose where the routine
 * runs. Do starts LoadRoutine, which polls the request, retries, and ends in FireFault or
 * OnLoadFinished; both call Complete. Because a callback may release the action, the routine works
 * on its own copy of the result and marks itself as finishing before it calls out.
 */
#include "Main/Managers/PrefabManager/LoadBundleActionBase.h"

#include <algorithm>
#include <utility>

#include "LogLib/Log.h"
#include "Main/Core/ActionManager.h"
#include "Main/Core/Channel.h"

namespace game {

LoadBundleActionBase::LoadBundleActionBase(std::shared_ptr<AssetBundleResult> assetBundleResult,
                                           uint32_t version, std::optional<std::string> sha256,
                                           engine::BundleLoader* loader, ResultCallback onLoaded,
                                           ResultCallback onError)
    : _assetBundleResult(std::move(assetBundleResult)),
      _version(version),
      _sha256(std::move(sha256)),
      _loader(loader),
      _onLoaded(std::move(onLoaded)),
      _onError(std::move(onError)) {}

LoadBundleActionBase::~LoadBundleActionBase() {
  DisposeRequest();
}

bool LoadBundleActionBase::Do() {
  if (!_assetBundleResult || _loader == nullptr) {
    Log::Error(Channel::Bundle, "Bundle load without a bundle or a bundle loader");
    return true;
  }
  StartLoading(LoadRoutine());
  // The action ends later, through Complete. Without a runner, StartLoading has already run the
  // callbacks by this point.
  return false;
}

engine::Routine LoadBundleActionBase::LoadRoutine() {
  // Held by the frame: the action may be gone once a callback has run.
  const std::shared_ptr<AssetBundleResult> result = _assetBundleResult;
  const std::string path = result->Path;
  int attempts = 0;
  while (true) {
    while (!_loader->Cache().IsReady()) co_yield nullptr;
    if (!BeforeRequest()) co_return;
    if (CanRequest(path)) {
      _bundleRequest = _loader->Load(path, _version, _sha256, {});
      while (true) {
        // Dispose clears the request, so a null pointer during the wait means that the action was
        // disposed between two steps.
        if (!_bundleRequest) {
          OnRequestGone();
          co_return;
        }
        if (_bundleRequest->IsDone()) break;
        result->Progress = std::max(0.0f, _bundleRequest->Progress());
        co_yield nullptr;
      }
    }
    // A failed attempt cleared the request, so when CanRequest refuses the path this is null and
    // counts as one more failure.
    std::shared_ptr<engine::AssetBundle> bundle = _bundleRequest ? _bundleRequest->Bundle() : nullptr;
    if (!bundle) {
      ++attempts;
      DisposeRequest();
      co_yield nullptr;
      if (attempts >= maxAttempts) {
        Log::Warning(Channel::Bundle, "Could not load from " + path);
        result->IsError = true;
        // Must come before the callbacks: Complete leads to Dispose, which would otherwise stop
        // the routine that is running at this moment.
        _finishing = true;
        FireFault(result.get());
        co_return;  // nothing of the action is touched from here on
      }
      continue;
    }
    result->AssetBundle = std::move(bundle);
    _bundleRequest.reset();  // the bundle stays loaded
    // The flags are set before Complete, so its listeners already see a finished bundle.
    result->IsLoading = false;
    result->IsCompleted = true;
    result->Progress = 1.0f;
    _finishing = true;
    result->Complete(true);
    OnLoadFinished(result.get());
    co_return;  // nothing of the action is touched from here on
  }
}

void LoadBundleActionBase::FireFault(AssetBundleResult* result) {
  // Keeps the action alive across both calls, since the error callback may drop its last owner.
  // Unlike shared_from_this, the lock gives null instead of throwing when no shared pointer owns
  // the action.
  const auto self = weak_from_this().lock();
  UnloadBundle(result);
  OnLoadFinished(result);
}

void LoadBundleActionBase::FailUnstarted() {
  const std::shared_ptr<AssetBundleResult> result = _assetBundleResult;
  result->IsError = true;
  _finishing = true;
  FireFault(result.get());
}

// Reports the error and completes the action; it does not touch the bundle itself. FireFault still
// calls OnLoadFinished afterwards, so waiters on the loaded callback hear of failures too.
void LoadBundleActionBase::UnloadBundle(AssetBundleResult* result) {
  const auto self = weak_from_this().lock();
  if (_onError) _onError(result);
  Complete(true);
}

void LoadBundleActionBase::OnLoadFinished(AssetBundleResult* result) {
  const auto self = weak_from_this().lock();
  if (_onLoaded) _onLoaded(result);
  Complete(true);
}

// Cancel comes before the reset because other owners may still hold the request.
void LoadBundleActionBase::DisposeRequest() {
  if (!_bundleRequest) return;
  _bundleRequest->Cancel();
  _bundleRequest.reset();
}

void LoadBundleActionBase::Dispose() {
  if (_disposed) return;
  // Set first, so a nested call made by one of the steps below returns at once.
  _disposed = true;
  ActionBase::Dispose();
  if (!_finishing) StopLoading();
  if (_assetBundleResult) _assetBundleResult->Cancel();
  DisposeRequest();
  // Disposed before it completed: the manager lets go of it.
  if (!IsComplete() && _actionManager != nullptr) _actionManager->RemoveAction(this);
}

}  // namespace game
