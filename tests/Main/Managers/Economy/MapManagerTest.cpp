// The map progress on the shipped level list: moving on after wins and
// chest clicks, going on to the Town map with the coins carried over once,
// the highlighted level, the chests and keys, and the coins of the map.
//
// The shipped list: main levels of three rows; FastFood keys on rows 1 and 4
// fill chest 1 (row 6), its keys on rows 7 and 8 fill chest 2 (row 9, the
// first HotdogsMeatballs level); the Juices keys fill chest 5 on row 27, the
// first level of the Town map.
#include "Main/Managers/MapManager/MapManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "EconomyFixture.h"
#include "Main/Core/IObserver.h"
#include "engine/Runtime/Time.h"

namespace {

using economytest::EconomyFixture;
using game::DataType;
using game::Entity;
using game::EntityType;
using game::MapType;
using game::RestaurantType;

std::string SetText(const std::set<int>& rows) {
  std::string text = "[";
  for (int row : rows) text += (text.size() > 1 ? "," : "") + std::to_string(row);
  return text + "]";
}

class CountingObserver : public game::IObserver {
 public:
  void OnObjectChanged(game::Observable*) override { ++count; }
  int count = 0;
};

class MapTest : public EconomyFixture {
 protected:
  void SetUp() override {
    EconomyFixture::SetUp();
    useMapManager = true;
  }
  void TearDown() override {
    engine::Time::SetTimeScale(1);
    EconomyFixture::TearDown();
  }

  // A start over a profile at that level index with those rows won; the log
  // so far is dropped.
  void StartAt(int levelIndex, const std::set<int>& completed) {
    Stop();
    {
      std::lock_guard lock(_mutex);
      _lines.clear();
    }
    openedChests.clear();
    WriteSlots(
        {{DataType::Level, std::to_string(levelIndex)}, {DataType::CompletedSublevels, SetText(completed)}});
    StartGame();
    map->OPEN_CHEST.Add(game::Callback<int, int, bool>([this](int restaurant, int group, bool isLast) {
      openedChests.emplace_back(restaurant, group, isLast);
    }));
  }
  const game::LevelInfo& Row(int index) const { return _config->Levels().at(static_cast<size_t>(index)); }
  int CountLogged(const std::string& part) const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [&](const auto& line) {
      return line.find(part) != std::string::npos;
    }));
  }
  static game::MapManager::EntityList Coins(EntityType type, int count) {
    return {std::make_shared<Entity>(type, count)};
  }

  std::vector<std::tuple<int, int, bool>> openedChests;
};

// Wins and clicks: whether the level index moves on by one main level.
TEST_F(MapTest, ProgressMovesOnByTheRulesOfTheChestAhead) {
  struct Case {
    const char* name;
    int levelIndex;
    std::set<int> completed;
    bool isClickOnChest;
    bool moved;
    int indexAfter;
  };
  const std::vector<Case> cases = {
      {"no chest ahead: the win moves on", 0, {0}, false, true, 3},
      {"sub-level 1 not won: nothing moves", 0, {1, 2}, false, false, 0},
      {"chest ahead not full: the win stays", 3, {0, 3}, false, false, 3},
      {"chest ahead not full: the click stays", 3, {0, 3}, true, false, 3},
      {"chest ahead full: the win stays", 3, {0, 1, 3, 4}, false, false, 3},
      {"chest ahead full: the click moves on", 3, {0, 1, 3, 4}, true, true, 6},
      {"the last main level stays", 42, {42}, false, false, 42},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartAt(c.levelIndex, c.completed);
    EXPECT_EQ(map->TryToMoveOnNextLevel({}, c.isClickOnChest), c.moved);
    EXPECT_EQ(user->GetLevelIndex(), c.indexAfter);
    EXPECT_EQ(Logged("[Map]</b>: NextLevel " + std::to_string(c.levelIndex)), c.moved);
    EXPECT_EQ(map->CurrentMap(), c.levelIndex < 27 ? MapType::USA : MapType::Town);
    Stop();
  }
}

// Entering the lobby: rows won past the next main level are forgotten first
// (not while the game runs accelerated), then the progress moves on.
TEST_F(MapTest, EnteringTheLobbyForgetsRowsPastTheNextMainLevelUnlessAccelerated) {
  StartAt(3, {0, 1, 3, 6, 9});
  engine::Time::SetTimeScale(2);
  EXPECT_FALSE(user->RemoveNewestSublevels(user->GetLevelIndex()));
  EXPECT_FALSE(Logged("Remove outrange sublevels"));
  engine::Time::SetTimeScale(1);
  EXPECT_TRUE(user->RemoveNewestSublevels(user->GetLevelIndex()));
  EXPECT_EQ(CountLogged("[Map]</b>: Remove outrange sublevels 2"), 1) << AllLogs();
  EXPECT_EQ(user->CompletedSubLevels(), (std::set<int>{0, 1, 3}));
  EXPECT_FALSE(map->TryToMoveOnNextLevel({}, false)) << "chest 1 still waits for the key of row 4";
}

