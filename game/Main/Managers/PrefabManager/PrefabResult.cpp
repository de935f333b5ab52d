/*
 * Tracks one asset through loading, use and unloading. Instantiate and RetainAsset push a link
 * onto _instanceStack; Release moves a copy from there to _releaseStack, from which Instantiate
 * draws first. Links are weak, so a copy destroyed elsewhere simply stops counting, and HasLink
 * tells the manager whether the result may be unloaded. Complete ends a load and informs
 * listeners, while Unload returns the result to a state that is neither loading nor loaded.
 */
#include "Main/Managers/PrefabManager/PrefabResult.h"

#include <algorithm>
#include <stdexcept>

#include "Main/Managers/PrefabManager/AssetBundleResult.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "engine/Render/Sprite.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/Template.h"
#include "engine/Scene/Transform.h"

namespace game {

PrefabResult::PrefabResult(PrefabManager* prefabManager, std::string name, PrefabPriority priority)
    : Name(std::move(name)), Priority(priority), _prefabManager(prefabManager) {
  if (prefabManager != nullptr) _managerAlive = prefabManager->AliveToken();
}

PrefabResult::~PrefabResult() = default;

PrefabManager* PrefabResult::Manager() const {
  // The raw pointer is used only while the manager's token lives, since a result may outlive its
  // manager.
  return _managerAlive.expired() ? nullptr : _prefabManager;
}

bool PrefabResult::Link::IsLive() const {
  if (!isAsset) return static_cast<bool>(copy);
  // An asset can be freed, or destroyed while still referenced; both end the link.
  auto held = asset.lock();
  return held != nullptr && !held->IsDestroyed();
}

void PrefabResult::AssertIsError() const {
  if (Error) throw std::runtime_error(*Error + " " + PrefabPath);
}

engine::GameObject* PrefabResult::Instantiate(engine::Transform* parent) {
  AssertIsError();
  engine::GameObject* copy = nullptr;
  // Pooled copies that died with their parent are skipped.
  while (!_releaseStack.empty() && copy == nullptr) {
    copy = _releaseStack.back().Get();
    _releaseStack.pop_back();
  }
  if (copy != nullptr) {
    copy->GetTransform()->SetParent(parent, false);
    if (!copy->ActiveSelf()) copy->SetActive(true);
  } else {
    // The cast gives null both when there is no asset and when the asset is not a template, so
    // these cases return null instead of raising.
    auto prefab = std::dynamic_pointer_cast<engine::Template>(Asset);
    if (!prefab || prefab->IsDestroyed()) return nullptr;
    copy = prefab->Instantiate(parent);
    if (copy == nullptr) return nullptr;
  }
  _instanceStack.push_back(Link{copy, {}, false});
  if (PrefabManager* manager = Manager()) manager->Retain(copy->InstanceId(), shared_from_this());
  // A copy from the pool is added again, because Release removed it on the way in.
  if (_bundle) _bundle->AddPrefab(this);
  return copy;
}

void PrefabResult::Destroy(engine::GameObject* copy) {
  if (PrefabManager* manager = Manager()) {
    // Goes through the manager so that its instance entry is erased too; the manager then calls
    // Release on the result.
    manager->Release(copy);
  } else {
    Release(copy);
  }
}

void PrefabResult::RetainAsset() {
  AssertIsError();
  // The link holds the asset weakly: it counts the use, while Asset is what keeps the object in
  // memory.
  _instanceStack.push_back(Link{{}, Asset, true});
  if (_bundle) _bundle->AddPrefab(this);
}

void PrefabResult::ReleaseAsset() {
  if (_bundle) _bundle->RemovePrefab(this);
  // Retains of the same asset are interchangeable, so one call erases the first match and leaves
  // the rest: three retains and one release leave two.
  auto it = std::find_if(_instanceStack.begin(), _instanceStack.end(), [this](const Link& link) {
    if (!link.isAsset) return false;
    auto held = link.asset.lock();
    return held == Asset || (link.asset.expired() && !Asset);
  });
  if (it != _instanceStack.end()) _instanceStack.erase(it);
}

void PrefabResult::Complete(bool success) {
  // Both flags are final before COMPLETE is raised, so listeners can test them.
  IsLoading = false;
  IsCompleted = success;
  const auto keep = weak_from_this().lock();  // a listener may drop the last holder
  COMPLETE.Invoke(this);
}

bool PrefabResult::HasLink() const {
  return std::any_of(_instanceStack.begin(), _instanceStack.end(), [](const Link& l) { return l.IsLive(); });
}

int PrefabResult::LinksCount() const {
  return static_cast<int>(
      std::count_if(_instanceStack.begin(), _instanceStack.end(), [](const Link& l) { return l.IsLive(); }));
}

bool PrefabResult::HasReleased() const {
  return !_releaseStack.empty();
}

float PrefabResult::BundleDownloadProgress() const {
  return _bundle ? _bundle->Progress : 0.0f;
}

void PrefabResult::SetBundle(std::shared_ptr<AssetBundleResult> bundle) {
  _bundle = std::move(bundle);
}

bool PrefabResult::IsSameBundle(const AssetBundleResult* bundle) const {
  return _bundle.get() == bundle;
}

void PrefabResult::Release(engine::GameObject* copy) {
  if (!engine::Object::IsAlive(copy)) return;
  // A copy made by another result, or one already in the pool, has no link here and is ignored; a
  // second release therefore cannot pool it twice.
  auto it = std::find_if(_instanceStack.begin(), _instanceStack.end(),
                         [copy](const Link& l) { return !l.isAsset && l.copy.Get() == copy; });
  if (it == _instanceStack.end()) return;
  copy->SetActive(false);
  _instanceStack.erase(it);
  _releaseStack.push_back(copy);
  if (_bundle) _bundle->RemovePrefab(this);
}

void PrefabResult::Collect() {
  // Moved aside so that code run by Destroy cannot alter the list being walked.
  auto pooled = std::move(_releaseStack);
  _releaseStack.clear();
  for (auto& copy : pooled) {
    if (engine::GameObject* object = copy.Get()) engine::Object::Destroy(object);
  }
}

void PrefabResult::DestroyInstances() {
  auto links = std::move(_instanceStack);
  _instanceStack.clear();
  for (auto& link : links) {
    // A retain owns no object, so dropping its link is enough.
    if (link.isAsset) continue;
    if (engine::GameObject* object = link.copy.Get()) engine::Object::Destroy(object);
  }
  // An asset from a bundle is not unloaded here; only this reference to it is dropped.
  if (Asset && !_bundle) {
    if (std::dynamic_pointer_cast<engine::Template>(Asset)) {
      // A template stays with the resources (they unload what nobody holds).
    } else if (std::dynamic_pointer_cast<engine::Sprite>(Asset) && Asset->Name().empty()) {
      engine::Object::Destroy(Asset.get());  // made at run time from downloaded pixels
    } else {
      engine::Resources::Unload(Asset);
    }
  }
  Asset.reset();
}

void PrefabResult::Unload(bool destroyInstances) {
  Collect();
  // With false only the pool is emptied; the asset, the handed-out copies and the flags stay as
  // they are.
  if (!destroyInstances) return;
  DestroyInstances();
  // With both flags false, Get no longer returns this result from the cache and ProcessLoading
  // drops it from its list.
  IsCompleted = false;
  IsLoading = false;
  Enumerator.Reset();
  // Let go only now, because DestroyInstances tests _bundle to decide how the asset is released.
  if (_bundle) {
    _bundle->RemovePrefab(this);
    _bundle.reset();
  }
}

}  // namespace game
