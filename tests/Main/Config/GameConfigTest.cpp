// GameConfig: the shipped sample, the table parses that span rows, ranges or
// columns, the queries, and loads of broken parts (all or nothing).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ConfigTestLog.h"
#include "LogLib/Log.h"
#include "Main/Config/ConfigRanges.h"
#include "Main/Config/GameConfig.h"
#include "engine/Core/Paths.h"

namespace game {
namespace {

// Reads the bytes unchanged. A file that cannot be opened gives an empty string rather than an
// error.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Shipped(RemoteConfig part) {
  return ReadFile(std::string(PD_TEST_DATA_DIR) + "/Config/" + std::string(ConfigRanges::AssetName(part)) +
                  ".json");
}

std::vector<std::string> LogTexts() {
  return RecentLogTexts();
}

// Finds a fragment in any recent message, so a loop has to reset the log before each case or an
// older message could match.
bool Logged(const std::string& part) {
  for (const auto& text : LogTexts()) {
    if (text.find(part) != std::string::npos) return true;
  }
  return false;
}

// The log and the data folder are shared by the whole process, so each test starts from an empty
// log and the sample folder and gives the folder back afterwards.
class GameConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::ResetForTests();
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
  }
  void TearDown() override { engine::Paths::Reset(); }

  // Depends on Parts() listing Internal before GeneralData, because GeneralData is refused without
  // it. The ASSERT stops only this helper, not the test that called it.
  void LoadSample() {
    for (RemoteConfig part : ConfigRanges::Parts())
      ASSERT_TRUE(_config.LoadOffline(part)) << engine::EnumName(part);
  }

  GameConfig _config;
};

// ---------------------------------------------------------------- the sample

TEST_F(GameConfigTest, SampleLoadsOfflineCleanly) {
  LoadSample();
  EXPECT_TRUE(_config.IsLoaded());
  EXPECT_TRUE(_config.CheckParameters());
  EXPECT_EQ(LogTexts(), std::vector<std::string>{});  // no warning: every dish, customer and name resolves
  std::set<int32_t> numbers;
  for (const auto& level : _config.Levels()) numbers.insert(level.Number);
  // Each level number takes three rows, one for each sub-level, so the row count is three times
  // the number of distinct level numbers.
  EXPECT_EQ(_config.LevelsCount(), 3 * static_cast<int32_t>(numbers.size()));
  EXPECT_EQ(_config.GetLevel(0).Type, RestaurantType::FastFood);
  for (int64_t value : engine::EnumOf<GameParam>().DistinctValues()) {
    auto param = static_cast<GameParam>(value);
    SCOPED_TRACE(engine::EnumName(param));
    // Text parameters are only required to be non-empty. The others must convert, as GetValue
    // throws both for a missing name and for a text that is no number.
    if (GameConfig::IsTextParameter(param)) {
      EXPECT_FALSE(_config.GetStringValue(param).empty());
    } else {
      EXPECT_NO_THROW(_config.GetValue(param));
    }
  }
}

TEST_F(GameConfigTest, SampleQueriesGiveTheSheetValues) {
  LoadSample();
  EXPECT_FLOAT_EQ(_config.GetValue(GameParam::MaxLives), 5);
  EXPECT_FLOAT_EQ(_config.GetValue(GameParam::WalkingSpeed), 3.5f);
  // Parameters come from two parts, yet one query covers both, so a caller needn't know which
  // sheet holds the name.
  EXPECT_FLOAT_EQ(_config.GetValue(GameParam::NoAdsActivationLevel), 5);  // from the ads sheet
  EXPECT_EQ(_config.GetStringValue(GameParam::PrivacyPolicyURL), "https://pantrydash.example/privacy");
  // Indexes start at 0 and run on across restaurants, so nine rows come before this restaurant's
  // first one.
  EXPECT_EQ(_config.GetFirstLevelForRestaurantType(RestaurantType::HotdogsMeatballs).Index, 9);
  EXPECT_EQ(_config.GetLastLevelForRestaurantType(RestaurantType::FishChicken).Index,
            _config.LevelsCount() - 1);
  const auto& frier = _config.ShopUpgrades().front();
  EXPECT_EQ(frier.ItemType, ItemUpgradeType::FastFoodFrier);
  EXPECT_FLOAT_EQ(frier.Levels[0].Time, 6);
  EXPECT_FLOAT_EQ(frier.Levels[2].Time, 4);
  EXPECT_EQ(_config.WantMoreCoinsInfo().Name, "more_coins");
  EXPECT_EQ(_config.WantMoreDiamondsInfo().Name, "bank_exit_lobby_but");
  EXPECT_EQ(_config.GoalFailedCustomersInfo().Name, "1_customer_ad");
  EXPECT_EQ(_config.GoalFailedSecondsInfo().Name, "10_seconds_ad");
  EXPECT_EQ(_config.LevelWinDoubleCoinsInfo().Name, "double_coins");
  EXPECT_EQ(_config.SecondChanceInfo().Name, "second_chance_ad");
  EXPECT_EQ(_config.InterstitialInfo().Name, "interstitial");
  EXPECT_EQ(_config.WantMoreCoinsInfo().Reward, 100);
  // Collected in a set because only the members matter here, not their order.
  std::set<std::string> noAds;
  for (const auto& pack : _config.NoAds()) noAds.insert(pack->StoreId);
  EXPECT_EQ(noAds, (std::set<std::string>{"no_ads", "no_ads_pack"}));
  ASSERT_EQ(_config.Localizations().size(), 2u);
  EXPECT_EQ(_config.Localizations()[0].Language, "English");
  EXPECT_EQ(_config.Localizations()[1].Language, "German");
  EXPECT_EQ(_config.DailyAchievements().TasksInfo.size(), 4u);
  EXPECT_EQ(_config.PurchaseDeal().size(), 2u);
  EXPECT_FLOAT_EQ(_config.PurchaseDeal()[1]->DurationH, 12.5f);
  EXPECT_TRUE(_config.Bundles().empty());
  EXPECT_EQ(_config.GemsBank().Goals.size(), 2u);
}