TEST_F(MapTest, AFullChestOntoTheNextMapCarriesTheCoinsOverOncePerMap) {
  // Level 9 (row 24) is won and the Juices keys of chest 5 are all collected.
  StartAt(24, {22, 23, 24, 25, 26});
  EXPECT_EQ(map->LastOpenedMap(), MapType::Town) << "a full chest opens its map before it is clicked";
  EXPECT_EQ(store->GetCoins(EntityType::CoinsUSA), 200);
  EXPECT_FALSE(store->HasEntity(EntityType::CoinsFrance));

  EXPECT_FALSE(map->TryToMoveOnNextLevel(Coins(EntityType::CoinsUSA, 50), false));
  EXPECT_EQ(CountLogged("[Map]</b>: NextMap Town"), 1) << AllLogs();
  EXPECT_EQ(user->GetLevelIndex(), 24) << "the chest is clicked on the new map";
  EXPECT_EQ(map->CurrentMap(), MapType::Town);
  EXPECT_EQ(store->GetCoins(EntityType::CoinsFrance), 250);
  EXPECT_EQ(store->GetCoins(EntityType::CoinsUSA), 200) << "the previous map keeps its balance";
  EXPECT_EQ(store->CurrencyModel().CoinsType, EntityType::CoinsFrance);
  EXPECT_EQ(store->CurrencyModel().Coins, 250);

  EXPECT_FALSE(map->TryToMoveOnNextLevel(Coins(EntityType::CoinsUSA, 50), false));
  EXPECT_EQ(CountLogged("[Map]</b>: Already going to NextMap Town"), 1);
  EXPECT_EQ(store->GetCoins(EntityType::CoinsFrance), 250);

  // Spent to nothing, and the game restarted: the carry-over is not given again.
  ASSERT_TRUE(store->SpendCoins(EntityType::CoinsFrance, 250));
  Stop();
  StartGame();
  EXPECT_EQ(map->CurrentMap(), MapType::Town);
  EXPECT_FALSE(map->TryToMoveOnNextLevel(Coins(EntityType::CoinsUSA, 50), false));
  EXPECT_EQ(store->GetCoins(EntityType::CoinsFrance), 0);
  EXPECT_EQ(CountLogged("[Map]</b>: NextMap Town"), 1);
  EXPECT_EQ(CountLogged("[Map]</b>: Already going to NextMap Town"), 2);

  // The click on the chest on the Town map moves on to its first level.
  StartAt(24, {22, 23, 24, 25, 26});
  EXPECT_TRUE(map->TryToOpenChest(Row(27)));
  EXPECT_EQ(user->GetLevelIndex(), 27);
}

