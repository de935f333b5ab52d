#pragma once
// The pools of the level's dish icons. Every dish of an order bubble is drawn
// by a small template of the restaurant named after the dish's ingredients,
// "{bundle}/Dishes/{key}" (the key: the ingredient names joined by "_",
// bottom first; "None" for a served dish). Icons are handed out and taken
// back by template path instead of being made and destroyed, and the keys
// are cached by dish name so a bubble can ask for them at every fixed step
// without building a string.
//
//   const std::string& key = pool.GetKey(dish.Name, dish.Ingredients);
//   OrderDishView* icon = pool.Get(slot, key);      // its object is named by its path
//   pool.Release(icon, icon->GetGameObject()->Name());
//
// A missing dish template draws the restaurant's "None" icon (the "None"
// template itself must exist). The orders module owns one factory per level
// and warms it at the level's load, while the loading screen is up.
// Main thread only.
#include <deque>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "Main/Config/Ingredient.h"
#include "Main/Config/ItemUpgradeType.h"
#include "Main/Config/LevelInfo.h"
#include "Main/Core/IDisposable.h"
#include "engine/Scene/Object.h"

namespace engine {
class Transform;
}

namespace game {

class OrderDishView;
class PrefabManager;
class PrefabResult;
class ShopManager;

class DishesPoolFactory : public virtual IDisposable {
 public:
  // The template path format: bundle folder, icon key.
  static constexpr const char* kDishes = "{0}/Dishes/{1}";
  // The key and the dish name of a served dish.
  static const std::string kNone;

  DishesPoolFactory() = default;
  DishesPoolFactory(const DishesPoolFactory&) = delete;
  DishesPoolFactory& operator=(const DishesPoolFactory&) = delete;

  // poolStorage (may be null) holds the icons that wait in a pool.
  void Initialize(PrefabManager* prefabManager, engine::Transform* poolStorage, std::string bundleName,
                  const LevelInfo& level, ShopManager* shopManager);

  // Loads the template of every dish the level's customer records can ask
  // for, and of the served icon, and pools one waiting icon of each (with
  // its upgrade pictures loaded), so that no template is read during play.
  // Without a pool storage only the templates are loaded.
  void Warm();

  // The icon key of the dish, cached by `ingredientKey` (the dish's name, or
  // "None"): later calls with that name get the first key built for it.
  const std::string& GetKey(const std::string& ingredientKey, std::span<const Ingredient> ingredients);
  // An active icon of the key's template under the parent (the oldest
  // waiting one, else a new one); null when none can be made.
  OrderDishView* Get(engine::Transform* parent, const std::string& key);
  // Takes an icon back; `name` is its object's name, its template path. An
  // icon not handed out under that name is left alone.
  void Release(OrderDishView* dishView, const std::string& name);
  // The loaded upgrade picture of the kitchen item at its current level
  // ("{bundle}/Sprites/UpgradeOrder/{item}_{level}_upgrade_orders"; a locked
  // item shows level 0). The caller retains and releases its asset.
  std::shared_ptr<PrefabResult> GetUpgradedSprite(ItemUpgradeType type);

  // Every handed-out icon goes back to its pool, deactivated.
  void ReleaseAllInstances();
  // ReleaseAllInstances, then every pooled icon goes back to the template
  // loader and the pools are emptied.
  void Dispose() override;

  // The template path of an icon key.
  std::string PathOf(const std::string& key) const;
  int HandedOutCount(const std::string& path) const;
  int WaitingCount(const std::string& path) const;

 private:
  using Icons = std::vector<engine::WeakRef<OrderDishView>>;
  std::deque<engine::WeakRef<OrderDishView>>& GetPool(const std::string& name);
  Icons& GetInstances(const std::string& name);
  // A new icon of the template under the parent, named by its path (the
  // "None" template when the dish's own is missing).
  OrderDishView* GetInstance(const std::string& path, engine::Transform* parent);

  engine::WeakRef<engine::Transform> _poolStorage;
  std::map<std::string, Icons> _instances;
  std::map<std::string, std::deque<engine::WeakRef<OrderDishView>>> _pool;
  std::unordered_map<std::string, std::string> _keysMap;
  std::string _keyBuilder;
  PrefabManager* _prefabManager = nullptr;
  ShopManager* _shopManager = nullptr;
  LevelInfo _level;
  std::string _bundleName;
};

}  // namespace game
