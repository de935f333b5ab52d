#pragma once
// The load of one asset bundle as an action, shared by the download
// (LoadBundleAction) and the read of a bundle shipped inside the app
// (LoadStreamingAssetBundle). The routine, one step per frame, for path P
// and version V:
//   1. waits until the engine's bundle cache is ready;
//   2. asks the engine's BundleLoader for P at V with the manifest's SHA-256
//      (a cached copy of V is used without a download; an older one is
//      removed first; a file or download that does not match is refused);
//   3. each frame until it is done: the bundle result's Progress;
//   4. no bundle: one more attempt, one frame later, up to maxAttempts; then
//      the warning "Could not load from " + P on Bundle, IsError, and
//      FireFault (the error callback, then the loaded callback);
//      a bundle: stored in the result, which completes; the loaded callback.
// The action always completes as successful: the outcome travels in the
// bundle result. Disposing it (completion does) stops the routine, sets the
// result's Canceled and cancels the request.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Main/Core/ActionBase.h"
#include "Main/Managers/PrefabManager/AssetBundleResult.h"
#include "engine/Bundles/BundleLoader.h"
#include "engine/Bundles/BundleRequest.h"
#include "engine/Runtime/Routine.h"

namespace game {

class LoadBundleActionBase : public ActionBase {
 public:
  using ResultCallback = std::function<void(AssetBundleResult* result)>;
  static constexpr int maxAttempts = 5;

  LoadBundleActionBase(std::shared_ptr<AssetBundleResult> assetBundleResult, uint32_t version,
                       std::optional<std::string> sha256, engine::BundleLoader* loader,
                       ResultCallback onLoaded, ResultCallback onError);
  ~LoadBundleActionBase() override;

  void Dispose() override;
  // The error callback, then the loaded callback.
  void FireFault(AssetBundleResult* result);
  void UnloadBundle(AssetBundleResult* result);
  void OnLoadFinished(AssetBundleResult* result);

  const std::shared_ptr<AssetBundleResult>& BundleResult() const { return _assetBundleResult; }
  uint32_t Version() const { return _version; }

 protected:
  bool Do() override;
  // Starts the routine on the runner of the kind; stops it.
  virtual void StartLoading(engine::Routine routine) = 0;
  virtual void StopLoading() = 0;
  // Checked before every request: false ends the routine without callbacks.
  virtual bool BeforeRequest() { return true; }
  // Whether P can be asked for at all; false counts as a failed attempt
  // without a request.
  virtual bool CanRequest(const std::string&) const { return true; }
  // The request vanished while the routine waited for it (the action was
  // disposed): logged by the kind that can see it.
  virtual void OnRequestGone() {}
  // The routine could not be started (no runner): the bundle fails as a
  // download that found nothing does, so its waiters stop waiting.
  void FailUnstarted();
  // The routine may still be on its runner (neither disposed nor ending):
  // a kind's destructor stops it then.
  bool RoutineMayRun() const { return !_disposed && !_finishing; }

  std::shared_ptr<AssetBundleResult> _assetBundleResult;
  uint32_t _version = 0;
  std::optional<std::string> _sha256;
  engine::BundleLoader* _loader = nullptr;
  ResultCallback _onLoaded;
  ResultCallback _onError;
  std::shared_ptr<engine::BundleRequest> _bundleRequest;

 private:
  engine::Routine LoadRoutine();
  void DisposeRequest();

  bool _disposed = false;
  // The routine is ending by its own hand: nothing may stop it from outside.
  bool _finishing = false;
};

}  // namespace game