TEST_F(GameConfigTest, SampleCarriesWhatTheGameReads) {
  LoadSample();
  const auto& levels = _config.Levels();
  // Every kitchen item a restaurant's levels size their tools from.
  std::set<RestaurantType> withItems;
  for (const auto& item : _config.ShopUpgrades()) {
    withItems.insert(item.RestaurantType);
    for (const auto& level : item.Levels) {
      EXPECT_GE(level.Amount, 1);
      EXPECT_GT(level.Time, 0);
      EXPECT_GT(level.Price, 0);
    }
  }
  // Matches the seven level sheets: no restaurant is left without a kitchen item.
  EXPECT_EQ(withItems.size(), 7u);
  // Keys feed chests; every restaurant after the first opens with a chest.
  std::map<int32_t, int> keysPerChest;
  std::set<int32_t> chests;
  for (const auto& level : levels) {
    EXPECT_FALSE(level.Customers.empty()) << level.Index;
    // For a key reward, Count is not a quantity but the number of the chest the key belongs to; it
    // is compared with ChestNumber below.
    if (!level.Rewards.empty() && level.Rewards[0]->Id == EntityType::Key)
      ++keysPerChest[level.Rewards[0]->Count];
    if (level.ChestNumber != 0) chests.insert(level.ChestNumber);
    // NumberInRestaurant 1 with SubIndex 1 picks the very first row of a restaurant. FastFood is
    // exempt, being the first restaurant.
    if (level.NumberInRestaurant == 1 && level.SubIndex == 1 && level.Type != RestaurantType::FastFood) {
      EXPECT_NE(level.ChestNumber, 0) << engine::EnumName(level.Type);
    }
  }
  // Looking up a chest that no key names inserts 0, which makes the check fail as intended.
  for (int32_t chest : chests) EXPECT_GT(keysPerChest[chest], 0) << chest;
  // Tournament: a prize row for every cup and chest a placing names.
  const auto prizes = _config.TournamentPrizes();
  for (const auto& place : _config.TournamentPrizesPacks()) {
    if (place.CupType != TournamentCupType::None) {
      EXPECT_TRUE(std::any_of(prizes.CupsPrizes.begin(), prizes.CupsPrizes.end(),
                              [&](const auto& p) { return p->TournamentCupType == place.CupType; }));
    }
    if (place.ChestType != TournamentChestType::None) {
      EXPECT_TRUE(std::any_of(prizes.ChestPrizes.begin(), prizes.ChestPrizes.end(),
                              [&](const auto& p) { return p->TournamentChestType == place.ChestType; }));
    }
  }
  // The calendar runs from about a week before the build to most of a year after it.
  engine::DateTime first = engine::DateTime::MaxValue(), last = engine::DateTime::MinValue();
  for (const auto& event : _config.OnlineLiveOps()) {
    EXPECT_NE(event.CategoryType, LiveOpCategoryType::None) << event.Name;
    for (const auto& range : event.Dates) {
      // The two bounds start at opposite extremes, so the first date range replaces both, and a
      // calendar without any dates fails the checks below.
      first = std::min(first, range.Start);
      last = std::max(last, range.End);
    }
  }
  // Compared with the real clock, so the result depends on the day of the run: the shipped
  // calendar must reach more than 300 days past it.
  auto now = engine::DateTime::UtcNow();
  EXPECT_LT(first, now);
  EXPECT_GT(last, now.AddDays(300));
  // Garden-party steps come from the event's prizes.
  const auto& steps = _config.GetGardenPartyInfoByEventName("GardenParty");
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].WinStreakLength, 1);
  EXPECT_EQ(steps[0].Rewards.size(), 1u);
  EXPECT_FLOAT_EQ(steps[1].BoostersTime, 30);
  // The same address twice shows that the steps are kept and returned by reference, not rebuilt
  // for each call. An unknown event gives an empty list instead of an exception.
  EXPECT_EQ(&_config.GetGardenPartyInfoByEventName("GardenParty"), &steps);
  EXPECT_TRUE(_config.GetGardenPartyInfoByEventName("NoSuchEvent").empty());
}

