/*
 * Turns names into shared results and drives their loading. Get looks in _cache, and on a miss
 * asks the path provider for a loader, which receives the result together with the two queues.
 * Results in _loadingFromResources are advanced by the ProcessLoading routine; those in
 * _waitingLoadingFromBundles stay idle until the bundle loader's COMPLETE reaches
 * CheckOnLoadResources, which moves or fails them. Initialize must run for that event to arrive.
 * Copies are tracked apart from the cache, in _objectResults, by instance id.
 */
#include "Main/Managers/PrefabManager/PrefabManager.h"

#include <algorithm>
#include <exception>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Core/TaskScheduler.h"
#include "Main/Managers/PrefabManager/AssetBundleResult.h"
#include "Main/Managers/PrefabManager/IAssetBundleLoader.h"
#include "Main/Managers/PrefabManager/PrefabPathProvider.h"
#include "Main/Managers/PrefabManager/ResourceName.h"
#include "engine/Resources/Resources.h"
#include "engine/Scene/GameObject.h"

namespace game {

// Results hold a weak reference to this token; once it expires with the manager they stop using
// their raw manager pointer.
PrefabManager::PrefabManager() : _alive(std::make_shared<int>(0)) {}

PrefabManager::~PrefabManager() {
  // The routine runs on this object: it must not outlive it.
  if (_task) _task->Abort();
}

std::shared_ptr<PrefabResult> PrefabManager::Get(const std::string& prefabName, bool sync,
                                                 PrefabPriority priority) {
  if (!ResourceName::IsSafe(prefabName)) {
    auto refused = std::make_shared<PrefabResult>(this, prefabName, priority);
    refused->Error = "Refused resource name '" + prefabName + "': it must stay inside the game's resources";
    Log::Error(Channel::Bundle, *refused->Error);
    refused->Complete(false);
    return refused;
  }
  auto found = _cache.find(prefabName);
  if (found != _cache.end()) {
    const auto& cached = found->second;
    // A failed or unloaded entry falls through and is replaced below by a new result, so asking
    // again retries the load. Holders of the old result keep their own handle, which does not
    // change.
    if ((cached->IsLoading || cached->IsCompleted) && !cached->IsError()) return cached;
  }
  auto result = std::make_shared<PrefabResult>(this, prefabName, priority);
  // Cached before loading starts, so a Get of the same name made during the load finds this result
  // instead of starting a second one.
  _cache[prefabName] = result;
  StartLoading(result, prefabName, sync);
  TryToStartThread();
  return result;
}

void PrefabManager::StartLoading(const std::shared_ptr<PrefabResult>& result, const std::string& name,
                                 bool sync) {
  uint32_t version = 0;
  std::string bundlePath;
  IAsyncLoader* loader = nullptr;
  if (_pathProvider != nullptr) {
    bundlePath = _pathProvider->GetBundlePathAndVersion(name, version);
    result->PrefabPath = _pathProvider->GetPath(name, bundlePath, loader);
  }
  // The loader is null without a path provider, or when the provider chose a kind of loader that
  // was not injected.
  if (loader == nullptr) {
    result->Error = "No loader for " + name;
    Log::Error(Channel::Bundle, *result->Error);
    result->Complete(false);
    return;
  }
  loader->Load(result, sync, bundlePath, version, _loadingFromResources, _waitingLoadingFromBundles);
}

void PrefabManager::TryToStartThread() {
  if (_running || _loadingFromResources.Empty()) return;
  if (_taskScheduler == nullptr) {
    Log::Error(Channel::Bundle, "PrefabManager has no task scheduler: asynchronous loads cannot advance");
    return;
  }
  // Set before Execute, since the routine may take its first steps inside that call. If it also
  // finishes there, it has cleared _running again, and the test below then avoids storing a task
  // that is already over.
  _running = true;
  try {
    auto task = _taskScheduler->Execute(ProcessLoading());
    if (_running) _task = std::move(task);
  } catch (const std::exception& e) {
    _running = false;
    Log::Exception(Channel::Bundle, e);
  }
}

// Each pass sweeps one list, advances its entries by one step and yields. Lower levels wait until
// the higher ones are empty: with two loads at High and three at Normal, the Normal ones do not
// move while a High one remains. A load that completes while being advanced is reported and
// removed by a later pass.
engine::Routine PrefabManager::ProcessLoading() {
  while (true) {
    LoadingPrefabsContainer::List* list = _loadingFromResources.FirstNonEmpty();
    if (list == nullptr) {
      // Cleared before returning, so the next TryToStartThread can start a new routine.
      _running = false;
      _task.reset();
      co_return;
    }
    // Report and drop what finished, from the end, so removals are safe.
    for (size_t i = list->size(); i-- > 0;) {
      // A LOADED listener may shorten the list during the walk, so the index is tested again.
      if (i >= list->size()) continue;
      std::shared_ptr<PrefabResult> entry = (*list)[i];
      // A failed load has both IsCompleted and IsLoading false, so it is dropped below without
      // LOADED.
      if (entry->IsCompleted) LOADED.Invoke(entry.get());
      if (entry->IsCompleted || !entry->IsLoading) {
        // The listener may also have moved entries; if this slot now holds another result, the
        // entry is looked up by identity instead.
        if (i < list->size() && (*list)[i] == entry) {
          list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
        } else if (auto it = std::find(list->begin(), list->end(), entry); it != list->end()) {
          list->erase(it);
        }
      }
    }
    // Advance the rest one step; the length is read anew each turn.
    for (size_t i = 0; i < list->size(); ++i) {
      // This copy of the pointer keeps the result alive through its step, even if the list and the
      // cache let go of it.
      std::shared_ptr<PrefabResult> entry = (*list)[i];
      if (!entry->IsLoading || !entry->Enumerator.Valid()) continue;
      // The routine is moved out while it runs, so a listener that unloads the
      // result cannot free the running routine.
      engine::Routine routine = std::move(entry->Enumerator);
      bool yielded = false;
      try {
        yielded = routine.MoveNext();
      } catch (const std::exception& e) {
        Log::Exception(Channel::Bundle, e);
        // When the load had already ended before the exception, its outcome stands and the
        // exception is only logged.
        if (entry->IsLoading) {
          entry->Error = std::string("Load of ") + entry->Name + " failed: " + e.what();
          entry->Complete(false);
        }
        continue;
      }
      // The step completed, failed or unloaded the result; the routine is not put back and ends
      // with this turn.
      if (!entry->IsLoading) continue;
      if (yielded) {
        // Put back for the next pass, unless the step gave the result a new routine.
        if (!entry->Enumerator.Valid()) entry->Enumerator = std::move(routine);
      } else {
        // The routine ran out without calling Complete. Failing the load here keeps its holders
        // from waiting forever.
        entry->Error = "Load of " + entry->Name + " ended without a result";
        Log::Error(Channel::Bundle, *entry->Error);
        entry->Complete(false);
      }
    }
    co_yield nullptr;
  }
}

void PrefabManager::CheckOnLoadResources(AssetBundleResult* bundle) {
  if (bundle == nullptr) return;
  // Failures are handled after the walk, because Complete runs listeners that may change the
  // waiting list.
  std::vector<std::shared_ptr<PrefabResult>> failed;
  // Going backwards, an erase does not shift the entries still to be visited. Failed results A, B,
  // C are therefore collected as C, B, A, and the reverse walk below ends them in their waiting
  // order.
  for (size_t i = _waitingLoadingFromBundles.size(); i-- > 0;) {
    std::shared_ptr<PrefabResult> result = _waitingLoadingFromBundles[i];
    if (!result->IsSameBundle(bundle)) continue;
    _waitingLoadingFromBundles.erase(_waitingLoadingFromBundles.begin() + static_cast<std::ptrdiff_t>(i));
    if (bundle->IsCompleted) {
      _loadingFromResources.Add(result);
    } else {
      failed.push_back(result);
    }
  }
  // A template whose bundle failed ends failed, so its holders stop waiting.
  for (auto it = failed.rbegin(); it != failed.rend(); ++it) {
    const auto& result = *it;
    result->Dispose();
    result->Error = "bundle " + bundle->Path + " failed to load";
    Log::Error(Channel::Bundle, *result->Error + "; dropped " + result->Name);
    result->Complete(false);
  }
  TryToStartThread();
}

// Works only while the result sits in the waiting list; once its bundle has arrived and it moved
// to the loading queue, it is left to the routine.
bool PrefabManager::Withdraw(const std::shared_ptr<PrefabResult>& result) {
  if (!result || !result->IsLoading) return false;
  auto waiting = std::find(_waitingLoadingFromBundles.begin(), _waitingLoadingFromBundles.end(), result);
  if (waiting == _waitingLoadingFromBundles.end()) return false;
  _waitingLoadingFromBundles.erase(waiting);
  // Another result cached under the same name stays.
  if (auto cached = _cache.find(result->Name); cached != _cache.end() && cached->second == result) {
    _cache.erase(cached);
  }
  result->Dispose();
  return true;
}

// Called by PrefabResult::Instantiate. The entry shares ownership, so a result can take its copy
// back even after leaving the cache.
void PrefabManager::Retain(int64_t instanceId, std::shared_ptr<PrefabResult> result) {
  _objectResults[instanceId] = std::move(result);
}

void PrefabManager::Release(engine::GameObject* copy) {
  if (!engine::Object::IsAlive(copy)) return;
  auto it = _objectResults.find(copy->InstanceId());
  if (it == _objectResults.end()) return;
  // Erasing the entry may drop the last other holder, so this reference keeps the result alive for
  // the call below.
  const std::shared_ptr<PrefabResult> result = it->second;
  _objectResults.erase(it);
  result->Release(copy);
}

void PrefabManager::Collect() {
  // Names are gathered first, since erasing inside the loop would invalidate the iterator it
  // stands on. Failed results without a link leave the cache here too.
  std::vector<std::string> unloaded;
  for (auto& [name, result] : _cache) {
    if (result->IsLoading) continue;
    if (result->HasLink()) {
      result->Collect();
    } else {
      result->Unload(true);
      unloaded.push_back(name);
    }
  }
  for (const auto& name : unloaded) _cache.erase(name);
  if (_asyncResourceFromBundleLoader != nullptr) _asyncResourceFromBundleLoader->Collect();
}

void PrefabManager::CollectAndUnloadUnusedAssets() {
  // Must come first: it drops the results' references to unused templates, which the engine can
  // then find unheld.
  Collect();
  engine::Resources::UnloadUnusedAssets();
}

void PrefabManager::ClearCache() {
  // The routine is stopped before the lists it walks are emptied.
  if (_task) _task->Abort();
  _task.reset();
  _running = false;
  _loadingFromResources.Clear();
  _waitingLoadingFromBundles.clear();
  // Moved aside, so code that runs during Dispose and reaches _cache does not change the map being
  // walked. Unlike Collect, this also disposes results that are loading or still in use, and
  // raises no COMPLETE for them.
  auto cache = std::move(_cache);
  _cache.clear();
  for (auto& [name, result] : cache) result->Dispose();
  if (_asyncResourceFromBundleLoader != nullptr) _asyncResourceFromBundleLoader->ClearCache();
}

void PrefabManager::Initialize() {
  if (_asyncResourceFromBundleLoader == nullptr) return;
  _asyncResourceFromBundleLoader->Initialize();
  // Keeps a repeated Initialize from adding the handler twice.
  if (!_subscribed) {
    _asyncResourceFromBundleLoader->COMPLETE.Add(BundleHandler());
    _subscribed = true;
  }
}

void PrefabManager::Dispose() {
  // Unsubscribed before clearing, so a bundle event raised meanwhile cannot reach the emptied
  // manager.
  if (_subscribed && _asyncResourceFromBundleLoader != nullptr) {
    _asyncResourceFromBundleLoader->COMPLETE.Remove(BundleHandler());
  }
  _subscribed = false;
  ClearCache();
}

std::vector<std::shared_ptr<PrefabResult>> PrefabManager::Loading() const {
  std::vector<std::shared_ptr<PrefabResult>> out;
  for (const auto& list : _loadingFromResources.Lists()) out.insert(out.end(), list.begin(), list.end());
  out.insert(out.end(), _waitingLoadingFromBundles.begin(), _waitingLoadingFromBundles.end());
  return out;
}

std::vector<std::shared_ptr<PrefabResult>> PrefabManager::Used() const {
  std::vector<std::shared_ptr<PrefabResult>> out;
  for (const auto& [name, result] : _cache)
    if (result->HasLink()) out.push_back(result);
  return out;
}

std::vector<std::shared_ptr<PrefabResult>> PrefabManager::NotUsed() const {
  std::vector<std::shared_ptr<PrefabResult>> out;
  // Loading and failed results are left out, so Used and NotUsed need not add up to CachedCount:
  // two linked, one idle, one loading and one failed give 2, 1 and 5.
  for (const auto& [name, result] : _cache)
    if (!result->HasLink() && result->IsCompleted) out.push_back(result);
  return out;
}

size_t PrefabManager::LoadingCount() const {
  // Finished loads still count until the routine sweeps them out.
  return _loadingFromResources.Count() + _waitingLoadingFromBundles.size();
}

}  // namespace game
