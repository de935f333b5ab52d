// Kitchen upgrades: the values the tools read, upgrades and their events,
// the lock by restaurant level, the recommendation and damaged saved levels.
#include "Main/Managers/ShopManager/ShopManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "Main/UI/Shop/ShopItemModel.h"

namespace {

using economytest::EconomyFixture;
using game::DataType;
using game::ItemUpgradeType;
using game::RestaurantType;

// The tests below use this kind and restaurant together: GetTime, GetPrice and GetUpgradePrice
// take both, while GetLevel also accepts the numeric item id, which is 0 here.
constexpr auto kFrier = ItemUpgradeType::FastFoodFrier;
constexpr auto kFastFood = RestaurantType::FastFood;

class ShopTest : public EconomyFixture {
 protected:
  // Gives the row at position 0 of the fixture's own config, not of an edited copy. The first test
  // asserts that this row is the frier; the others rely on it, so reordering the upgrade list
  // would break them.
  const game::ShopUpgradeInfo& Frier() const { return _config->ShopUpgrades().at(0); }
};

TEST_F(ShopTest, TheShippedFrierUpgradedOnceReadsItsSecondRow) {
  StartGame();
  ASSERT_EQ(Frier().ItemType, kFrier);
  EXPECT_EQ(shop->GetLevel(0), 0);
  EXPECT_FLOAT_EQ(shop->GetTime(kFrier, kFastFood), 6);
  EXPECT_EQ(shop->GetUpgradePrice(kFrier, kFastFood), 150);

  std::vector<std::string> events;
  shop->SHOP_CHANGED.Add(game::Callback<>([&] { events.push_back("SHOP_CHANGED"); }));
  shop->TOOLS_UPGRADED.Add(game::Callback<>([&] { events.push_back("TOOLS_UPGRADED"); }));
  // The model is built with the current level 0 and then passed to both upgrades. UpgradeItem
  // advances it in place, so the second call buys level 2 without a new model.
  game::ShopItemModel model(Frier(), shop->GetLevel(0));
  shop->UpgradeItem(model);
  EXPECT_EQ(events, (std::vector<std::string>{"SHOP_CHANGED", "TOOLS_UPGRADED"}));
  EXPECT_EQ(model.Level, 1);
  EXPECT_EQ(model.NextLevel, 2);
  EXPECT_FLOAT_EQ(shop->GetTime(kFrier, kFastFood), 5);
  EXPECT_EQ(shop->GetAmount(kFrier, kFastFood), 3);
  EXPECT_EQ(shop->GetPrice(kFrier, kFastFood), 13);
  EXPECT_EQ(shop->GetUpgradePrice(kFrier, kFastFood), 400);
  // The third argument asks for the price at a given level instead of the saved one. Level 2 is
  // the top, so there is nothing left to buy and the price is 0.
  EXPECT_EQ(shop->GetUpgradePrice(kFrier, kFastFood, 2), 0);
  EXPECT_EQ(_data->CurrentUser().Datas[static_cast<size_t>(DataType::Shop)], R"([{"Id":0,"Level":1}])");

  shop->UpgradeItem(model);
  EXPECT_EQ(model.NextLevel, 0);
  EXPECT_EQ(_data->CurrentUser().Datas[static_cast<size_t>(DataType::Shop)], R"([{"Id":0,"Level":2}])")
      << "one entry per item";
  Stop();
  StartGame();
  EXPECT_EQ(shop->GetLevel(0), 2);
  EXPECT_EQ(shop->GetLevel(kFrier, user->LevelInfo()), 2);
  // IsExistItem answers true where GetLevel gives -1, here and in the tests below, so an item that
  // has a level gives false.
  EXPECT_FALSE(shop->IsExistItem(kFrier, user->LevelInfo()));
}

TEST_F(ShopTest, AnItemIsLockedBelowItsUnlockLevelOnlyInItsOwnRestaurant) {
  // The edit runs for each sheet range and must leave the others alone. Column 7 holds the unlock
  // level; cells are text, hence "3" and not a number.
  auto config = Edited([](const std::string& range, nlohmann::json& rows) {
    if (range != "ShopUpgrades!A2:J650") return;
    for (auto& row : rows) {
      if (row[1] == "FastFoodFrier") row[7] = "3";
    }
  });
  // A saved level 1 makes the lock visible: while locked GetLevel gives -1 although the profile
  // still holds 1, and the saved level comes back once the lock ends.
  WriteSlots({{DataType::Shop, R"([{"Id":0,"Level":1}])"}});
  StartGame(config.get());
  struct Case {
    int levelIndex;
    int level;
  };
  // The 1st, 2nd and 3rd levels of the fast-food restaurant, then the next restaurant.
  for (const Case& c : {Case{0, -1}, Case{3, -1}, Case{6, 1}, Case{9, 1}}) {
    SCOPED_TRACE(c.levelIndex);
    user->SetLevelIndex(c.levelIndex);
    EXPECT_EQ(shop->GetLevel(0), c.level);
    // The level row passed in is row 0 in every round, yet the answer changes from -1 to 1. The
    // lock therefore follows the level index set on the user, not this argument.
    EXPECT_EQ(shop->GetLevel(kFrier, config->GetLevel(0)), c.level);
    EXPECT_EQ(shop->IsExistItem(kFrier, config->GetLevel(0)), c.level < 0);
    EXPECT_FLOAT_EQ(shop->GetTime(kFrier, kFastFood), 5) << "the saved row, also while locked";
  }
}

// An upgrade kind without a row for the restaurant gives a zeroed row and level -1 instead of
// throwing, so a time or price of 0 can also mean that the item is absent.
TEST_F(ShopTest, AMissingItemReadsZeros) {
  StartGame();
  const auto row = shop->GetUpgradeInfo(ItemUpgradeType::PizzaOven, kFastFood);
  EXPECT_EQ(row.Time, 0);
  EXPECT_EQ(row.Amount, 0);
  EXPECT_EQ(row.Price, 0);
  EXPECT_EQ(shop->GetUpgradePrice(ItemUpgradeType::PizzaOven, kFastFood), 0);
  EXPECT_EQ(shop->GetLevel(ItemUpgradeType::PizzaOven, user->LevelInfo()), -1);
  EXPECT_TRUE(shop->IsExistItem(ItemUpgradeType::PizzaOven, user->LevelInfo()));
}

TEST_F(ShopTest, ASavedLevelPastTheTopIsClampedWithAnError) {
  // One level lies above the range and one below it. Valid levels of item 0 are 0 to 2, with times
  // 6, 5 and 4, so 7 becomes 2 and reads time 4, while -3 on item 1 becomes 0.
  WriteSlots({{DataType::Shop, R"([{"Id":0,"Level":7},{"Id":1,"Level":-3}])"}});
  StartGame();
  EXPECT_TRUE(Logged("[Core]</b>: The saved kitchen item 0 is at level 7, which does not exist; using 2"))
      << AllLogs();
  EXPECT_EQ(shop->GetLevel(0), 2);
  EXPECT_FLOAT_EQ(shop->GetTime(kFrier, kFastFood), 4);
  EXPECT_EQ(shop->GetLevel(1), 0);
}

TEST_F(ShopTest, AnUpgradeIsRecommendedOnceItsSubLevelIsWon) {
  StartGame();
  // Level 0 of the frier: from the 1st level's sub-level 1 on, which is row 1.
  EXPECT_FALSE(shop->IsUpgradeRecommended(Frier()));
  user->AddCompletedSubLevel(1);
  EXPECT_TRUE(shop->IsUpgradeRecommended(Frier()));
  // The first purchase moves this model from level 0 to 1, which lets the same object buy level 2
  // further down. The recommendation itself reads the saved level, not the model.
  game::ShopItemModel model(Frier(), 0);
  shop->UpgradeItem(model);
  EXPECT_FALSE(shop->IsUpgradeRecommended(Frier())) << "level 1 asks for row 4";
  user->AddCompletedSubLevel(4);
  EXPECT_TRUE(shop->IsUpgradeRecommended(Frier()));
  shop->UpgradeItem(model);
  EXPECT_FALSE(shop->IsUpgradeRecommended(Frier())) << "the top level";
}

TEST_F(ShopTest, TheShownUpgradeAppearancesAreKept) {
  StartGame();
  EXPECT_TRUE(shop->NewUpgradedIds.empty());
  // The ids are inserted straight into the manager's set, so they reach the profile only through
  // the explicit save. The larger id goes in first to show that the saved text is in ascending
  // order.
  shop->NewUpgradedIds.insert(10004);
  shop->NewUpgradedIds.insert(4);
  shop->SaveNewUpgradedIds();
  EXPECT_EQ(_data->CurrentUser().Datas[static_cast<size_t>(DataType::NewUpgradeIds)], "[4,10004]");
  Stop();
  StartGame();
  EXPECT_EQ(shop->NewUpgradedIds, (std::set<int>{4, 10004}));
}

}  // namespace