TEST_F(GameConfigTest, ShippedRepliesKeepTheServiceFormat) {
  for (RemoteConfig part : ConfigRanges::Parts()) {
    auto doc = nlohmann::json::parse(Shipped(part));
    const auto& ranges = doc.at("valueRanges");
    // Ranges are matched to their tables by position, so a missing or additional one would shift
    // those after it.
    ASSERT_EQ(ranges.size(), ConfigRanges::Of(part).size());
    for (const auto& range : ranges) {
      // A range without any rows arrives with no "values" member at all. Bundles is the one range
      // allowed to be like that, which agrees with the empty Bundles() of the sample.
      if (!range.contains("values")) {
        EXPECT_EQ(range.at("range"), "Bundles!A2:D21");
        continue;
      }
      const auto& rows = range.at("values");
      ASSERT_FALSE(rows.empty());
      // Trailing empty rows and cells are left out of a reply, so rows differ in length and the
      // parsers must cope with short ones.
      EXPECT_FALSE(rows.back().empty()) << range.at("range");
      for (const auto& row : rows) {
        if (!row.empty()) {
          EXPECT_NE(row.back(), "") << range.at("range");
        }
        // Numbers are delivered as strings too; converting them is the work of the parsers.
        for (const auto& cell : row) EXPECT_TRUE(cell.is_string());
      }
    }
  }
}

// ------------------------------------------------------------ table parses

ExcelRangeRequestData Range(ConfigRows rows) {
  ExcelRangeRequestData range;
  range.values = std::move(rows);
  return range;
}

TEST_F(GameConfigTest, ParameterSheets) {
  std::map<GameParam, std::string> params;
  // Names stand in one row and their values in the same columns of the next. Column 0 gives
  // MaxLives = 5. The lower-case spelling and "9" are no parameter names and are skipped with
  // their values. After the blank row a new pair of rows starts, where column 1 gives ComboTimer =
  // 2.5.
  GameConfig::ParseMainConfig(
      Range({{"MaxLives", "maxlives", "9", ""}, {"5", "7", "8"}, {}, {"", "ComboTimer"}, {"1", "2.5"}}),
      params);
  EXPECT_EQ(params.size(), 2u);
  EXPECT_EQ(params[GameParam::MaxLives], "5");
  EXPECT_EQ(params[GameParam::ComboTimer], "2.5");
  // The map is filled further rather than cleared, and a name that comes up again takes the later
  // value.
  GameConfig::ParseMainConfig(Range({{"MaxLives"}, {"6"}}), params);
  EXPECT_EQ(params[GameParam::MaxLives], "6");
  // The only name stands in the last row, so there is no row beneath to supply a value.
  EXPECT_THROW(GameConfig::ParseMainConfig(Range({{"1"}, {"MaxLives"}}), params), ConfigParseError);
  // The row of values ends after column 0, while MaxLives stands in column 1. A missing value cell
  // is an error, not an empty value.
  EXPECT_THROW(GameConfig::ParseMainConfig(Range({{"x", "MaxLives"}, {"1"}}), params), ConfigParseError);
}

TEST_F(GameConfigTest, Localization) {
  // The first table lists the languages; each row of the second starts with a key followed by one
  // text per language. Language i reads cell i + 1 or, when the row is shorter, its last cell:
  // "hello" has only one text, so German and French both get "Hello".
  auto languages = GameConfig::ParseLocalization(Range({{"English", "German", "French"}}),
                                                 Range({{"ok", "OK", "Gut"}, {"hello", "Hello"}, {"alone"}}));
  ASSERT_EQ(languages.size(), 3u);
  EXPECT_EQ(languages[1].DictionaryInfo[0].Words, "Gut");
  EXPECT_EQ(languages[2].DictionaryInfo[0].Words, "Gut");  // a short row repeats its last cell
  EXPECT_EQ(languages[2].DictionaryInfo[1].Words, "Hello");
  EXPECT_EQ(languages[0].DictionaryInfo[2].Words, "alone");  // a key alone is its own text
}

TEST_F(GameConfigTest, TutorialColumnsFollowTheFirstRow) {
  auto tutorials = GameConfig::ParseTutorial(Range({{"a", "b", "c", "d", "e"},
                                                    {"OpenLobby", "", "OpenLobby", "", "", "extra"},
                                                    {"", "", "", "", "", "x"},
                                                    {"HideDialog"}}));
  // The first row has five cells and so fixes five tutorials; the texts in the sixth column are
  // ignored.
  ASSERT_EQ(tutorials.size(), 5u);
  EXPECT_EQ(tutorials[0].Trigger, TriggerType::OpenLobby);
  // Reading down column 0, OpenLobby is the trigger, the blank cell is skipped and HideDialog is
  // the single action.
  EXPECT_EQ(tutorials[0].Actions.size(), 1u);
  EXPECT_TRUE(tutorials[1].Actions.empty());
  auto hints = GameConfig::ParseTutorialHint(Range({{"h0", "h1"}, {"CookingTable", "EmptyTable"}, {""}}));
  // A hint's index is its column, counted from 0.
  EXPECT_EQ(hints[1].Index, 1);
  EXPECT_EQ(hints[1].Trigger, TriggerHintType::EmptyTable);
}

LiveOpsInfo Event(const std::string& name) {
  LiveOpsInfo info;
  info.Name = name;
  // A value that no rule below uses, so it shows whether a category's unlock level has replaced
  // it.
  info.UnlockLevel = 99;
  return info;
}

