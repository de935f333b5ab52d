/*
 * Lends dish icons out by template path and takes them back for reuse. A waiting icon sits in
 * _pool and a handed-out one in _instances; Get moves it from the first to the second, Release and
 * ReleaseAllInstances move it back. Both maps are keyed by the full path from PathOf, not by the
 * short icon key. They hold weak references, so an icon destroyed elsewhere reads as null.
 * Initialize has to come before Warm and Get, because paths are built from the bundle name.
 */
#include "Restaurant/Level/DishesPoolFactory.h"

#include <algorithm>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Restaurant/Level/Order/OrderDishView.h"
#include "engine/Core/EnumNames.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

const std::string DishesPoolFactory::kNone = "None";

void DishesPoolFactory::Initialize(PrefabManager* prefabManager, engine::Transform* poolStorage,
                                   std::string bundleName, const LevelInfo& level, ShopManager* shopManager) {
  _prefabManager = prefabManager;
  _poolStorage = poolStorage;
  _bundleName = std::move(bundleName);
  _level = level;
  _shopManager = shopManager;
}

void DishesPoolFactory::Warm() {
  if (_prefabManager == nullptr) return;
  static constexpr Ingredient kServed[] = {Ingredient::None};
  std::vector<std::string> paths = {PathOf(GetKey(kNone, kServed))};
  for (const CustomerRestaurantInfo& record : _level.Customers)
    for (const DishInfo& dish : record.Dishes) {
      std::string path = PathOf(GetKey(dish.Name, dish.Ingredients));
      // Customer records repeat dishes, so each path is kept once.
      if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(std::move(path));
    }
  engine::Transform* storage = _poolStorage.Get();
  for (const std::string& path : paths) {
    if (storage == nullptr) {
      _prefabManager->Get(path, true, PrefabPriority::Normal);
      continue;
    }
    // A path that already has an icon waiting or handed out is skipped, so a second Warm adds no
    // spare icons.
    if (!GetPool(path).empty() || HandedOutCount(path) > 0) continue;
    OrderDishView* icon = GetInstance(path, storage);
    if (icon == nullptr) continue;
    // ApplySprites runs here for the sake of loading the pictures; the icon is disposed right
    // after it and waits inactive.
    icon->ApplySprites(*this);
    icon->Dispose();
    icon->GetGameObject()->SetActive(false);
    // GetInstance does not record the icon as handed out, so it can go straight into the pool.
    GetPool(path).push_back(icon);
  }
}

const std::string& DishesPoolFactory::GetKey(const std::string& ingredientKey,
                                             std::span<const Ingredient> ingredients) {
  auto it = _keysMap.find(ingredientKey);
  if (it != _keysMap.end()) return it->second;
  // The builder is a member reused between calls, so it must be emptied first. Ingredients A, B
  // and C give "A_B_C"; an empty list gives an empty key.
  _keyBuilder.clear();
  for (size_t i = 0; i < ingredients.size(); ++i) {
    if (i > 0) _keyBuilder += '_';
    _keyBuilder += engine::EnumName(ingredients[i]);
  }
  // References to unordered_map elements survive a rehash, so a caller may keep the returned key
  // while other dishes are added.
  return _keysMap.emplace(ingredientKey, _keyBuilder).first->second;
}

std::string DishesPoolFactory::PathOf(const std::string& key) const {
  return _bundleName + "/Dishes/" + key;
}

OrderDishView* DishesPoolFactory::Get(engine::Transform* parent, const std::string& key) {
  const std::string path = PathOf(key);
  auto& pool = GetPool(path);
  // Remembered now, because a new icon passes through the pool as well: it is pushed, then popped
  // below like a reused one, and the pool is empty again afterwards.
  const bool created = pool.empty();
  if (created) {
    OrderDishView* icon = GetInstance(path, parent);
    if (icon == nullptr) return nullptr;
    pool.push_back(icon);
  }
  OrderDishView* icon = pool.front().Get();
  pool.pop_front();
  if (icon == nullptr) return nullptr;
  engine::Transform* storage = _poolStorage.Get();
  engine::Transform* transform = icon->GetTransform();
  // Without a storage a reused icon stays where it was.
  if (created || (storage != nullptr && storage != parent)) {
    transform->SetParent(parent, false);
    transform->SetLocalRotation(engine::Quaternion::Identity());
    transform->SetLocalScale(engine::Vector3::One());
  }
  // Filed under the same path that GetInstance gave the object as its name, which is what callers
  // hand to Release.
  GetInstances(path).push_back(icon);
  if (!icon->GetGameObject()->ActiveSelf()) icon->GetGameObject()->SetActive(true);
  return icon;
}

