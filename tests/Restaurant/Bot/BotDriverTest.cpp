// The play bot driver's decisions on small fixtures: the shop's buying rule,
// the remaining-time estimate, the map-point path, what follows a level's
// end, the speed-up bot's level list and its locked-tool messages, and the
// run report.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Main/Config/LevelInfo.h"
#include "Main/Config/ShopUpgradeInfo.h"
#include "Restaurant/Bot/BotRunReport.h"
#include "Restaurant/Bot/SimpleAITestBehaviour.h"
#include "Restaurant/Bot/SpeedupAITestBehaviour.h"
#include "Restaurant/Bot/Strategies/AIStrategy.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/TimeSpan.h"

namespace game {
namespace {

using Bot = SimpleAITestBehaviour;
using Speedup = SpeedupAITestBehaviour;

// --- Buying rule ---

TEST(BotDriverShopTest, BuyingRuleTakesLevelsZeroAndOneThatAreAffordableAndAvailable) {
  struct Case {
    int level, price, coins;
    bool available, buys;
  };
  // The rows sit on the edges of the rule: a price equal to the coins (100 of 100) is affordable,
  // one coin more (501 of 500) is not, and level -1 is refused even at price 0.
  const Case cases[] = {
      {0, 100, 100, true, true},   {1, 100, 500, true, true},   {2, 100, 500, true, false},
      {-1, 0, 500, true, false},   {0, 501, 500, true, false},  {1, 100, 500, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Bot::ShouldBuy(c.level, c.price, c.coins, c.available), c.buys)
        << c.level << " " << c.price << " " << c.coins << " " << c.available;
  }
}

// A shop whose purchases raise an item's level and spend its price.
struct FakeShop {
  // An item without an entry here is locked: BuyAll reports its level as -1, which the buying rule
  // refuses.
  std::map<ItemUpgradeType, int> levels;
  std::map<ItemUpgradeType, int> prices;
  int coins = 0;

