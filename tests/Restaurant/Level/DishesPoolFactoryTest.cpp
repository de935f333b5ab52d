// The dish icon pools on the shipped fast-food icons: keys cached by dish
// name, icons handed out and reused oldest first, and what is not theirs to
// take back.
#include "Restaurant/Level/DishesPoolFactory.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "Restaurant/Level/Order/OrderDishView.h"
#include "Restaurant/Support/LevelHarness.h"
#include "engine/Scene/GameObject.h"

namespace game {
namespace {

// Gives each test a new pool on top of the level harness, with one transform for waiting icons and
// another that stands for an order bubble.
class DishesPoolFactoryTest : public test::LevelHarness {
 protected:
  void SetUp() override {
    // The harness goes first because the pool is initialised with its prefabs.
    LevelHarness::SetUp();
    storage = engine::GameObject::Create("Storage")->GetTransform();
    parent = engine::GameObject::Create("Bubble")->GetTransform();
    // The level is empty and Warm is not called, so a test starts with no icons made ahead.
    pool.Initialize(prefabs.get(), storage, "FastFood", LevelInfo{}, nullptr);
  }
  void TearDown() override {
    // Disposed before the harness is torn down, while the prefabs the pool was given are still
    // there.
    pool.Dispose();
    LevelHarness::TearDown();
  }
  engine::Transform* storage = nullptr;
  engine::Transform* parent = nullptr;
  DishesPoolFactory pool;
};

TEST_F(DishesPoolFactoryTest, AKeyIsBuiltOnceFromTheIngredientsBottomFirstAndThenCachedByDishName) {
  const std::array<Ingredient, 2> chickenSauce = {Ingredient::FastFoodChicken,
                                                  Ingredient::FastFoodTomatoSauce};
  const std::string& key = pool.GetKey("FF_ChickenSauce", chickenSauce);
  EXPECT_EQ(key, "FastFoodChicken_FastFoodTomatoSauce");
  // The same name with other ingredients keeps the first key.
  const std::array<Ingredient, 1> juice = {Ingredient::FastFoodJuice};
  // Comparing addresses shows that the cached string itself comes back. The ingredients are
  // ignored once a name is known, so one dish name must always stand for the same ingredients.
  EXPECT_EQ(&pool.GetKey("FF_ChickenSauce", juice), &key);
  const std::array<Ingredient, 1> served = {Ingredient::None};
  EXPECT_EQ(pool.GetKey(DishesPoolFactory::kNone, served), "None");
}

TEST_F(DishesPoolFactoryTest, TwoBubblesOfOneDishShareItsPoolAndGetTheOldestIconsBack) {
  // Get takes the bare key, while Release and the counts take this full path: the restaurant
  // folder, then Dishes, then the key. The icon's object carries the path as its name.
  const std::string path = "FastFood/Dishes/FastFoodJuice";
  OrderDishView* a = pool.Get(parent, "FastFoodJuice");
  OrderDishView* b = pool.Get(parent, "FastFoodJuice");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->GetGameObject()->Name(), path);
  EXPECT_EQ(a->GetTransform()->Parent(), parent);
  EXPECT_EQ(pool.HandedOutCount(path), 2);