TEST_F(MapTest, TheHighlightedLevelIsTheCurrentOneOrTheFirstWithAMissingKey) {
  struct Case {
    const char* name;
    int levelIndex;
    std::set<int> completed;
    int purple;
    bool isFinishGroup;
  };
  const std::vector<Case> cases = {
      {"the current level is not won", 3, {0, 1}, 3, false},
      {"no chest at the next main level", 0, {0}, 0, false},
      {"the chest ahead has all its keys", 3, {0, 1, 3, 4}, -1, true},
      {"the key of row 1 is missing", 3, {0, 3, 4}, 0, true},
      {"the key of row 4 is missing", 3, {0, 1, 3}, 3, true},
      {"the last main level is won", 42, {42}, -1, true},
      {"the last main level is not won", 42, {}, 42, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartAt(c.levelIndex, c.completed);
    bool isFinishGroup = !c.isFinishGroup;
    EXPECT_EQ(map->FindCurrentPurpleMapIndex(isFinishGroup), c.purple);
    EXPECT_EQ(isFinishGroup, c.isFinishGroup);
    Stop();
  }
}

TEST_F(MapTest, TheSubLevelToPlayAndTheRewardMarks) {
  const std::vector<std::pair<std::set<int>, int>> cases = {{{0}, 1}, {{1, 2}, 0}, {{0, 1, 2}, 3}, {{}, 0}};
  for (const auto& [completed, subIndex] : cases) {
    SCOPED_TRACE(SetText(completed));
    StartAt(0, completed);
    EXPECT_EQ(map->GetUncompleteSubLevelIndex(1), subIndex);
    Stop();
  }
  StartAt(3, {0, 1, 3});
  EXPECT_FALSE(map->IsRewarded(1, 0, false)) << "the key of row 1 is collected";
  EXPECT_TRUE(map->IsRewarded(2, 3, false)) << "the key of row 4 waits";
  EXPECT_FALSE(map->IsRewarded(2, 3, true));
  EXPECT_TRUE(map->IsRewarded(3, 6, false)) << "the keys of rows 7 and 8 wait";
}

TEST_F(MapTest, AChestClickOpensTheChestOnlyWhenTheProgressMovesPastIt) {
  // Chest 1 full, row 3 won: the first of the two chests of the FastFood keys.
  StartAt(3, {0, 1, 3, 4});
  EXPECT_TRUE(map->TryToOpenChest(Row(6)));
  EXPECT_EQ(user->GetLevelIndex(), 6);
  EXPECT_EQ(user->CompletedSubLevels(), (std::set<int>{0, 1, 3, 4})) << "the click wins no row";
  ASSERT_EQ(openedChests.size(), 1u);
  EXPECT_EQ(openedChests[0], std::make_tuple(static_cast<int>(RestaurantType::FastFood), 1, false));
  Stop();

  // Chest 2, the last one the FastFood keys fill.
  StartAt(6, {0, 1, 3, 4, 6, 7, 8});
  EXPECT_TRUE(map->TryToOpenChest(Row(9)));
  EXPECT_EQ(user->GetLevelIndex(), 9);
  ASSERT_EQ(openedChests.size(), 1u);
  EXPECT_EQ(openedChests[0], std::make_tuple(static_cast<int>(RestaurantType::FastFood), 2, true));
  Stop();

  // Chest 1 full, but level 2 (row 3) not won yet: the click changes nothing.
  StartAt(3, {0, 1, 4});
  const int gems = store->Gems();
  EXPECT_FALSE(map->TryToOpenChest(Row(6)));
  EXPECT_EQ(user->GetLevelIndex(), 3);
  EXPECT_TRUE(openedChests.empty());
  EXPECT_EQ(store->Gems(), gems);
  EXPECT_EQ(CountLogged("[Map]</b>: The chest 1 stays closed until level 2 is won"), 1) << AllLogs();
  EXPECT_EQ(CountLogged("[Map]</b>:"), 1) << AllLogs();
  // Once row 3 is won the same click opens it.
  user->AddCompletedSubLevel(3);
  EXPECT_TRUE(map->TryToOpenChest(Row(6)));
  EXPECT_EQ(openedChests.size(), 1u);
}

TEST_F(MapTest, TheCoinsOfTheMapAndTheCurrencyModel) {
  StartAt(0, {});
  EXPECT_EQ(map->CurrentMap(), MapType::USA);
  EXPECT_EQ(map->GetCurrentCoinsType(), EntityType::CoinsUSA);
  const game::MapManager::EntityList rewards = {std::make_shared<Entity>(EntityType::CoinsFrance, 50),
                                                std::make_shared<Entity>(EntityType::Gems, 5),
                                                std::make_shared<Entity>(EntityType::CoinsItaly, 7)};
  auto converted = map->ConvertCoinsToCurrentMoney(rewards);
  ASSERT_EQ(converted.size(), 3u);
  EXPECT_EQ(converted[0]->Id, EntityType::CoinsUSA);
  EXPECT_EQ(converted[0]->Count, 50);
  EXPECT_EQ(converted[1], rewards[1]) << "other entities are the very objects given";
  EXPECT_EQ(converted[2]->Id, EntityType::CoinsUSA);
  EXPECT_EQ(rewards[0]->Id, EntityType::CoinsFrance) << "the given list is left as it was";

  store->AddCoins(EntityType::CoinsFrance, 40);
  CountingObserver observer;
  store->CurrencyModel().AddObserver(&observer);
  map->SetCurrentMap(MapType::Town);
  EXPECT_EQ(store->CurrencyModel().CoinsType, EntityType::CoinsFrance);
  EXPECT_EQ(store->CurrencyModel().Coins, 40);
  EXPECT_EQ(observer.count, 1);
  converted = map->ConvertCoinsToCurrentMoney({std::make_shared<Entity>(EntityType::CoinsUSA, 50)});
  EXPECT_EQ(converted[0]->Id, EntityType::CoinsFrance);
  EXPECT_EQ(converted[0]->Count, 50);

  EXPECT_THROW(map->SetCurrentMap(MapType::GlobalMap), std::out_of_range);
  EXPECT_EQ(map->CurrentMap(), MapType::Town) << "the world map has no coins and is never the current map";
  store->CurrencyModel().RemoveObserver(&observer);
}

TEST_F(MapTest, MapsChestsAndKeysOfTheShippedList) {
  StartAt(0, {0, 1});
  EXPECT_EQ(map->LastOpenedMap(), MapType::USA);
  EXPECT_EQ(map->NextMap(), MapType::Town);
  EXPECT_EQ(map->PreviousMap(), MapType::USA);
  EXPECT_TRUE(map->IsUnlockedMap(MapType::USA));
  EXPECT_FALSE(map->IsUnlockedMap(MapType::Town));
  EXPECT_EQ(game::MapManager::GetMapByRestaurant(RestaurantType::Juices), MapType::USA);
  EXPECT_EQ(game::MapManager::GetMapByRestaurant(RestaurantType::Mexican), MapType::Town);
  EXPECT_EQ(game::MapManager::GetMapByRestaurant(RestaurantType::None), MapType::GlobalMap);
  EXPECT_EQ(game::MapManager::GetRestaurantTypeByMap(MapType::Town), RestaurantType::RibsWaffles);
  EXPECT_TRUE(game::MapManager::GetCurrentRestaurants(MapType::GlobalMap).empty());
  EXPECT_EQ(map->CurrentMapLevels().size(), 27u);
  EXPECT_FALSE(map->IsAllLevelsCompleteOnMap());

  EXPECT_EQ(map->CurrentChestLevelInfo().Index, 6);
  EXPECT_EQ(map->GetCountKeys(1), 2);
  EXPECT_TRUE(map->IsChestCanCollected(Row(6)) == false);
  EXPECT_TRUE(map->IsChestCanCollected(Row(3))) << "a row without chest";
  EXPECT_EQ(map->GetCountChestInGroup(RestaurantType::FastFood), 2);
  EXPECT_EQ(map->GetChestNumbersByRestaurant(static_cast<int>(RestaurantType::FastFood)),
            (std::vector<int>{1, 2}));
  EXPECT_TRUE(map->GetChestNumbersByRestaurant(static_cast<int>(RestaurantType::None)).empty());
  EXPECT_EQ(map->GetChestByKey(2).Index, 9);
  EXPECT_EQ(map->GetChestByKey(99).Type, RestaurantType::None);
  EXPECT_EQ(map->LastChestOnMap(MapType::USA).Index, 27);
  EXPECT_EQ(map->LastChestOnMap(MapType::Town).Type, RestaurantType::None);
  EXPECT_EQ(map->LastChestOnMap(MapType::GlobalMap).Type, RestaurantType::None);

  bool isExistChest = true;
  EXPECT_FALSE(map->IsChestOpened(6, isExistChest));
  EXPECT_TRUE(isExistChest);
  EXPECT_TRUE(map->IsChestOpened(3, isExistChest));
  EXPECT_FALSE(isExistChest);
  EXPECT_FALSE(map->IsChestOpened(45, isExistChest));
  EXPECT_FALSE(isExistChest);

  // The world map's key count: every key of the USA rows after the first, the
  // collected ones of each chest on them and of the chest onto Town.
  int current = -1, total = -1;
  map->CalculateKeysForCurrentMap(current, total);
  EXPECT_EQ(total, 16);
  EXPECT_EQ(current, 1);
  Stop();

  // With no chest ahead every row of the last map is reached.
  StartAt(42, {});
  EXPECT_EQ(map->CurrentChestLevelInfo().Type, RestaurantType::None);
  EXPECT_EQ(map->LastOpenedMap(), MapType::Town);
  EXPECT_EQ(map->NextMap(), MapType::GlobalMap);
  EXPECT_EQ(map->PreviousMap(), MapType::USA);
  EXPECT_EQ(map->CurrentMapLevels().size(), 18u);
}

TEST_F(MapTest, ADeveloperUnlockWinsTheMainLevelsWithKeys) {
  StartAt(0, {0, 12});
  map->UnlockMainProgressToLevel(9);
  EXPECT_EQ(user->CompletedSubLevels(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(Logged("[Map]</b>: Add sublevel 1"));
  EXPECT_FALSE(Logged("[Map]</b>: Add sublevel 0"));
  EXPECT_EQ(CountLogged("[Map]</b>: Add missing key 1"), 2);
  EXPECT_TRUE(Logged("[Map]</b>: Remove outrange sublevels 1"));
  EXPECT_EQ(_data->CurrentUser().Datas[static_cast<size_t>(DataType::CompletedSublevels)].value_or(""),
            "[0,1,2,3,4,5,6,7,8]");
}

}  // namespace