void DishesPoolFactory::Release(OrderDishView* dishView, const std::string& name) {
  if (dishView == nullptr) return;
  // Uses find instead of GetInstances, so an unknown name does not leave an empty list behind.
  auto found = _instances.find(name);
  if (found == _instances.end()) return;
  Icons& instances = found->second;
  auto it = std::find(instances.begin(), instances.end(), dishView);
  // A second release of the same icon ends here, since the first took it off the list. Without
  // this check the icon would enter the pool twice and could be lent to two slots at once.
  if (it == instances.end()) return;
  instances.erase(it);
  dishView->GetGameObject()->SetActive(false);
  if (engine::Transform* storage = _poolStorage.Get()) dishView->GetTransform()->SetParent(storage, false);
  // Joins at the back while Get takes from the front, so icons are reused in the order they came
  // back.
  GetPool(name).push_back(dishView);
}

std::shared_ptr<PrefabResult> DishesPoolFactory::GetUpgradedSprite(ItemUpgradeType type) {
  if (_prefabManager == nullptr) return nullptr;
  // A negative level is raised to 0, and 0 is also used when there is no shop manager.
  const int level = _shopManager != nullptr ? std::max(_shopManager->GetLevel(type, _level), 0) : 0;
  const std::string path = _bundleName + "/Sprites/UpgradeOrder/" + engine::EnumName(type) + "_" +
                           std::to_string(level) + "_upgrade_orders";
  return _prefabManager->Get(path, true, PrefabPriority::Normal);
}

void DishesPoolFactory::ReleaseAllInstances() {
  for (auto& [path, instances] : _instances) {
    // GetPool may insert into _pool, but the loop walks _instances, so its iterators stay valid.
    // Icons whose object is gone are dropped, and the others stay under their current parent.
    auto& pool = GetPool(path);
    for (const auto& icon : instances) {
      if (OrderDishView* view = icon.Get()) {
        view->GetGameObject()->SetActive(false);
        pool.push_back(view);
      }
    }
    instances.clear();
  }
}

void DishesPoolFactory::Dispose() {
  // Comes first so that the handed-out icons are in the pools too and the loop below reaches them.
  ReleaseAllInstances();
  for (auto& [path, pool] : _pool) {
    for (const auto& icon : pool) {
      OrderDishView* view = icon.Get();
      if (view == nullptr) continue;
      if (_prefabManager != nullptr) {
        _prefabManager->Release(view->GetGameObject());
      } else {
        engine::Object::Destroy(view->GetGameObject());
      }
    }
    pool.clear();
  }
}

int DishesPoolFactory::HandedOutCount(const std::string& path) const {
  // A lookup that adds nothing: an unknown path counts as 0. Entries are counted even if their
  // icon has since been destroyed.
  auto it = _instances.find(path);
  return it == _instances.end() ? 0 : static_cast<int>(it->second.size());
}

int DishesPoolFactory::WaitingCount(const std::string& path) const {
  auto it = _pool.find(path);
  return it == _pool.end() ? 0 : static_cast<int>(it->second.size());
}

std::deque<engine::WeakRef<OrderDishView>>& DishesPoolFactory::GetPool(const std::string& name) {
  // Creates an empty pool on first use. References into a std::map stay valid when other paths are
  // added, which lets callers hold the result.
  return _pool[name];
}

DishesPoolFactory::Icons& DishesPoolFactory::GetInstances(const std::string& name) {
  return _instances[name];
}

OrderDishView* DishesPoolFactory::GetInstance(const std::string& path, engine::Transform* parent) {
  if (_prefabManager == nullptr) return nullptr;
  auto make = [&](const std::string& templatePath) -> engine::GameObject* {
    std::shared_ptr<PrefabResult> result = _prefabManager->Get(templatePath, true, PrefabPriority::Normal);
    if (!result || result->IsError()) return nullptr;
    return result->Instantiate(parent);
  };
  engine::GameObject* object = make(path);
  // Falls back to the "None" template but keeps the requested path as the object's name, so the
  // substitute is pooled under the dish it stands for.
  if (object == nullptr) {
    Log::Warning(Channel::Restaurant, "The dish icon " + path + " is missing; it draws " + kNone);
    object = make(PathOf(kNone));
  }
  if (object == nullptr) {
    Log::Error(Channel::Restaurant, "The dish icon " + PathOf(kNone) + " is missing");
    return nullptr;
  }
  // Named by the path asked for, so that Release finds its pool.
  object->SetName(path);
  auto* view = object->GetComponent<OrderDishView>();
  if (view == nullptr) {
    Log::Error(Channel::Restaurant, "The dish icon " + path + " has no OrderDishView");
    // An object without the view can't be lent out, so it goes back to the loader and the caller
    // gets null.
    _prefabManager->Release(object);
  }
  return view;
}

}  // namespace game