TEST_F(GameConfigTest, CalendarMergesConsecutiveDays) {
  // The calendar column selects the category: the first column after the date is CategoryA, the
  // second CategoryB. Their unlock levels are 4 and 6.
  std::map<LiveOpCategoryType, LiveOpsCategoryInfo> rules = {
      {LiveOpCategoryType::CategoryA, {LiveOpCategoryType::CategoryA, 4, 1}},
      {LiveOpCategoryType::CategoryB, {LiveOpCategoryType::CategoryB, 6, 2}}};
  // Rush fills the second event column for three days running and Bank moves from the first column
  // to the second. May 5 has no event, and Ghost is not among the known events, so it adds nothing
  // to the result.
  auto events = GameConfig::ParseCalendarLiveOps(Range({{"5/1/2024", "", "Rush"},
                                                        {"5/2/2024", "", "Rush"},
                                                        {"5/3/2024", "Bank", "Rush"},
                                                        {"5/4/2024", "", "Bank"},
                                                        {"5/5/2024"},
                                                        {"5/6/2024", "Ghost"}}),
                                                 {Event("Rush"), Event("Bank"), Event("Idle")}, rules);
  ASSERT_EQ(events.size(), 3u);
  const auto& rush = events[0];
  ASSERT_EQ(rush.Dates.size(), 1u);
  EXPECT_EQ(rush.Dates[0].Start, engine::DateTime(2024, 5, 1, 10, 0, 0));
  // An event day lasts from 10:00 until 10:00 on the next. For the last day, May 3, midnight plus
  // 34 hours is May 4 at 10:00.
  EXPECT_EQ(rush.Dates[0].End, engine::DateTime(2024, 5, 3).AddHours(34));
  EXPECT_EQ(rush.CategoryType, LiveOpCategoryType::CategoryB);
  EXPECT_EQ(rush.UnlockLevel, 6);
  const auto& bank = events[1];  // two columns on consecutive days: two ranges, the last column's category
  ASSERT_EQ(bank.Dates.size(), 2u);
  EXPECT_EQ(bank.CategoryType, LiveOpCategoryType::CategoryB);
  // Idle never occurs in the calendar, so it gets no dates and keeps its own unlock level instead
  // of a category's.
  EXPECT_TRUE(events[2].Dates.empty());
  EXPECT_EQ(events[2].UnlockLevel, 99);
  // A category without a rule and a cell that is no date are errors.
  EXPECT_THROW(
      GameConfig::ParseCalendarLiveOps(Range({{"5/1/2024", "", "", "Rush"}}), {Event("Rush")}, rules),
      ConfigParseError);
  EXPECT_THROW(GameConfig::ParseCalendarLiveOps(Range({{"May 1st", "Rush"}}), {Event("Rush")}, rules),
               ConfigParseError);
}

// A GeneralData reply from the shipped one with its level sheets replaced.
std::string WithLevelSheets(const std::vector<ConfigRows>& sheets) {
  auto doc = nlohmann::json::parse(Shipped(RemoteConfig::GeneralData));
  for (size_t i = 0; i < 7; ++i) {
    // The seven level sheets are ranges 31 to 37, one for each restaurant, so sheets[0] becomes
    // the first restaurant's levels.
    auto& range = doc["valueRanges"][31 + i];
    // Sheets not given are emptied, not left alone; otherwise the shipped levels would be counted
    // along with the test's own.
    if (i < sheets.size()) {
      range["values"] = sheets[i];
    } else {
      range["values"] = nlohmann::json::array();
    }
  }
  return doc.dump();
}

// The basic row has 15 cells and ends before the chest columns. With a chest, four more are
// appended, which puts the chest number in cell 17. The short form also proves that the chest
// columns may be absent.
ConfigRow Level(const std::string& chest = "") {
  ConfigRow row = {"x",      "Customers", "6",    "Coins", "100", "None", "20", "30",
                   "Normal", "2",         "None", "",      "8",   "1",    "1"};
  if (!chest.empty()) row.insert(row.end(), {"", "", chest, "10"});
  return row;
}

TEST_F(GameConfigTest, LevelGroupingWithChests) {
  // GeneralData can't load without the customer tables of Internal.
  ASSERT_TRUE(_config.LoadOffline(RemoteConfig::Internal));
  ASSERT_TRUE(_config.LoadOnline(RemoteConfig::GeneralData,
                                 WithLevelSheets({{Level(), Level(), Level(), Level("1"), Level(), Level()},
                                                  {Level("2"), Level(), Level()}})));
  const auto& levels = _config.Levels();
  ASSERT_EQ(levels.size(), 9u);
  // Three rows share a group, and the count starts again at 1 with the second restaurant in row 6.
  const int32_t levelGroups[] = {1, 1, 1, 2, 2, 2, 1, 1, 1};
  // The chest number stays on the row that names it; the other rows of the same level hold 0.
  const int32_t chestGroups[] = {0, 0, 0, 1, 0, 0, 2, 0, 0};
  for (size_t i = 0; i < levels.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(levels[i].LevelGroup, levelGroups[i]);
    EXPECT_EQ(levels[i].ChestGroup, chestGroups[i]);
  }
  EXPECT_EQ(levels[6].Type, RestaurantType::HotdogsMeatballs);
  EXPECT_EQ(levels[6].Index, 6);
  // Six rows of the first restaurant make two levels, so row 6 opens level 3 overall, which is
  // level 1 within its own restaurant.
  EXPECT_EQ(levels[6].Number, 3);
  EXPECT_EQ(levels[6].NumberInRestaurant, 1);
  EXPECT_EQ(levels[6].SubIndex, 1);
  // A second load replaces the list.
  ASSERT_TRUE(_config.LoadOnline(RemoteConfig::GeneralData, WithLevelSheets({{Level(), Level(), Level()}})));
  EXPECT_EQ(_config.LevelsCount(), 3);
}

