#pragma once
// The handle of one requested asset name: whether it is loading, loaded or
// failed, the asset itself, the copies of a template handed out and the
// released copies waiting to be handed out again, and the count of what is
// still in use.
//
//   auto result = _prefabManager->Get("Windows/Background", true, PrefabPriority::Normal);
//   engine::GameObject* copy = result->Instantiate(parent);     // null when nothing loaded
//   ...
//   result->Destroy(copy);              // back into the pool (deactivated)
//
// Asynchronous holders add to COMPLETE first and then test IsCompleted, since
// an immediate load completes inside Get. A holder of a raw asset (sprite,
// font) calls RetainAsset while it shows it and ReleaseAsset when it stops.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Main/Core/OneListener.h"
#include "Main/Managers/PrefabManager/PrefabPriority.h"
#include "engine/Resources/Asset.h"
#include "engine/Runtime/Routine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"

namespace engine {
class Transform;
}

namespace game {

class PrefabManager;
class AssetBundleResult;

class PrefabResult : public std::enable_shared_from_this<PrefabResult> {
 public:
  PrefabResult(PrefabManager* prefabManager, std::string name, PrefabPriority priority);
  ~PrefabResult();
  PrefabResult(const PrefabResult&) = delete;
  PrefabResult& operator=(const PrefabResult&) = delete;

  // Raised by Complete, on success and on failure.
  OneListener<PrefabResult*> COMPLETE;

  const std::string Name;
  const PrefabPriority Priority;
  // The load's step routine; absent for immediate loads and after unloading.
  engine::Routine Enumerator;
  float Progress = 0.0f;
  // The name as the chosen loader understands it.
  std::string PrefabPath;
  bool IsCompleted = false;
  std::optional<std::string> Error;
  bool IsLoading = true;
  std::shared_ptr<engine::Asset> Asset;

  bool IsError() const { return Error.has_value(); }

  // A copy under the parent: the most recently released live copy,
  // re-parented and activated, else a new copy of the template; null when
  // no template was loaded. Raises std::runtime_error when the load failed
  // with an error.
  engine::GameObject* Instantiate(engine::Transform* parent);
  // Gives a copy back (PrefabManager::Release).
  void Destroy(engine::GameObject* copy);
  void RetainAsset();
  void ReleaseAsset();

  void Complete(bool success);

  // Some copy or retain is still live (a copy destroyed with its parent no
  // longer counts).
  bool HasLink() const;
  int LinksCount() const;
  bool HasReleased() const;
  float BundleDownloadProgress() const;
  void SetBundle(std::shared_ptr<AssetBundleResult> bundle);
  bool IsSameBundle(const AssetBundleResult* bundle) const;
  const std::shared_ptr<AssetBundleResult>& Bundle() const { return _bundle; }

  // Takes a copy back into the pool (called by PrefabManager::Release).
  void Release(engine::GameObject* copy);
  // Destroys the pooled copies.
  void Collect();
  void DestroyInstances();
  void Unload(bool destroyInstances);
  void Dispose() { Unload(true); }
  void AssertIsError() const;

 private:
  struct Link {
    engine::WeakRef<engine::GameObject> copy;  // a handed-out copy
    std::weak_ptr<engine::Asset> asset;        // or a retain of Asset
    bool isAsset = false;
    bool IsLive() const;
  };

  std::vector<Link> _instanceStack;
  std::vector<engine::WeakRef<engine::GameObject>> _releaseStack;
  // The owning manager while it lives.
  PrefabManager* Manager() const;

  PrefabManager* _prefabManager;
  std::weak_ptr<const void> _managerAlive;
  std::shared_ptr<AssetBundleResult> _bundle;
};

}  // namespace game
