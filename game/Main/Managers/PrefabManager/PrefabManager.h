#pragma once
// Reference-counted loading of everything the presentation shows by name:
// view templates, sprites, fonts. One PrefabResult per name; asynchronous
// loads advance in one routine, one step per frame, one priority level at a
// time (High first); whatever nothing uses is unloaded at state changes.
//
//   auto result = _prefabManager->Get("Windows/Background", true, PrefabPriority::Normal);
//   auto* copy = result->Instantiate(parent);
//   _prefabManager->Release(copy);                  // or result->Destroy(copy)
//   _prefabManager->CollectAndUnloadUnusedAssets(); // at state changes
//
// A name must stay inside the game's resources (ResourceName::IsSafe); any
// other name gives a failed result with an error and is not cached.
// Injected: TaskScheduler, PrefabPathProvider, IAssetBundleLoader. Main
// thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Main/Core/IDisposable.h"
#include "Main/Core/IInjectable.h"
#include "Main/Core/ITask.h"
#include "Main/Core/Inject.h"
#include "Main/Core/OneListener.h"
#include "Main/Core/TaskScheduler.h"
#include "Main/Managers/PrefabManager/IAssetBundleLoader.h"
#include "Main/Managers/PrefabManager/LoadingPrefabsContainer.h"
#include "Main/Managers/PrefabManager/PrefabPathProvider.h"
#include "Main/Managers/PrefabManager/PrefabPriority.h"
#include "Main/Managers/PrefabManager/PrefabResult.h"
#include "engine/Runtime/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

class PrefabManager : public virtual IInjectable, public virtual IDisposable {
 public:
  PrefabManager();
  ~PrefabManager() override;
  PrefabManager(const PrefabManager&) = delete;
  PrefabManager& operator=(const PrefabManager&) = delete;

  // Raised for each asynchronous load that the loading routine finds complete.
  OneListener<PrefabResult*> LOADED;

  // Never null. A cached result that is loading or loaded (without error) is
  // returned as it is, whatever sync and priority say.
  std::shared_ptr<PrefabResult> Get(const std::string& prefabName, bool sync, PrefabPriority priority);
  // Gives a copy back to the result that made it; other objects are untouched.
  void Release(engine::GameObject* copy);
  void Retain(int64_t instanceId, std::shared_ptr<PrefabResult> result);

  // A requester that leaves before its template arrived from a bundle takes
  // the request back: a result still waiting for its bundle leaves the
  // waiting list and the cache and is disposed, without COMPLETE; the bundle
  // goes on loading. False (and nothing done) for any other result.
  bool Withdraw(const std::shared_ptr<PrefabResult>& result);

  // Unloads every cached result that is not loading and has no live link,
  // empties the pools of the others, and lets the bundle loader collect.
  void Collect();
  // Collect, then the engine unloads every asset nothing holds.
  void CollectAndUnloadUnusedAssets();
  void ClearCache();
  void Initialize();
  void Dispose() override;
  void RestoreDownloadings() {}

  // Diagnostics.
  std::vector<std::shared_ptr<PrefabResult>> Loading() const;
  std::vector<std::shared_ptr<PrefabResult>> Used() const;
  std::vector<std::shared_ptr<PrefabResult>> NotUsed() const;
  size_t LoadingCount() const;
  size_t CachedCount() const { return _cache.size(); }
  bool IsLoadingRoutineRunning() const { return _running; }

  // Read by results to know whether their manager still lives.
  std::weak_ptr<const void> AliveToken() const { return _alive; }

 protected:
  PD_INJECT(IInjectable, &PrefabManager::_taskScheduler, &PrefabManager::_pathProvider,
            &PrefabManager::_asyncResourceFromBundleLoader)

  TaskScheduler* _taskScheduler = nullptr;
  PrefabPathProvider* _pathProvider = nullptr;
  IAssetBundleLoader* _asyncResourceFromBundleLoader = nullptr;

 private:
  void StartLoading(const std::shared_ptr<PrefabResult>& result, const std::string& name, bool sync);
  void TryToStartThread();
  engine::Routine ProcessLoading();
  void CheckOnLoadResources(AssetBundleResult* bundle);
  Callback<AssetBundleResult*> BundleHandler() {
    return Callback<AssetBundleResult*>(this, &PrefabManager::CheckOnLoadResources);
  }

  LoadingPrefabsContainer _loadingFromResources;
  std::vector<std::shared_ptr<PrefabResult>> _waitingLoadingFromBundles;
  std::map<std::string, std::shared_ptr<PrefabResult>> _cache;
  std::unordered_map<int64_t, std::shared_ptr<PrefabResult>> _objectResults;
  std::shared_ptr<ITask> _task;
  bool _running = false;  // the loading routine exists (also during its first steps)
  bool _subscribed = false;
  std::shared_ptr<const void> _alive;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::PrefabManager, "Game.Managers.PrefabManager")