  // Repeats the bot's choice until it returns a negative index and gives back the bought indices
  // in order. Each purchase changes levels and coins, so the next choice sees the new state.
  std::vector<int> BuyAll(const std::vector<Bot::ShopItem>& items) {
    std::vector<int> bought;
    // The count check matters: operator[] alone would insert a level 0 for a locked item and so
    // unlock it.
    auto levelOf = [&](ItemUpgradeType t) { return levels.count(t) ? levels[t] : -1; };
    auto priceOf = [&](ItemUpgradeType t) { return prices.count(t) ? prices[t] : 0; };
    // k is where the next search starts. It is set to the item just bought, not the one after it,
    // so the same item can be chosen twice in a row.
    for (size_t k = 0;;) {
      const int next = Bot::NextToBuy(k, items, coins, levelOf, priceOf);
      if (next < 0) break;
      bought.push_back(next);
      k = static_cast<size_t>(next);
      coins -= priceOf(items[k].type);
      ++levels[items[k].type];
      // Ends the loop after 21 purchases, so a choice that keeps returning an index fails the
      // comparison instead of hanging the test.
      if (bought.size() > 20) break;
    }
    return bought;
  }
};

TEST(BotDriverShopTest, LevelZeroIsBoughtTwiceInARowLevelOneOnceLockedAndTooExpensiveSkipped) {
  const ItemUpgradeType a = ItemUpgradeType::SteakHousePlates, b = ItemUpgradeType::SteakHouseGrill,
                        c = ItemUpgradeType::RawSteakHouse, d = ItemUpgradeType::Lettuce,
                        e = ItemUpgradeType::SteakHouseGlasses;
  FakeShop shop;
  shop.levels = {{a, 0}, {b, 1}, {c, 2}, {e, 0}};  // d has no level: locked
  shop.prices = {{a, 10}, {b, 10}, {c, 10}, {d, 10}, {e, 1000}};
  shop.coins = 100;
  const std::vector<Bot::ShopItem> items = {{a, {}}, {b, {}}, {c, {}}, {d, {}}, {e, {}}};
  // Item 0 goes from level 0 to 1 to 2, then item 1 from 1 to 2. Item 2 is already at 2, item 3 is
  // locked and item 4 costs 1000 with 70 coins left: three purchases at 10 out of 100.
  EXPECT_EQ(shop.BuyAll(items), (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(shop.levels[a], 2);
  EXPECT_EQ(shop.levels[b], 2);
  EXPECT_EQ(shop.levels[e], 0);
  EXPECT_EQ(shop.coins, 70);
}

TEST(BotDriverShopTest, AnItemOfSeveralTypesIsBoughtOnlyWhenAnotherOfItsTypesIsUnlocked) {
  const ItemUpgradeType own = ItemUpgradeType::SteakHouseGrill, other = ItemUpgradeType::SteakHousePlates;
  // The returned function keeps its own copy of the map, because the parameter is gone once this
  // lambda returns. A captured copy is const, hence at() rather than operator[].
  auto levelOf = [&](std::map<ItemUpgradeType, int> levels) {
    return [levels](ItemUpgradeType t) { return levels.count(t) ? levels.at(t) : -1; };
  };
  // With no types listed, or just the item's own, there is no other type to wait for, so the item
  // is available although levelOf reports everything as locked.
  EXPECT_TRUE(Bot::IsItemAvailable(own, {}, levelOf({})));
  EXPECT_TRUE(Bot::IsItemAvailable(own, {own}, levelOf({})));
  EXPECT_FALSE(Bot::IsItemAvailable(own, {own, other}, levelOf({{own, 0}})));
  EXPECT_TRUE(Bot::IsItemAvailable(own, {own, other}, levelOf({{own, 0}, {other, 0}})));
  // Its own unlocked type does not count.
  EXPECT_FALSE(Bot::IsItemAvailable(own, {own, own}, levelOf({{own, 2}})));
}

// --- Remaining time ---

TEST(BotDriverTest, ProcessTimeEstimatesTheRestFromTheShareDone) {
  struct Case {
    double elapsedSeconds;
    float current;
    int total;
    const char* text;
  };
  // The rest is elapsed * (1 - share) / share. In the first row 100 s for a quarter of the levels
  // leaves 300 s, and 61.5 s for half leaves 61.5 s, cut to whole seconds. A total of zero gives
  // no text instead of a division by zero.
  const Case cases[] = {
      {100, 1, 4, " estimated remaining time: 00:05:00"},
      {100, 0, 4, ""},                                     // the first level logs nothing
      {100, -1, 4, ""},                                    // negative progress: nothing
      {100, 6, 4, " estimated remaining time: 00:00:00"},  // above 1 counts as 1
      {3600, 1, 26, " estimated remaining time: 01:00:00"},  // hours of the day part only (25 h)
      {61.5, 1, 2, " estimated remaining time: 00:01:01"},
      {100, 0, 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Bot::ProcessTimeText(engine::TimeSpan::FromSeconds(c.elapsedSeconds), c.current, c.total), c.text)
        << c.elapsedSeconds << " " << c.current << "/" << c.total;
  }
}

// --- Map point ---

LevelInfo Row(int index, RestaurantType type, bool customers = true) {
  // Three consecutive indices share one Number and differ in SubIndex: 33, 34 and 35 are 12-1,
  // 12-2 and 12-3. The single default customer keeps the row from counting as a level without
  // customers in the speed-up list.
  LevelInfo level;
  level.Index = index;
  level.Number = index / 3 + 1;
  level.SubIndex = index % 3 + 1;
  level.Type = type;
  if (customers) level.Customers.emplace_back();
  return level;
}

TEST(BotDriverTest, MapPointPathNamesTheMapTheLevelAndTheMarker) {
  LevelInfo level = Row(33, RestaurantType::FastFood);
  ASSERT_EQ(level.Number, 12);
  EXPECT_EQ(Bot::MapPointPath(MapType::USA, level, "Current"),
            "Lobby/Map/USA(Clone)/LevelDots/FastFood_12/PointTransform/Current(Clone)");
  EXPECT_EQ(Bot::MapPointPath(MapType::USA, level, "Chest"),
            "Lobby/Map/USA(Clone)/LevelDots/FastFood_12/PointTransform/Chest(Clone)");

  std::vector<LevelInfo> levels;
  for (int i = 0; i < 40; ++i) levels.push_back(Row(i, RestaurantType::FastFood));
  // Index 34 belongs to Number 12 like the level, while 36 starts Number 13. The indices -1 and
  // 400 lie outside the 40 rows and must fall back to the plain marker rather than be looked up.
  EXPECT_EQ(Bot::ChooseMarker(34, levels, level), "Current");  // the same Number, another sub-level
  EXPECT_EQ(Bot::ChooseMarker(36, levels, level), "Active");
  EXPECT_EQ(Bot::ChooseMarker(-1, levels, level), "Active");
  EXPECT_EQ(Bot::ChooseMarker(400, levels, level), "Active");
}

// --- After a level ---

TEST(BotDriverTest, ALevelLostToACustomerIsRetriedThreeTimesThenTheRunGivesUp) {
  using Answer = Bot::LevelAnswer;
  // The arguments are won, lost to a customer, and the number of the attempt just finished. A win
  // counts on whichever attempt it comes; a loss without a lost customer is not retried even on
  // the first.
  EXPECT_EQ(Bot::AnswerLevel(true, false, 1), Answer::Won);
  EXPECT_EQ(Bot::AnswerLevel(true, false, 4), Answer::Won);
  EXPECT_EQ(Bot::AnswerLevel(false, true, 1), Answer::Retry);
  EXPECT_EQ(Bot::AnswerLevel(false, true, 3), Answer::Retry);
  EXPECT_EQ(Bot::AnswerLevel(false, true, 4), Answer::GiveUp);
  EXPECT_EQ(Bot::AnswerLevel(false, false, 1), Answer::Broken);
}

TEST(BotDriverTest, AResumedProfilePlaysFromItsEarliestUnwonLevelAndVisitsWonMainLevelsOnlyAtTheirEnd) {
  // Levels 0-3 and 6-8 won, the player's index at 6; nine levels in all.
  const std::set<int> won = {0, 1, 2, 3, 6, 7, 8};
  const auto isWon = [&won](int index) { return won.count(index) != 0; };
  EXPECT_EQ(Bot::FirstLevelToPlay(6, isWon), 4) << "the earliest unwon level below the index";
  // Level 3 is itself won, but nothing below it is unwon, so the player's index is returned
  // unchanged.
  EXPECT_EQ(Bot::FirstLevelToPlay(3, isWon), 3);
  EXPECT_EQ(Bot::FirstLevelToPlay(0, [](int) { return false; }), 0);
  using Step = Bot::WonLevelStep;
  std::vector<Step> steps;
  for (int i = 0; i < 9; ++i) steps.push_back(Bot::StepForLevel(i, 9, isWon));
  // Level 3 is won and stands before the unwon level 4, yet it is skipped because it does not end
  // its group of three. Level 2 does end one, but level 3 after it is won, so it is skipped too.
  EXPECT_EQ(steps, (std::vector<Step>{Step::Skip, Step::Skip, Step::Skip, Step::Skip, Step::Play, Step::Play,
                                      Step::Skip, Step::Skip, Step::Visit}))
      << "won levels are skipped; the last level, won, answers with its popup";
  EXPECT_EQ(Bot::StepForLevel(2, 9, [](int index) { return index < 3; }), Step::Visit)
      << "a main level won to its end before an unwon one answers with its popup";
}

// --- Speed-up level list ---

std::vector<LevelInfo> Levels(int count, const std::vector<std::pair<int, RestaurantType>>& changes) {
  std::vector<LevelInfo> levels;
  RestaurantType type = RestaurantType::FastFood;
  for (int i = 0; i < count; ++i) {
    // A change holds from its index until the next one, so the last kind fills the rest of the
    // list. Levels before the first change are FastFood.
    for (const auto& [at, kind] : changes) {
      if (at == i) type = kind;
    }
    levels.push_back(Row(i, type));
  }
  return levels;
}

TEST(SpeedupBotTest, OneLevelThreeBeforeEachRestaurantChangeAndThreeBeforeTheEnd) {
  const auto levels = Levels(120, {{45, RestaurantType::HotdogsMeatballs}, {90, RestaurantType::Seafood}});
  std::vector<int> checked;
  std::vector<std::string> warnings;
  // The changes at 45 and 90 give 42 and 87, and the end at 120 gives 117. The checked list
  // receives the levels taken for a change, not the one taken for the end.
  EXPECT_EQ(Speedup::LevelList(levels, &checked, &warnings), (std::vector<int>{42, 87, 117}));
  EXPECT_EQ(checked, (std::vector<int>{42, 87}));
  EXPECT_TRUE(warnings.empty());
  // The text carries the index less three (42 gives 39), then the level's Number (42 / 3 + 1 = 15)
  // and the kind played before the change.
  EXPECT_EQ(Speedup::SetLevelText(42, levels[42]), "set level 39 15 FastFood");
  EXPECT_EQ(Speedup::SetLevelText(87, levels[87]), "set level 84 30 HotdogsMeatballs");
  EXPECT_EQ(Speedup::SetLevelText(117, levels[117]), "set level 114 40 Seafood");
}

TEST(SpeedupBotTest, TheSampleShapeGivesOneLevelOfEachKind) {
  const auto levels = Levels(45, {{9, RestaurantType::HotdogsMeatballs},
                                  {15, RestaurantType::Seafood},
                                  {21, RestaurantType::Juices},
                                  {27, RestaurantType::RibsWaffles},
                                  {33, RestaurantType::Mexican},
                                  {39, RestaurantType::FishChicken}});
  // The changes from 9 to 39 give 6 to 36, and the end gives 45 - 3 = 42 for the last kind.
  EXPECT_EQ(Speedup::LevelList(levels), (std::vector<int>{6, 12, 18, 24, 30, 36, 42}));
}

TEST(SpeedupBotTest, AChangeWithinTheFirstThreeLevelsIsSkippedWithAWarningNeverBelowZero) {
  const auto levels = Levels(30, {{2, RestaurantType::Seafood}, {12, RestaurantType::Juices}});
  std::vector<std::string> warnings;
  // The change at 2 would need level -1, so it yields a warning and no level. The one at 12 gives
  // 9 and the end gives 27. The checked list is optional and may be null.
  EXPECT_EQ(Speedup::LevelList(levels, nullptr, &warnings), (std::vector<int>{9, 27}));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Seafood at level 2"), std::string::npos) << warnings[0];
}

TEST(SpeedupBotTest, ALevelThreeAfterOneWithoutCustomersIsPassedOverAndTheChangeTakenAtTheNext) {
  auto levels = Levels(20, {{10, RestaurantType::Seafood}});
  levels[7].Customers.clear();  // level 10 looks back at level 7
  // Level 11 looks back at level 8, which has customers and is still FastFood, so the change is
  // found one level later. The end gives 20 - 3 = 17.
  EXPECT_EQ(Speedup::LevelList(levels), (std::vector<int>{8, 17}));
}

// --- Locked tools ---

TEST(SpeedupBotTest, AnIngredientAskedForBeforeItsToolUnlocksIsReportedOncePerLevelAndDish) {
  const RestaurantType kind = RestaurantType::FastFood;
  const auto strategy = AIStrategy::Create(kind);
  ASSERT_NE(strategy, nullptr);
  // An ingredient the strategy makes with a shop tool.
  Ingredient ingredient = Ingredient::None;
  ItemUpgradeType tool = ItemUpgradeType::None;
  for (int64_t value : engine::EnumOf<Ingredient>().DistinctValues()) {
    const auto candidate = static_cast<Ingredient>(value);
    // Once a tool is found the remaining values are passed over, so the first matching ingredient
    // is kept.
    if (candidate == Ingredient::None || tool != ItemUpgradeType::None) continue;
    const auto tools = strategy->GetToolsByIngredient(candidate);
    if (!tools.empty() && tools.front() != ItemUpgradeType::None) {
      ingredient = candidate;
      tool = tools.front();
    }
  }
  // Without a real tool the expected messages below would mean nothing, so the test stops here.
  ASSERT_NE(tool, ItemUpgradeType::None);

  ShopUpgradeInfo unlock;
  unlock.RestaurantType = kind;
  unlock.ItemType = tool;
  // The unlock level itself is already allowed: 8 and 9 are reported, 10 and 12 are not.
  unlock.UnlockLevel = 10;
  // This row stands first in the list passed below. If its kind were ignored, its unlock level of
  // 50 would get levels 10 and 12 reported as well.
  ShopUpgradeInfo otherKind = unlock;
  otherKind.RestaurantType = RestaurantType::Seafood;
  otherKind.UnlockLevel = 50;

  DishInfo dish;
  dish.Name = "Burger";
  dish.Ingredients = {ingredient};
  std::vector<LevelInfo> levels;
  for (int number : {8, 9, 10, 12}) {
    LevelInfo level = Row(number * 3, kind, false);
    // Differs from Number on purpose: index 24 has Number 9 but is level 8 of its restaurant, and
    // the messages must show 8.
    level.NumberInRestaurant = number;
    level.SubIndex = 1;
    CustomerRestaurantInfo customer;
    customer.Dishes = {dish};
    level.Customers = {customer, customer};  // the same message from two customer rows
    levels.push_back(level);
  }
  // Asks for the same locked ingredient under another kind, so it must add no message when
  // FastFood is checked.
  LevelInfo seafood = levels[0];
  seafood.Type = RestaurantType::Seafood;
  levels.push_back(seafood);

  const auto messages = Speedup::LockedToolMessages(kind, levels, {otherKind, unlock}, *strategy);
  const std::string name = engine::EnumName(ingredient);
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "Detect locked ingredient for restaurant FastFood level 8 stage 1, " + name + " Burger",
                          "Detect locked ingredient for restaurant FastFood level 9 stage 1, " + name + " Burger",
                      }));
  // Without an upgrade row the tool counts as unlocked from the start.
  EXPECT_TRUE(Speedup::LockedToolMessages(kind, levels, {otherKind}, *strategy).empty());
}

// --- Report ---

TEST(BotRunReportTest, TheReportIsWonOnlyWhenEveryLevelWasAndWritesTheSameTextForTheSameRun) {
  BotRunReport report;
  // A report without levels counts as won, since no level in it was lost.
  EXPECT_TRUE(report.AllWon());
  BotRunReport::Level level;
  level.index = 6;
  level.label = "3-1";
  level.kind = "FastFood";
  level.won = true;
  level.attempts = 1;
  level.goalReached = 280;
  level.goalTarget = 250;
  level.coinsWon = 280;
  level.levelClockSeconds = 94.16;
  level.frames = 58;
  EXPECT_EQ(BotRunReport::Line(level),
            "Bot level 6 3-1 FastFood won attempts 1 goal 280/250 coins 280 level clock 94.16 s frames 58");
  report.Add(level);
  EXPECT_TRUE(report.AllWon());
  // The argument is the run's failure text; empty means that nothing ended the run early.
  const std::string json = report.ToJson("");
  EXPECT_NE(json.find("\"result\": \"won\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"won\": 1"), std::string::npos) << json;
  EXPECT_EQ(json, report.ToJson(""));
  // Clock values are written as quoted text with two decimals, so 311.4 becomes 311.40 and 7.816
  // below rounds to 7.82.
  report.SetRunLevelClockSeconds(311.4);  // the level's 94.16 s, the lobby's waits and a level cut short
  EXPECT_NE(report.ToJson("").find("\"runLevelClockSeconds\": \"311.40\""), std::string::npos) << report.ToJson("");
  report.SetRunWallSeconds(7.816);  // the machine's time, apart from the level clock
  EXPECT_NE(report.ToJson("").find("\"runWallSeconds\": \"7.82\""), std::string::npos) << report.ToJson("");
  level.won = false;
  level.attempts = 4;
  // One lost entry is enough to turn the result, although the won entry added before it stays in
  // the report.
  report.Add(level);
  EXPECT_FALSE(report.AllWon());
  EXPECT_NE(report.ToJson("Level 6 lost 4 times").find("\"failure\": \"Level 6 lost 4 times\""), std::string::npos);
}

}  // namespace
}  // namespace game
