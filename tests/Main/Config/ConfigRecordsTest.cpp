// Row layouts of the configuration records, from the edge cases the
// designers run into.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfigTestLog.h"
#include "LogLib/Log.h"
#include "Main/Config/ADSInfo.h"
#include "Main/Config/AchievementsInfo.h"
#include "Main/Config/DDAInfo.h"
#include "Main/Config/DailyAchievementsInfo.h"
#include "Main/Config/DailyBonusPrizeInfo.h"
#include "Main/Config/LevelInfo.h"
#include "Main/Config/LiveOpsInfo.h"
#include "Main/Config/NoAdsPackInfo.h"
#include "Main/Config/PacksInfo.h"
#include "Main/Config/PurchaseDealPackInfo.h"
#include "Main/Config/ShopUpgradeInfo.h"
#include "Main/Config/TournamentBotsProgressInfo.h"
#include "Main/Config/TournamentPrizesInfo.h"
#include "Main/Config/TournamentPrizesPacksInfo.h"
#include "Main/Config/TutorialHintInfo.h"
#include "Main/Config/TutorialInfo.h"

namespace game {
namespace {

// A level row of `cells` cells: the 15 required ones, then reward and chest.
ConfigRow LevelRow(size_t cells, const std::string& boost = "None") {
  // Cells 15 and 16 are the reward and its count ("Key", 2), and cells 17 and 18 are the chest and
  // its gems (3, 40). The boost goes to cell 10.
  ConfigRow row = {"1-1", "Customers", "8", "Coins", "200", "DontBurn", "22", "29", "Hard", "2.5",
                   boost, "note",      "8", "1",     "1.5", "Key",      "2",  "3",  "40"};
  // Cutting the full row from its end gives each shorter layout. A size above 19 would add empty
  // cells, which are not the same as missing ones.
  row.resize(cells);
  return row;
}

LevelInfo ParseLevel(const ConfigRow& row) {
  // The one customer entry carries the same level and sublevel, 1 and 1, that are passed to Parse,
  // so the level finds its customers. The last two arguments, 5 and 2, come back as ChestGroup and
  // LevelGroup.
  std::vector<CustomerRestaurantInfo> customers(1);
  customers[0].Level = 1;
  customers[0].SubLevel = 1;
  return LevelInfo::Parse(0, 0, 1, 1, RestaurantType::FastFood, row, customers, 5, 2);
}

TEST(ConfigRecords, LevelRowsOfEveryLength) {
  struct Case {
    size_t cells;
    bool emptyReward;
    size_t rewards;
    int32_t chest;
    int32_t gems;
    bool fails;
  };
  // The optional cells count in pairs. With 16 cells the row ends on the reward "Key" and fails,
  // but passes if that cell is empty. With 18 it ends on the chest and fails, and with 14 a
  // required cell is gone.
  const Case cases[] = {{15, false, 0, 0, 0, false},  {16, true, 0, 0, 0, false},
                        {16, false, 0, 0, 0, true},                                // a reward needs its count
                        {17, false, 1, 0, 0, false},  {18, false, 1, 0, 0, true},  // a chest needs its gems
                        {19, false, 1, 3, 40, false}, {14, false, 0, 0, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.cells) + (c.emptyReward ? " with an empty reward" : ""));
    ConfigRow row = LevelRow(c.cells);
    if (c.emptyReward) row[15] = "";
    if (c.fails) {
      EXPECT_THROW(ParseLevel(row), ConfigParseError);
      // A row that throws leaves no level to look at, so the field checks are skipped.
      continue;
    }
    LevelInfo level = ParseLevel(row);
    EXPECT_EQ(level.Rewards.size(), c.rewards);
    EXPECT_EQ(level.ChestNumber, c.chest);
    EXPECT_EQ(level.CountGemsUnlocksChest, c.gems);
    // The chest group passed in, 5, is kept only for a level that has a chest. Without one it
    // stays 0.
    EXPECT_EQ(level.ChestGroup, c.chest ? 5 : 0);
  }
}

TEST(ConfigRecords, LevelRowFields) {
  // The counts in cells 16 and 18 stay filled while the cells before them are emptied, which shows
  // that the two pairs behave differently: the reward is dropped whole, the chest keeps its gems.
  ConfigRow row = LevelRow(19, "BurnProofer,doublecoins");
  row[15] = "";  // an empty reward cell gives no reward
  row[17] = "";  // an empty chest cell reads as 0 but the gems are still read
  LevelInfo level = ParseLevel(row);
  EXPECT_EQ(level.Number, 1);
  EXPECT_EQ(level.DurationObjective, DurationObjectiveType::Customers);
  EXPECT_EQ(level.MainGoalValue, 200);
  EXPECT_EQ(level.SecondaryGoal, SecondaryGoalType::DontBurn);
  EXPECT_EQ(level.Difficulty, DifficultyType::Hard);
  EXPECT_FLOAT_EQ(level.DelayTime, 2.5f);
  // Both boosters of the cell are joined in one flag value, here 3, with letter case ignored.
  EXPECT_EQ(static_cast<int>(level.RecommendedBoost), 3);
  EXPECT_TRUE(level.Rewards.empty());
  EXPECT_EQ(level.ChestNumber, 0);
  EXPECT_EQ(level.CountGemsUnlocksChest, 40);
  EXPECT_EQ(level.Customers.size(), 1u);
  EXPECT_EQ(level.LevelGroup, 2);
}

TEST(ConfigRecords, LevelWithoutCustomersWarns) {
  Log::ResetForTests();
  // An empty customer list is no error: the level is still read and one warning is logged. The 2
  // in the message is the third argument, which can be told apart here because the other numbers
  // near it are 3 and 1.
  LevelInfo level = LevelInfo::Parse(3, 1, 2, 1, RestaurantType::Seafood, LevelRow(15), {}, 0, 1);
  EXPECT_TRUE(level.Customers.empty());
  auto logs = RecentLogs();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(LogData::PayloadText(logs[0].Data, logs[0].Time), "Not found customers for level Seafood 2");
}

// Only the level in cell 2 and the time in cell 3 vary, so each row can be recognised by its time.
ConfigRow ShopRow(const std::string& level, const std::string& time) {
  return {"FastFood", "FastFoodFrier", level, time, "2", "10", "150", "1", "2", "1"};
}

TEST(ConfigRecords, ShopItemLevelsInAnyOrder) {
  // Parse sets up the item and ParseLevel fills in one level for each row. The first row goes
  // through both calls.
  ShopUpgradeInfo item = ShopUpgradeInfo::Parse(4, ShopRow("2", "4"));
  for (const auto& row : {ShopRow("2", "4"), ShopRow("0", "6"), ShopRow("1", "5")}) item.ParseLevel(row);
  EXPECT_EQ(item.Id, 4);
  EXPECT_EQ(item.ItemType, ItemUpgradeType::FastFoodFrier);
  // The level cell picks the slot, not the order of the rows. The rows come as 2, 0, 1 with times
  // 4, 6, 5, so slots 0, 1, 2 hold 6, 5, 4.
  EXPECT_FLOAT_EQ(item.Levels[0].Time, 6);
  EXPECT_FLOAT_EQ(item.Levels[1].Time, 5);
  EXPECT_FLOAT_EQ(item.Levels[2].Time, 4);
  // An item has levels 0 to 2. The values just outside on both sides must throw before they are
  // used as an index.
  EXPECT_THROW(item.ParseLevel(ShopRow("3", "4")), ConfigParseError);
  EXPECT_THROW(item.ParseLevel(ShopRow("-1", "4")), ConfigParseError);
}

TEST(ConfigRecords, RowPacksArePaddedToEightCells) {
  // The price in cell 6 is the last one, so there is no entity pair for ParseEntity to find and
  // the list stays empty without an error.
  ConfigRow seven = {"Gems100", "gems_100", "gems_100_ios", "SmallPack", "10", "Bank", "0.99"};
  auto pack = PacksInfo::Parse(seven);
  pack->ParseEntity(seven);
  EXPECT_FLOAT_EQ(pack->Price, 0.99f);
  EXPECT_FLOAT_EQ(pack->Discount, 10);
  EXPECT_TRUE(pack->Entities.empty());

  // Here the row ends before cell 5, which is required. A row has to reach that cell, and only
  // what follows it may be missing.
  ConfigRow five = {"Gems100", "gems_100", "gems_100_ios", "SmallPack", "10"};
  EXPECT_THROW(PacksInfo::Parse(five), ConfigParseError);

  ConfigRow six = {"Gems100", "gems_100", "",
                   "",        "",         "Lives"};  // absent price reads as 0, empty discount fails
  EXPECT_THROW(PacksInfo::Parse(six), ConfigParseError);
  // Filling in the discount alone makes the same row readable, so the empty discount was the sole
  // reason for the failure.
  six[4] = "5";
  EXPECT_FLOAT_EQ(PacksInfo::Parse(six)->Price, 0);

  // Entity pairs start at cell 7: Gems 100, then CoinsUSA 500. The closing "Apple" has no count
  // cell and is left out, which makes two entities and not three.
  ConfigRow full = {"StarterPack", "starter", "starter", "BigPack",  "0",   "Bank",
                    "1.99",        "Gems",    "100",     "CoinsUSA", "500", "Apple"};
  pack = PacksInfo::Parse(full);
  pack->ParseEntity(full);
  ASSERT_EQ(pack->Entities.size(), 2u);
  EXPECT_EQ(pack->Entities[1]->Id, EntityType::CoinsUSA);
  EXPECT_EQ(pack->Entities[1]->Count, 500);
}

PackTextMap NoAdsMap(const std::string& id) {
  PackTextMap map;
  // Each of these members has to be present, even when the pack does not give it. The text "0"
  // satisfies the reader and adds no entity.
  for (auto key :
       {PacksInfo::kDiscountPercentage, PacksInfo::kValueToSendToEvent, PacksInfo::kGems,
        PacksInfo::kUnlimitedLivesM, PacksInfo::kSecondChance, PacksInfo::k3Customers, PacksInfo::k30Seconds,
        PacksInfo::kAppleBooster, PacksInfo::kIceCreamBooster, PacksInfo::kBurnProofer,
        PacksInfo::kDoubleCoins, PacksInfo::kInstantCook, PacksInfo::kEasyCombo, PacksInfo::kHelpingHand}) {
    map[std::string(key)] = "0";
  }
  map[std::string(PacksInfo::kIdGooglePlay)] = id;
  return map;
}

TEST(ConfigRecords, MapReadPacks) {
  // All amounts are 0, so the single entity comes from the id "no_ads" itself and not from a
  // member of the map.
  auto noAds = NoAdsPackInfo::Parse(NoAdsMap("no_ads"));
  EXPECT_EQ(noAds->PackId, PackId::NoAds);
  ASSERT_EQ(noAds->Entities.size(), 1u);
  EXPECT_EQ(noAds->Entities[0]->Id, EntityType::NoAds);
  EXPECT_EQ(noAds->PackViewType, "Null");

  auto map = NoAdsMap("no_ads_pack");
  // These literals must equal the keys NoAdsMap filled in. Another spelling would add an unread
  // member and leave the amount at 0.
  map["gems"] = "50";
  map["helping_hand"] = "2";
  auto pack = NoAdsPackInfo::Parse(map);
  EXPECT_EQ(pack->PackId, PackId::NoAdsPack);
  // Only the two amounts above 0 become entities, and this id adds no NoAds entity of its own.
  ASSERT_EQ(pack->Entities.size(), 2u);
  EXPECT_EQ(pack->Entities[0]->Id, EntityType::Gems);
  EXPECT_EQ(pack->Entities[1]->Id, EntityType::HelpingHand);
  // The map sets just the Google Play id, and the iOS id takes the same text.
  EXPECT_EQ(pack->StoreIdIOS, "no_ads_pack");

  // A missing member throws, whereas a member with "0" is accepted.
  map.erase("gems");
  EXPECT_THROW(NoAdsPackInfo::Parse(map), ConfigParseError);
  // A purchase deal needs its own members too.
  EXPECT_THROW(PurchaseDealPackInfo::Parse(NoAdsMap("deal")), ConfigParseError);
}

// A live-op row: name, type, bundle, three goals, nine prize pairs, enough amount.
ConfigRow LiveOpRow(size_t cells) {
  // The fixed part is 25 cells long: 6 here, 18 for the nine prize pairs and 1 for the enough
  // amount.
  ConfigRow row = {"GardenParty", "GardenParty", "garden", "1", "3", "5"};
  for (int i = 0; i < 9; ++i) {
    // Every third prize is "None", and the counts run from 10 to 18, so a prize can be told by its
    // count.
    row.push_back(i % 3 == 2 ? "None" : "TemporaryBurnProofer");
    row.push_back(std::to_string(10 + i));
  }
  // This is cell 24. The filler after it starts at the odd index 25 with "Gems" and then
  // alternates with "7", so it reads as type and count pairs.
  row.push_back("5");
  while (row.size() < cells) row.push_back(row.size() % 2 ? "Gems" : "7");
  row.resize(cells);
  return row;
}

TEST(ConfigRecords, LiveOpRows) {
  // With true, the cells after the fixed part are main prizes: 35 less 25 leaves 10 cells, or five
  // pairs. The unlock fields then keep 0.
  LiveOpsInfo online = LiveOpsInfo::Parse(LiveOpRow(35), true);
  EXPECT_EQ(online.MainPrize.size(), 5u);
  EXPECT_EQ(online.MainPrize[0].Goal, 0);
  EXPECT_EQ(online.UnlockLevel, 0);
  EXPECT_EQ(online.UnlockDay, 0);
  // Three prizes share a goal, so prize 4 belongs to the second goal, which is 3. Its count is 10
  // + 4.
  EXPECT_EQ(online.Prizes[4].Goal, 3);
  EXPECT_EQ(online.Prizes[4].Prize->Count, 14);

  ConfigRow offlineRow = LiveOpRow(25);
  // With false, the same cells 25 to 27 mean unlock level, unlock day and extra notification level
  // instead of prizes.
  offlineRow.insert(offlineRow.end(), {"6", "2", "9"});
  LiveOpsInfo offline = LiveOpsInfo::Parse(offlineRow, false);
  EXPECT_TRUE(offline.MainPrize.empty());
  EXPECT_EQ(offline.UnlockLevel, 6);
  EXPECT_EQ(offline.UnlockDay, 2);
  EXPECT_EQ(offline.ExtraNotificationAtLevel, 9);

  // Read as an offline row, cell 25 should be a level but holds "Gems", and no day follows it. The
  // online row of exactly 25 cells is complete.
  EXPECT_THROW(LiveOpsInfo::Parse(LiveOpRow(26), false), ConfigParseError);
  EXPECT_EQ(LiveOpsInfo::Parse(LiveOpRow(25), true).UnlockLevel, 0);
}

TEST(ConfigRecords, NextEventDate) {
  LiveOpsInfo info;
  // Without dates there is no next event, and DateTime::MinValue stands for that. Callers have to
  // test for it before using the result.
  EXPECT_EQ(info.GetNextEventDate(engine::DateTime(2024, 5, 1)), engine::DateTime::MinValue());
  info.Dates = {{engine::DateTime(2024, 4, 30, 10, 0, 0), engine::DateTime(2024, 5, 1, 10, 0, 0)},
                {engine::DateTime(2024, 5, 1, 10, 0, 0), engine::DateTime(2024, 5, 2, 10, 0, 0)}};
  // The time asked for is 23:00, yet the expected date is 10:00 on the same day, where the first
  // range ends and the second begins. The result can therefore lie in the past.
  EXPECT_EQ(info.GetNextEventDate(engine::DateTime(2024, 5, 1, 23, 0, 0)),
            engine::DateTime(2024, 5, 1, 10, 0, 0));
}

TEST(ConfigRecords, TutorialColumnGrammar) {
  Log::ResetForTests();
  // Actions start at cell 3, and an empty cell ends the current one. The two empty cells after
  // "HideDialog" give no action of their own, and "x" and "y" become arguments of "ShowDialog".
  TutorialInfo info = TutorialInfo::Parse(
      {"Intro", "NoSuchTrigger", "1-1", "HideDialog", "", "", "ShowDialog", "x", "y", "", "WaitOnClick"});
  EXPECT_EQ(info.Name, "Intro");
  EXPECT_EQ(info.Trigger, TriggerType::None);
  EXPECT_EQ(info.TriggerValue, "1-1");
  ASSERT_EQ(info.Actions.size(), 3u);
  EXPECT_EQ(info.Actions[0].Type, TutorialActionType::HideDialog);
  EXPECT_TRUE(info.Actions[0].Args.empty());
  EXPECT_EQ(info.Actions[1].Type, TutorialActionType::ShowDialog);
  EXPECT_EQ(info.Actions[1].Args, (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(info.Actions[2].Type, TutorialActionType::WaitOnClick);
  // The unknown trigger is read leniently, as None with one warning. The three action names are
  // known and log nothing.
  ASSERT_EQ(RecentLogs().size(), 1u);

  // Trigger and action names match in any letter case, and the index is the second argument, not a
  // cell.
  TutorialHintInfo hint = TutorialHintInfo::Parse({"Hint", "dontburntrigger", "", "waittime", "3"}, 4);
  EXPECT_EQ(hint.Trigger, TriggerHintType::DontBurnTrigger);
  EXPECT_EQ(hint.Index, 4);
  ASSERT_EQ(hint.Actions.size(), 1u);
  EXPECT_EQ(hint.Actions[0].Args, (std::vector<std::string>{"3"}));
}

TEST(ConfigRecords, TournamentCells) {
  ConfigRow bots = {"1", "Weekly", "7", "60", "120", "0", "3", "2"};
  auto single = TournamentBotsProgressInfo::Parse(bots);
  EXPECT_EQ(single.FromBotNumber, 7);
  EXPECT_EQ(single.ToBotNumber, 7);
  // One number gives a range of a single bot, 7 to 7, while a dash splits the cell into both ends.
  // "11-" fails because its second end is empty.
  bots[2] = "11-29";
  auto range = TournamentBotsProgressInfo::Parse(bots);
  EXPECT_EQ(range.FromBotNumber, 11);
  EXPECT_EQ(range.ToBotNumber, 29);
  bots[2] = "11-";
  EXPECT_THROW(TournamentBotsProgressInfo::Parse(bots), ConfigParseError);

  // An empty cup cell means no cup. The next row fails although its cup is filled, because it ends
  // before the chest cell.
  auto place = TournamentPrizesPacksInfo::Parse({"Daily", "3", "", "Green"});
  EXPECT_EQ(place.CupType, TournamentCupType::None);
  EXPECT_EQ(place.ChestType, TournamentChestType::Green);
  EXPECT_THROW(TournamentPrizesPacksInfo::Parse({"Daily", "3", "Golden"}), ConfigParseError);

  // The prefix of the first cell chooses the list and the rest names the type. Pairs start at cell
  // 2, and the empty ones up to cell 9 are skipped, so the pair at cells 10 and 11 is still found
  // and each prize has two entities.
  ConfigRows prizes = {{"Cup_Golden", "1", "Gems", "20", "", "", "", "", "", "", "CoinsUSA", "5"},
                       {"Chest_Pink", "2", "Apple", "1", "", "", "", "", "", "", "Gems", "3"}};
  auto info = TournamentPrizesInfo::Parse(prizes);
  ASSERT_EQ(info.CupsPrizes.size(), 1u);
  EXPECT_EQ(info.CupsPrizes[0]->TournamentCupType, TournamentCupType::Golden);
  EXPECT_EQ(info.CupsPrizes[0]->EntityCapacity.size(), 2u);
  ASSERT_EQ(info.ChestPrizes.size(), 1u);
  EXPECT_EQ(info.ChestPrizes[0]->TournamentChestType, TournamentChestType::Pink);
  EXPECT_EQ(info.ChestPrizes[0]->PrizeCount, 2);
  prizes[0][0] = "Cup_Silver";
  EXPECT_THROW(TournamentPrizesInfo::Parse(prizes), ConfigParseError);
}

TEST(ConfigRecords, SmallTablesWithOptionalCells) {
  // The closing "Apple" has no count, so it adds nothing and one entity remains.
  DailyBonusPrizeInfo prize = DailyBonusPrizeInfo::Parse({"3", "Gems", "5", "Apple"});
  prize.ParseEntity({"3", "Gems", "5", "Apple"});
  ASSERT_EQ(prize.Entities.size(), 1u);

  // The row stops after nine cells. The tenth, the additional objective time, is optional and
  // reads as 0 until it is appended below.
  ConfigRow dda = {"FastFood", "Easy", "10", "-7.5", "5", "Coins", "5", "1", "10"};
  EXPECT_FLOAT_EQ(DDAInfo::Parse(dda).AdditionalObjectiveTime, 0);
  dda.push_back("12");
  EXPECT_FLOAT_EQ(DDAInfo::Parse(dda).AdditionalObjectiveTime, 12);
  EXPECT_FLOAT_EQ(DDAInfo::Parse(dda).TimeBetweenCustomersPercent, -7.5f);

  // Cells 2 to 7 are three pairs of required value and reward: 10 and 5, 50 and 10, then an empty
  // one. Parse accepts the row, and the empty pair is met only when the steps are initialized.
  ConfigRow achievement = {"title", "text", "10", "5", "50", "10", "", "", "FastFood", "HamburgersTask"};
  auto info = AchievementsInfo::Parse(achievement);
  EXPECT_EQ(info.AchievementsTaskType, AchievementsTaskType::HamburgersTask);
  // The row reaches the third pair, whose cells are empty.
  EXPECT_THROW(info.InitializeAchievementsRequiredValueAndRewards(achievement), ConfigParseError);
  achievement[6] = "200";
  achievement[7] = "25";
  info.InitializeAchievementsRequiredValueAndRewards(achievement);
  // Three steps and not five: the two good pairs read before the failure above must not be left in
  // the list.
  ASSERT_EQ(info.StepRequiredValueAndRewards.size(), 3u);
  EXPECT_EQ(info.StepRequiredValueAndRewards[2].RewardsGemsCount, 25);
}

TEST(ConfigRecords, DailyTasksSkipIncompleteRowsAndKeepEveryCategory) {
  // The second row has no required value, so its task is skipped, but its Gems still count as a
  // gift. The last row holds a gift alone. Gifts and tasks are thus read independently of each
  // other.
  ConfigRows rows = {{"t1", "d1", "ServeCustomers", "30", "20", "A"},
                     {"t2", "d2", "WinLevels", "", "20", "A", "", "Gems", "10"},
                     {"t3", "d3", "EarnCoins", "100", "25", "C", "", "CoinsUSA", "300"},
                     {"", "", "", "", "", "", "", "UnlimitedLives", "30"}};
  auto info = DailyAchievementsInfo::Parse(rows);
  ASSERT_EQ(info.GiftsPrizes.size(), 3u);
  EXPECT_EQ(info.GiftsPrizes[2][0]->Id, EntityType::UnlimitedLives);
  // All four categories are present, though only A and C have tasks, so a lookup finds an empty
  // list instead of nothing.
  EXPECT_EQ(info.TasksInfo.size(), 4u);
  EXPECT_EQ(info.TasksInfo[DailyAchievementsTaskCategory::A].size(), 1u);
  EXPECT_EQ(info.TasksInfo[DailyAchievementsTaskCategory::C].size(), 1u);
  EXPECT_TRUE(info.TasksInfo[DailyAchievementsTaskCategory::D].empty());
  // Removing the last row leaves two gifts where three are needed, and the whole table is refused.
  rows.pop_back();
  EXPECT_THROW(DailyAchievementsInfo::Parse(rows), ConfigParseError);
}

TEST(ConfigRecords, AdCellsReadTheirMembersAndRefuseDeepNesting) {
  // A number may be written as text, as "2" is here, or plainly, as 5 is.
  ADSInfo info = ADSInfo::Parse(R"({"Name": "rewarded_lives", "Reward": "2", "DailyLimit": 5})");
  EXPECT_EQ(info.Name, "rewarded_lives");
  EXPECT_EQ(info.Reward, 2);
  EXPECT_EQ(info.DailyLimit, 5);
  // A mistyped member is quoted (written out recursively) in its error.
  std::string deep =
      R"({"Name": "x", "Reward": )" + std::string(200000, '[') + std::string(200000, ']') + "}";
  // The message has to be compared too, hence the try block in place of EXPECT_THROW. The depth
  // limit must act before the value is written out recursively, since 200000 levels could exhaust
  // the stack.
  try {
    ADSInfo::Parse(deep);
    ADD_FAILURE() << "a cell nested 200000 levels deep was read";
  } catch (const ConfigParseError& e) {
    EXPECT_STREQ(e.what(), "an ad placement cell is nested deeper than 256 levels");
  }
}

}  // namespace
}  // namespace game