TEST_F(GameConfigTest, ParameterQueries) {
  EXPECT_THROW(_config.GetValue(GameParam::MaxLives), GameParamNotFoundError);
  EXPECT_THROW(_config.GetStringValue(GameParam::MaxLives), GameParamNotFoundError);
  // Swaps only the parameter sheet of the shipped ads reply. The remaining ranges must stay
  // intact, because a part loads completely or not at all.
  auto withMain = [](ConfigRows main) {
    auto doc = nlohmann::json::parse(Shipped(RemoteConfig::Ads));
    doc["valueRanges"][0]["values"] = main;
    return doc.dump();
  };
  ASSERT_TRUE(_config.LoadOnline(RemoteConfig::Ads,
                                 withMain({{"MaxLives", "ComboTimer", "GemToCoins"}, {"2.5", "", "1,000"}})));
  // Values are kept as text and converted on request: "1,000" reads as 1000, while the empty
  // ComboTimer cell loads without complaint and throws only when asked for. That exception differs
  // from the one for a name that is absent.
  EXPECT_FLOAT_EQ(_config.GetValue(GameParam::MaxLives), 2.5f);
  EXPECT_FLOAT_EQ(_config.GetValue(GameParam::GemToCoins), 1000);
  EXPECT_THROW(_config.GetValue(GameParam::ComboTimer), std::invalid_argument);
  // The check goes on after its first finding, so one call reports both the unreadable parameter
  // and the missing one.
  EXPECT_FALSE(_config.CheckParameters());
  EXPECT_TRUE(Logged("The parameter ComboTimer is not a number"));
  EXPECT_TRUE(Logged("The parameter WalkingSpeed is missing"));

  engine::Vector2 v;
  // Quotes and braces around the pair are ignored.
  EXPECT_TRUE(GameConfig::TryParseVector2("\"{0.5 -1}\"", v));
  EXPECT_FLOAT_EQ(v.x, 0.5f);
  EXPECT_FLOAT_EQ(v.y, -1);
  // The second space produces an empty piece where y is expected, so y becomes 0 while x keeps its
  // 2. The vector is written even when the result is false, so a caller must look at the result
  // before using it.
  EXPECT_FALSE(GameConfig::TryParseVector2("2  3", v));
  EXPECT_FLOAT_EQ(v.x, 2);
  EXPECT_FLOAT_EQ(v.y, 0);
  EXPECT_FALSE(GameConfig::TryParseVector2("left 3", v));
  EXPECT_FLOAT_EQ(v.x, 0);
  EXPECT_FALSE(GameConfig::TryParseVector2("4", v));
  EXPECT_FLOAT_EQ(v.x, 4);
}

TEST_F(GameConfigTest, LevelQueriesOnAnEmptyConfiguration) {
  EXPECT_THROW(_config.GetLevel(0), std::out_of_range);
  LevelInfo none = _config.GetFirstLevelForRestaurantType(RestaurantType::Seafood);
  // When no level matches, a default LevelInfo comes back. Its Index 0 is also that of the real
  // first level, so only Type None tells the two apart.
  EXPECT_EQ(none.Index, 0);
  EXPECT_EQ(none.Type, RestaurantType::None);
  EXPECT_TRUE(_config.ShopUpgrades().empty());
  LoadSample();
  // The count is one past the last valid index.
  EXPECT_THROW(_config.GetLevel(_config.LevelsCount()), std::out_of_range);
}

TEST_F(GameConfigTest, MapReadPackCells) {
  auto doc = nlohmann::json::parse(Shipped(RemoteConfig::Ads));
  // The cell holds a JSON list as text, so it is parsed once more after the document itself.
  auto packs = nlohmann::json::parse(doc["valueRanges"][2]["values"][0][0].get<std::string>());
  // The packs are moved to the third cell, behind an empty list and an empty cell. Both must be
  // passed over without ending the search or adding a pack.
  doc["valueRanges"][2]["values"] = ConfigRows{{"[]", "", packs.dump()}};
  ASSERT_TRUE(_config.LoadOnline(RemoteConfig::Ads, doc.dump()));
  ASSERT_EQ(_config.NoAds().size(), 2u);
  EXPECT_EQ(_config.NoAds()[0]->StoreId, "no_ads");
  EXPECT_EQ(_config.NoAds()[1]->StoreId, "no_ads_pack");
}

// ---------------------------------------------------------- loading rules