  pool.Release(a, path);
  pool.Release(b, path);
  EXPECT_FALSE(a->GetGameObject()->ActiveSelf());
  EXPECT_EQ(a->GetTransform()->Parent(), storage);
  EXPECT_EQ(pool.WaitingCount(path), 2);
  // The icon released first is handed out first: a went back before b, so a returns now and b on
  // the next call.
  EXPECT_EQ(pool.Get(parent, "FastFoodJuice"), a);
  EXPECT_EQ(pool.Get(parent, "FastFoodJuice"), b);
  EXPECT_TRUE(a->GetGameObject()->ActiveSelf());
  EXPECT_EQ(a->GetTransform()->Parent(), parent);
}

TEST_F(DishesPoolFactoryTest, AnIconIsOnlyTakenBackUnderThePathItWasHandedOutBy) {
  OrderDishView* icon = pool.Get(parent, "FastFoodJuice");
  ASSERT_NE(icon, nullptr);
  // A release under another dish's path changes nothing: the icon stays active and still counts as
  // handed out by its own pool.
  pool.Release(icon, "FastFood/Dishes/FastFoodChicken");
  EXPECT_TRUE(icon->GetGameObject()->ActiveSelf());
  EXPECT_EQ(pool.HandedOutCount("FastFood/Dishes/FastFoodJuice"), 1);
  pool.Release(icon, "FastFood/Dishes/FastFoodJuice");
  // The second release is ignored. If the icon were queued twice, two later calls to Get could
  // give the same icon to two bubbles.
  pool.Release(icon, "FastFood/Dishes/FastFoodJuice");
  EXPECT_EQ(pool.WaitingCount("FastFood/Dishes/FastFoodJuice"), 1);
}

TEST_F(DishesPoolFactoryTest, ReleasingEverythingPutsEachHandedOutIconInItsPool) {
  pool.Get(parent, "FastFoodJuice");
  pool.Get(parent, "FastFoodChicken");
  pool.Get(parent, "None");
  // Needs no icons or paths from the caller; the pool finds what it handed out and sorts it back
  // by path.
  pool.ReleaseAllInstances();
  for (const char* path :
       {"FastFood/Dishes/FastFoodJuice", "FastFood/Dishes/FastFoodChicken", "FastFood/Dishes/None"}) {
    EXPECT_EQ(pool.HandedOutCount(path), 0) << path;
    EXPECT_EQ(pool.WaitingCount(path), 1) << path;
  }
}

TEST_F(DishesPoolFactoryTest, WarmingLoadsAndPoolsOneIconOfEveryDishTheLevelCanAskFor) {
  LevelInfo level;
  const DishInfo juice{"FF_Juice", {Ingredient::FastFoodJuice}};
  const DishInfo chicken{"FF_Chicken", {Ingredient::FastFoodChicken}};
  // Juice appears in both records but must still be loaded and pooled only once.
  level.Customers = {CustomerRestaurantInfo{1, 1, {juice, chicken}}, CustomerRestaurantInfo{1, 1, {juice}}};
  pool.Initialize(prefabs.get(), storage, "FastFood", level, nullptr);
  pool.Warm();
  // The None icon is expected although no dish in the level names it.
  const std::set<std::string> paths = {"FastFood/Dishes/FastFoodJuice", "FastFood/Dishes/FastFoodChicken",
                                       "FastFood/Dishes/None"};
  std::set<std::string> loaded;
  // Loaded prefabs are gathered from both the unused and the used list, so the check does not
  // depend on which one holds them. Searching with rfind from position 0 is a prefix test that
  // keeps only dish icons.
  for (const auto& result : prefabs->NotUsed())
    if (result->Name.rfind("FastFood/Dishes/", 0) == 0) loaded.insert(result->Name);
  for (const auto& result : prefabs->Used())
    if (result->Name.rfind("FastFood/Dishes/", 0) == 0) loaded.insert(result->Name);
  EXPECT_EQ(loaded, paths);
  for (const std::string& path : paths) {
    EXPECT_EQ(pool.WaitingCount(path), 1) << path;
    EXPECT_EQ(pool.HandedOutCount(path), 0) << path;
  }
  // The waiting icon is handed out first; warming again adds none.
  OrderDishView* icon = pool.Get(parent, "FastFoodJuice");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->GetTransform()->Parent(), parent);
  EXPECT_TRUE(icon->GetGameObject()->ActiveSelf());
  pool.Warm();
  // The only juice icon is still out, so a count of 0 shows that Warm did not make a second one to
  // fill the empty queue.
  EXPECT_EQ(pool.WaitingCount("FastFood/Dishes/FastFoodJuice"), 0);
}

}  // namespace
}  // namespace game
