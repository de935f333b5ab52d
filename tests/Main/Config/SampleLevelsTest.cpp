// The shipped levels: every customers level can be won by a player who loses
// its largest order, and no customer orders a dish the kitchens cannot serve.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <string>
#include <vector>

#include "Main/Config/ConfigRanges.h"
#include "Main/Config/CustomerRestaurantInfo.h"
#include "Main/Config/GameConfig.h"
#include "Main/Config/LevelInfo.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/Paths.h"

namespace game {
namespace {

// The dish no shipped kitchen lays out for serving: it stays in the dish
// table, but no customer may order it.
constexpr const char* kUnservedDish = "FC_PotatoesPickles";

// What a customers level yields when every order but its largest is served:
// the orders hand out the level's customer records in their listed order,
// starting again after the last, one per customer of the objective.
struct Reach {
  int Dishes = 0;
  int Coins = 0;
};

// Coins of one full order at shop level 0: the level's pay per full order
// plus each served ingredient at `ingredientPrice` (no difficulty addition,
// no combo).
int OrderCoins(const LevelInfo& level, const CustomerRestaurantInfo& record, int ingredientPrice) {
  int coins = level.EarningsPerFullOrder;
  for (const auto& dish : record.Dishes) coins += ingredientPrice * static_cast<int>(dish.Ingredients.size());
  return coins;
}

Reach ReachWithLargestOrderLost(const LevelInfo& level, int ingredientPrice) {
  std::vector<int> dishes, coins;
  const auto& records = level.Customers;
  for (int c = 0; c < level.DurationObjectiveValue && !records.empty(); ++c) {
    const auto& record = records[static_cast<size_t>(c) % records.size()];
    dishes.push_back(static_cast<int>(record.Dishes.size()));
    coins.push_back(OrderCoins(level, record, ingredientPrice));
  }
  auto allButLargest = [](const std::vector<int>& values) {
    if (values.empty()) return 0;
    return std::accumulate(values.begin(), values.end(), 0) - *std::max_element(values.begin(), values.end());
  };
  return {allButLargest(dishes), allButLargest(coins)};
}

// The price of an ingredient at shop level 0. Each tool prices what it makes
// at its own item's level-0 price; taking the lowest of the restaurant's
// items keeps the reckoning on the safe side whichever item makes what.
int LowestStartPrice(const GameConfig& config, RestaurantType type) {
  int lowest = INT_MAX;
  for (const auto& item : config.ShopUpgrades()) {
    if (item.RestaurantType == type) lowest = std::min(lowest, item.Levels[0].Price);
  }
  return lowest == INT_MAX ? 0 : lowest;
}

std::string Name(const LevelInfo& level) {
  return std::to_string(level.Number) + "-" + std::to_string(level.SubIndex);
}

class SampleLevelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    for (RemoteConfig part : ConfigRanges::Parts())
      ASSERT_TRUE(_config.LoadOffline(part)) << engine::EnumName(part);
  }
  void TearDown() override { engine::Paths::Reset(); }

  GameConfig _config;
};

CustomerRestaurantInfo Record(std::vector<std::vector<Ingredient>> dishes) {
  CustomerRestaurantInfo record;
  for (auto& ingredients : dishes) record.Dishes.push_back(DishInfo{"dish", std::move(ingredients)});
  return record;
}

TEST(SampleLevelsReckoningTest, RecordsCycleOverTheCustomersAndTheLargestOrderIsLost) {
  LevelInfo level;
  level.DurationObjective = DurationObjectiveType::Customers;
  level.DurationObjectiveValue = 5;
  level.EarningsPerFullOrder = 20;
  const auto juice = std::vector<Ingredient>{Ingredient::FastFoodJuice};
  const auto chickenSalad = std::vector<Ingredient>{Ingredient::FastFoodChicken, Ingredient::FastFoodSalad};
  // Orders: [juice], [chicken salad, juice], [juice], [juice], [chicken salad, juice].
  level.Customers = {Record({juice}), Record({chickenSalad, juice}), Record({juice})};
  Reach reach = ReachWithLargestOrderLost(level, 10);
  EXPECT_EQ(reach.Dishes, 1 + 2 + 1 + 1 + 2 - 2);
  EXPECT_EQ(reach.Coins, 30 + 50 + 30 + 30 + 50 - 50);
  // Fewer customers than records: the later records are never ordered.
  level.DurationObjectiveValue = 1;
  reach = ReachWithLargestOrderLost(level, 10);
  EXPECT_EQ(reach.Dishes, 0);
  EXPECT_EQ(reach.Coins, 0);
}

TEST_F(SampleLevelsTest, EveryCustomersLevelIsWonWithItsLargestOrderLost) {
  int checked = 0;
  for (const auto& level : _config.Levels()) {
    if (level.DurationObjective != DurationObjectiveType::Customers) continue;
    SCOPED_TRACE(Name(level) + " " + std::string(engine::EnumName(level.Type)));
    ASSERT_FALSE(level.Customers.empty());
    const int price = LowestStartPrice(_config, level.Type);
    ASSERT_GT(price, 0);
    const Reach reach = ReachWithLargestOrderLost(level, price);
    if (level.MainGoal == MainGoalType::Dishes) {
      EXPECT_LE(level.MainGoalValue, reach.Dishes);
      ++checked;
    } else if (level.MainGoal == MainGoalType::Coins) {
      EXPECT_LE(level.MainGoalValue, reach.Coins);
      ++checked;
    }
  }
  EXPECT_GE(checked, 2 * GameConfig::kCountRestaurants);
}

TEST_F(SampleLevelsTest, FirstDishesLevelOpensOnOneChicken) {
  // The first dishes level opens on a customer who orders one chicken.
  const LevelInfo& level = _config.GetLevel(1);
  EXPECT_EQ(level.MainGoal, MainGoalType::Dishes);
  ASSERT_FALSE(level.Customers.empty());
  ASSERT_EQ(level.Customers[0].Dishes.size(), 1u);
  EXPECT_EQ(level.Customers[0].Dishes[0].Name, "FF_Chicken");
}

TEST_F(SampleLevelsTest, NoCustomerOrdersTheDishNoKitchenServes) {
  const auto& dishes = _config.Dishes();
  EXPECT_TRUE(
      std::any_of(dishes.begin(), dishes.end(), [](const DishInfo& d) { return d.Name == kUnservedDish; }));
  for (const auto& level : _config.Levels()) {
    for (const auto& record : level.Customers) {
      for (const auto& dish : record.Dishes) EXPECT_NE(dish.Name, kUnservedDish) << Name(level);
    }
  }
}

}  // namespace
}  // namespace game