TEST_F(GameConfigTest, LoadOnlineReportsThroughItsResult) {
  // Empty text is turned away before parsing and leaves IsLoaded false. The malformed reply below
  // also fails, yet IsLoaded becomes true, so it says nothing about the success of a load; the
  // returned value does.
  EXPECT_FALSE(_config.LoadOnline(RemoteConfig::Ads, ""));
  EXPECT_FALSE(_config.IsLoaded());
  EXPECT_TRUE(Logged("Can`t load config"));
  EXPECT_FALSE(_config.LoadOnline(RemoteConfig::Ads, "{\"valueRanges\": 5}"));
  EXPECT_TRUE(_config.IsLoaded());
  EXPECT_EQ(RecentLogs().back().Channel.Name(), "Parse");
  // GeneralData needs the customer tables of Internal.
  EXPECT_FALSE(_config.LoadOnline(RemoteConfig::GeneralData, Shipped(RemoteConfig::GeneralData)));
  EXPECT_TRUE(Logged("Internal part, which is not loaded"));
}

struct TempFolder {
  TempFolder() {
    // The object's address and the test's name keep folders of different tests apart.
    path = std::filesystem::temp_directory_path() /
           ("pd_config_" + std::to_string(reinterpret_cast<uintptr_t>(this)) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(path / "Config");
  }
  ~TempFolder() {
    // With an error code remove_all reports trouble without throwing, which matters in a
    // destructor.
    std::error_code error;
    std::filesystem::remove_all(path, error);
  }
  // Opening the stream truncates the file, so a second Write of a part replaces the first. Tests
  // use this to break one part of a complete set.
  void Write(RemoteConfig part, const std::string& text) const {
    std::ofstream(path / "Config" / (std::string(ConfigRanges::AssetName(part)) + ".json"), std::ios::binary)
        << text;
  }
  std::filesystem::path path;
};

TEST_F(GameConfigTest, LoadOfflineNeedsEveryShippedAsset) {
  TempFolder folder;
  folder.Write(RemoteConfig::Internal, Shipped(RemoteConfig::Internal));
  engine::Paths::SetDataFolder(folder.path.string());
  // An absent asset counts as nothing to load and succeeds, in contrast to an asset that exists
  // but is empty.
  EXPECT_TRUE(_config.LoadOffline(RemoteConfig::DDA));  // no "dda" asset: nothing to parse
  EXPECT_TRUE(_config.DynamicDifficultyAdjustment().empty());
  folder.Write(RemoteConfig::Ads, "");
  // Internal itself is intact here. The empty Ads asset alone makes the load fail, so an offline
  // load looks at the other shipped assets as well as the requested one.
  EXPECT_FALSE(_config.LoadOffline(RemoteConfig::Internal));
  EXPECT_FALSE(_config.IsLoaded());
  EXPECT_TRUE(Logged("Can`t load config"));
}

// Each case breaks one thing of a part and must leave the loaded configuration
// exactly as it was. The early tables of the broken part are changed as well,
// so a half-applied load shows.
struct BrokenCase {
  const char* name;
  RemoteConfig part;
  // Returns the text to load instead of merely editing the document, so a case can also supply
  // text that is no JSON at all.
  std::function<std::string(nlohmann::json&)> breakIt;
  const char* logged;
};

TEST_F(GameConfigTest, BrokenPartsLeaveThePreviousConfiguration) {
  // Wraps a fault with two harmless edits to earlier tables. If a load applied tables one by one,
  // 7 lives or a shop time of 9 would remain after the fault is met.
  auto general = [](std::function<void(nlohmann::json&)> f) {
    return [f](nlohmann::json& doc) {
      doc["valueRanges"][0]["values"][3][1] = "7";  // MaxLives 5 -> 7, parsed before the fault
      doc["valueRanges"][1]["values"][1][3] = "9";  // an early shop time
      f(doc);
      return doc.dump();
    };
  };
  // The messages name the place as seen in the sheet. For the truncated row, a range starting at
  // B2 puts row index 2 on sheet row 4, and erasing from position 10 leaves cells 0 to 9, so cell
  // 10 is the first one missing.
  const BrokenCase cases[] = {
      {"empty text", RemoteConfig::GeneralData, [](nlohmann::json&) { return std::string(); },
       "Can`t load config"},
      {"not JSON", RemoteConfig::GeneralData, [](nlohmann::json& d) { return d.dump().substr(0, 500); },
       "not valid JSON"},
      {"missing range", RemoteConfig::GeneralData,
       general([](nlohmann::json& d) { d["valueRanges"].erase(d["valueRanges"].size() - 1); }),
       "range 37 \"FishChicken!B2:Z500\": the range is missing"},
      {"truncated row", RemoteConfig::GeneralData, general([](nlohmann::json& d) {
         auto& row = d["valueRanges"][33]["values"][2];
         row.erase(row.begin() + 10, row.end());
       }),
       "Seafood!B2:Z500\": sheet row 4: cell 10 is missing"},
      {"wrong name in a strict cell", RemoteConfig::GeneralData,
       general([](nlohmann::json& d) { d["valueRanges"][31]["values"][0][1] = "Customer"; }),
       "\"Customer\" is not a member of DurationObjectiveType"},
      {"garbled number", RemoteConfig::GeneralData,
       general([](nlohmann::json& d) { d["valueRanges"][31]["values"][1][9] = "2.5.0"; }),
       "\"2.5.0\" is not a number"},
      {"garbled ad cell", RemoteConfig::Ads,
       [](nlohmann::json& d) {
         d["valueRanges"][0]["values"][1][0] = "99";
         d["valueRanges"][12]["values"][0][0] = "{\"Name\": \"second_chance_ad\", \"Reward\": [1]}";
         return d.dump();
       },
       "the ad member \"Reward\" is not an integer"},
      {"missing customer table", RemoteConfig::Internal,
       [](nlohmann::json& d) {
         d["valueRanges"][0]["values"][0][1] = "Renamed";
         d["valueRanges"].erase(9);
         return d.dump();
       },
       "Internal range 9"},
  };
  LoadSample();
  // A copy, since a reference into the configuration would follow any change and compare equal to
  // itself.
  const LevelInfo firstLevel = _config.GetLevel(0);
  const int32_t levels = _config.LevelsCount();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Log::ResetForTests();
    // The document is parsed anew for each case so that faults don't add up, while _config is
    // deliberately kept: after every failure it must still hold the sample.
    auto doc = nlohmann::json::parse(Shipped(c.part));
    std::string text = c.breakIt(doc);
    EXPECT_FALSE(_config.LoadOnline(c.part, text));
    EXPECT_TRUE(Logged(c.logged)) << (LogTexts().empty() ? "" : LogTexts().back());
    // The old values betray a partial load: 5 and not 7 for the lives, 5 and not 99 for the ads
    // level, 6 and not 9 for the shop time, FF_Chicken and not Renamed for the dish.
    EXPECT_FLOAT_EQ(_config.GetValue(GameParam::MaxLives), 5);
    EXPECT_FLOAT_EQ(_config.GetValue(GameParam::NoAdsActivationLevel), 5);
    EXPECT_FLOAT_EQ(_config.ShopUpgrades()[0].Levels[0].Time, 6);
    EXPECT_EQ(_config.LevelsCount(), levels);
    EXPECT_EQ(_config.GetLevel(0).Customers.size(), firstLevel.Customers.size());
    EXPECT_EQ(_config.Dishes()[0].Name, "FF_Chicken");
    EXPECT_EQ(_config.SecondChanceInfo().Reward, 1);
  }
}

TEST_F(GameConfigTest, OfflineParameterCheckWaitsForEveryPart) {
  TempFolder folder;
  // Writes a complete set first; the GeneralData asset is then replaced by one that parses but
  // lacks a parameter.
  for (RemoteConfig part : ConfigRanges::Parts()) folder.Write(part, Shipped(part));
  auto doc = nlohmann::json::parse(Shipped(RemoteConfig::GeneralData));
  doc["valueRanges"][0]["values"][2][1] = "MaxLivesX";  // MaxLives is no longer named
  folder.Write(RemoteConfig::GeneralData, doc.dump());
  engine::Paths::SetDataFolder(folder.path.string());
  // The order of the switch to offline play.
  ASSERT_TRUE(_config.LoadOffline(RemoteConfig::Internal));
  ASSERT_TRUE(_config.LoadOffline(RemoteConfig::GeneralData));
  // Three of the four parts are in, so a parameter not found yet might still belong to a part to
  // come.
  EXPECT_TRUE(_config.LoadOffline(RemoteConfig::Ads)) << "the check waits for the last part";
  EXPECT_EQ(_config.NoAds().size(), 2u) << "the ads tables are in";
  EXPECT_FALSE(Logged("is missing"));
  // The load that completes the set runs the check; its tables stay in.
  EXPECT_FALSE(_config.LoadOffline(RemoteConfig::DDA));
  EXPECT_FALSE(_config.DynamicDifficultyAdjustment().empty());
  EXPECT_TRUE(Logged("The parameter MaxLives is missing from the GeneralData part (range \"Main!A1:Z55\")"))
      << (LogTexts().empty() ? "" : LogTexts().front());
  EXPECT_TRUE(Logged("The shipped configuration failed its parameter check"));
  EXPECT_EQ(LogTexts().size(), 2u) << "one line for the parameter, one for the load";
  EXPECT_TRUE(_config.HasValue(GameParam::WalkingSpeed));
  EXPECT_FALSE(_config.Levels().empty());
  EXPECT_FALSE(_config.CheckParameters());
  // Online loads leave the check to the download, which runs CheckParameters itself.
  EXPECT_TRUE(_config.LoadOnline(RemoteConfig::GeneralData, doc.dump()));
  // The same faulty text loads online without complaint, and the fault appears only when the check
  // is called.
  EXPECT_FALSE(_config.CheckParameters());
  // A parameter sheet loaded again into a complete configuration is checked again.
  engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
  Log::ResetForTests();
  // The other three parts are still loaded, so this load runs the check again, now with the intact
  // sheet, and passes.
  EXPECT_TRUE(_config.LoadOffline(RemoteConfig::GeneralData));
  EXPECT_TRUE(_config.CheckParameters());
  EXPECT_TRUE(_config.LoadOffline(RemoteConfig::Internal));
  EXPECT_EQ(LogTexts(), std::vector<std::string>{});
  // A missing ads parameter names the ads part.
  auto ads = nlohmann::json::parse(Shipped(RemoteConfig::Ads));
  ads["valueRanges"][0]["values"][0][0] = "NoAdsActivationLevelX";
  folder.Write(RemoteConfig::Ads, ads.dump());
  folder.Write(RemoteConfig::GeneralData, Shipped(RemoteConfig::GeneralData));
  engine::Paths::SetDataFolder(folder.path.string());
  // _config already holds all four parts, so it would run the check on every parameter sheet. An
  // empty one again waits for the fourth part.
  GameConfig fresh;
  for (RemoteConfig part : {RemoteConfig::Internal, RemoteConfig::GeneralData, RemoteConfig::Ads})
    EXPECT_TRUE(fresh.LoadOffline(part)) << engine::EnumName(part);
  EXPECT_FALSE(fresh.LoadOffline(RemoteConfig::DDA));
  EXPECT_TRUE(
      Logged("The parameter NoAdsActivationLevel is missing from the Ads part (range \"MainAds!A1:Z55\")"));
}

TEST_F(GameConfigTest, NumberParametersMustBeFiniteAndFitAnInt) {
  struct Case {
    const char* text;
    const char* logged;  // empty: accepted
  };
  // The limits follow the spacing of floats. Just below 2^31 they lie 128 apart, so 2147483520 is
  // the last one accepted and 2147483648 is already too large. Beyond -2^31 the spacing is 256,
  // which makes -2147483904 the first one refused.
  const Case cases[] = {
      {"5", ""},
      {"-3.5", ""},
      {"1,000", ""},
      {"1e3", ""},
      {"2147483520", ""},   // the largest float below 2^31
      {"-2147483648", ""},  // int32's lowest
      {"NaN", "is not a finite number: \"NaN\" (Ads part)"},
      {"Infinity", "is not a finite number"},
      {"-Infinity", "is not a finite number"},
      {"1e999", "is not a finite number: \"1e999\""},
      {"2147483648000", "is outside the 32-bit integer range: \"2147483648000\" (Ads part)"},
      {"2147483648", "is outside the 32-bit integer range"},
      {"-2147483904", "is outside the 32-bit integer range"},  // the float below int32's lowest
      {"1e10", "is outside the 32-bit integer range"},
      {"five", "is not a number: \"five\" (Ads part)"},
  };
  LoadSample();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Log::ResetForTests();
    auto ads = nlohmann::json::parse(Shipped(RemoteConfig::Ads));
    // Adds a row of names and a row of values to the ads parameter sheet. GeneralData defines
    // MaxLives too, but the ads value is the one checked, as "(Ads part)" in the messages shows.
    ads["valueRanges"][0]["values"].push_back({"MaxLives"});
    ads["valueRanges"][0]["values"].push_back({c.text});
    // Even an unusable number loads, because the text is stored as it stands and judged only by
    // CheckParameters.
    ASSERT_TRUE(_config.LoadOnline(RemoteConfig::Ads, ads.dump()));
    const bool accepted = std::string(c.logged).empty();
    EXPECT_EQ(_config.CheckParameters(), accepted);
    if (accepted) {
      EXPECT_EQ(LogTexts(), std::vector<std::string>{});
    } else {
      EXPECT_TRUE(Logged(std::string("The parameter MaxLives ") + c.logged))
          << (LogTexts().empty() ? "" : LogTexts().front());
    }
  }
  // A text parameter may hold any text.
  auto ads = nlohmann::json::parse(Shipped(RemoteConfig::Ads));
  // EmailToFeedback is a text parameter, so "NaN" passes here although the same text is refused
  // for MaxLives above.
  ads["valueRanges"][0]["values"].push_back({"MaxLives", "EmailToFeedback"});
  ads["valueRanges"][0]["values"].push_back({"5", "NaN"});
  ASSERT_TRUE(_config.LoadOnline(RemoteConfig::Ads, ads.dump()));
  EXPECT_TRUE(_config.CheckParameters());
}

TEST_F(GameConfigTest, MissingOrEmptyConfigFolderIsNamed) {
  TempFolder folder;
  engine::Paths::SetDataFolder(folder.path.string());
  const std::string config = engine::Paths::Combine(folder.path.string(), "Config");
  // The Config folder exists but is empty. The load succeeds, so the log line is the only sign
  // that nothing was read.
  EXPECT_TRUE(_config.LoadOffline(RemoteConfig::GeneralData)) << "nothing to load is no failure";
  EXPECT_TRUE(
      Logged("The shipped configuration folder " + config + " holds no part: no GeneralData part loaded"))
      << (LogTexts().empty() ? "" : LogTexts().front());
  // With the folder itself gone the message changes from "holds no part" to "is missing", which
  // keeps the two situations apart.
  std::filesystem::remove_all(config);
  Log::ResetForTests();
  EXPECT_TRUE(_config.LoadOffline(RemoteConfig::Internal));
  EXPECT_TRUE(Logged("The shipped configuration folder " + config + " is missing: no Internal part loaded"));
  // A successful return doesn't mean that the part is present; IsPartLoaded answers that.
  EXPECT_FALSE(_config.IsPartLoaded(RemoteConfig::Internal));
  EXPECT_FALSE(_config.IsLoaded());
}

}  // namespace
}  // namespace game
