// The inventory: the first-start grant, adds and spends with their events and
// the currency model, damaged slots, the chest tables and the bank's opening
// levels.
#include "Main/Managers/StorageManager/StorageManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "EconomyFixture.h"
#include "Main/Core/NotSupportedError.h"
#include "Main/Managers/StorageManager/IUnlockedLevelProvider.h"
#include "engine/Core/Files.h"

namespace {

using economytest::EconomyFixture;
using game::DataType;
using game::Entity;
using game::EntityType;

// The tests compare this as exact text, so the order of the entries counts as well as their
// values: coins (101) stand before gems (100), as in the sheet.
constexpr const char* kStartInventory =
    R"({"StorageItems":[{"Id":101,"Count":200},{"Id":100,"Count":20},{"Id":1,"Count":1},{"Id":2,"Count":1},)"
    R"({"Id":4,"Count":1},{"Id":8,"Count":1},{"Id":32,"Count":1}]})";

// A state that does nothing on entry or exit, so whatever changes during a switch to it comes from
// the managers reacting to the switch.
class QuietState : public game::GameState {
 public:
  void Initialize() override {}
  void Dispose() override {}
};

class StorageTest : public EconomyFixture {
 protected:
  // Every ENTITY_CHANGED_WITH_DELTA and ENTITY_CHANGED from now on, as text.
  void Record() {
    // A change to an entity leaves two texts, first the kind with its delta, such as "CoinsUSA
    // 25", then the kind alone. The tests compare the whole list and so fix this order as well.
    store->ENTITY_CHANGED_WITH_DELTA.Add(game::Callback<EntityType, int>([this](EntityType type, int delta) {
      events.push_back(engine::EnumName(type) + " " + std::to_string(delta));
    }));
    store->ENTITY_CHANGED.Add(
        game::Callback<EntityType>([this](EntityType type) { events.push_back(engine::EnumName(type)); }));
  }
  // Reads the profile in memory, which can be ahead of the file that FileSlot reads. A slot
  // without a value gives an empty text.
  std::string Slot(DataType type) {
    return _data->CurrentUser().Datas[static_cast<size_t>(type)].value_or("");
  }
  // The tag carries the slot number and a closing dash, such as "slot4-", so that slot 4 does not
  // also match a slot number that merely begins with 4.
  std::vector<std::string> CopiesOf(const std::string& tag) {
    std::vector<std::string> copies;
    for (const auto& name : FolderNames()) {
      if (name.starts_with(std::string(game::DataManager::kUnreadableCopyPrefix) + tag))
        copies.push_back(name);
    }
    return copies;
  }

  std::vector<std::string> events;
};

TEST_F(StorageTest, FreshProfileGetsTheStartCurrenciesInSheetOrderWithoutEventsAndKeepsThemOverARestart) {
  // Booting and initialising are separate steps here so that the recorder is attached before the
  // start grant. Attached later, an empty event list would prove nothing.
  Boot();
  Record();
  InitializeAll();
  store->ProcessTransactions();
  EXPECT_EQ(Slot(DataType::Storage), kStartInventory);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(store->CurrencyModel().Coins, 200);
  EXPECT_EQ(store->CurrencyModel().Gems, 20);
  EXPECT_EQ(store->CurrencyModel().CoinsType, EntityType::CoinsUSA);
  Frames(200);
  EXPECT_EQ(FileSlot(DataType::Storage), kStartInventory);

  // Spending 5 of the 20 gems makes the restart telling: 15 means that the saved inventory was
  // read, while 20 would mean that the start grant was given again.
  ASSERT_TRUE(store->SpendGems(5));
  Stop();
  StartGame();
  EXPECT_EQ(store->Gems(), 15);
  EXPECT_EQ(store->GetCoins(EntityType::CoinsUSA), 200);
  EXPECT_EQ(store->GetBoosterCount(game::BoosterType::BurnProofer), 1);
}

TEST_F(StorageTest, AddsAndSpendsRaiseTheirDeltasAndKeepOneEntryPerKindAtTheEnd) {
  WriteSlots({{DataType::Storage, R"({"StorageItems":[{"Id":100,"Count":3},{"Id":101,"Count":50}]})"}});
  StartGame();
  Record();

  // Short: refused, nothing deducted, no event, but saved and the model refreshed.
  store->CurrencyModel().Gems = 99;
  _data->CurrentUser().Datas[static_cast<size_t>(DataType::Storage)] = "stale";
  EXPECT_FALSE(store->SpendGems(5));
  EXPECT_EQ(store->Gems(), 3);
  EXPECT_EQ(store->CurrencyModel().Gems, 3);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Slot(DataType::Storage), R"({"StorageItems":[{"Id":100,"Count":3},{"Id":101,"Count":50}]})");

  // A spend of zero counts as a success: it raises both events with delta 0 and moves the gems
  // entry behind the coins, as every changed kind goes to the end of the list.
  EXPECT_TRUE(store->SpendGems(0));
  EXPECT_EQ(events, (std::vector<std::string>{"Gems 0", "Gems"}));
  EXPECT_EQ(Slot(DataType::Storage), R"({"StorageItems":[{"Id":101,"Count":50},{"Id":100,"Count":3}]})");

  events.clear();
  store->AddCoins(EntityType::CoinsUSA, 25);
  // 50 coins plus 25 less 70 leaves 5, which sets up the limit below: exactly 5 is enough and 6 is
  // not.
  EXPECT_TRUE(store->SpendCoins(EntityType::CoinsUSA, 70));
  EXPECT_EQ(events, (std::vector<std::string>{"CoinsUSA 25", "CoinsUSA", "CoinsUSA -70", "CoinsUSA"}));
  EXPECT_EQ(store->GetCoins(EntityType::CoinsUSA), 5);
  EXPECT_TRUE(store->IsEnough(EntityType::CoinsUSA, 5));
  EXPECT_FALSE(store->IsEnough(EntityType::CoinsUSA, 6));

  // A plain try block is used because the message is checked as well as the type. The failure line
  // is reached only if the call does not throw.
  try {
    store->AddGems(-1);
    ADD_FAILURE() << "a negative add";
  } catch (const game::NotSupportedError& e) {
    EXPECT_STREQ(e.what(), "Use SpendEntity instead");
  }
  try {
    store->SpendGems(-1);
    ADD_FAILURE() << "a negative spend";
  } catch (const game::NotSupportedError& e) {
    EXPECT_STREQ(e.what(), "Use AddEntityInternal instead");
  }
  // Neither refused call touched the balance.
  EXPECT_EQ(store->Gems(), 3);

  // Unlimited lives: the count is minutes, handed on to the lives.
  events.clear();
  // The amount is kept in the inventory as a count of 40 and also starts 40 minutes of unlimited
  // lives. Both sides are checked, since they are held by different managers.
  store->AddEntity(Entity(EntityType::UnlimitedLives, 40));
  EXPECT_EQ(events, (std::vector<std::string>{"UnlimitedLives 40", "UnlimitedLives"}));
  EXPECT_EQ(store->GetEntityCount(EntityType::UnlimitedLives), 40);
  EXPECT_TRUE(lives->IsUnlimitedActive());
  EXPECT_EQ(lives->UnlimitedLivesDurationLeft(), engine::TimeSpan::FromMinutes(40));

  // A coin kind other than the model's shows in the model until the next refresh.
  store->AddCoins(EntityType::CoinsFrance, 7);
  EXPECT_EQ(store->CurrencyModel().Coins, 7);
  store->UpdateCurrencyModel();
  EXPECT_EQ(store->CurrencyModel().Coins, 5);
  // The model is set wrong on purpose so that the refresh on the state change can be seen: it must
  // read 5 again, the balance of the USA coins.
  store->CurrencyModel().Coins = 0;
  states->SwitchToState(std::make_shared<QuietState>());
  EXPECT_EQ(store->CurrencyModel().Coins, 5) << "refreshed at every state change";
}

TEST_F(StorageTest, TheModelShowsTheCoinsOfTheCurrentMapAndKeepsItsKindOnTheWorldMap) {
  WriteSlots({{DataType::Storage, R"({"StorageItems":[{"Id":101,"Count":50},{"Id":105,"Count":8}]})"}});
  Boot();
  // The coin kind has to be set before InitializeAll, because the store builds its currency model
  // during that step.
  coins->coins = EntityType::CoinsFrance;
  InitializeAll();
  EXPECT_EQ(store->CurrencyModel().CoinsType, EntityType::CoinsFrance);
  EXPECT_EQ(store->CurrencyModel().Coins, 8);
  // On the world map the model keeps the kind it had. The second Initialize would show a change:
  // the model stays at France with 8 coins and does not fall back to the 50 USA coins.
  coins->isWorldMap = true;
  store->Initialize(_config);  // a second initialisation is harmless
  EXPECT_EQ(store->CurrencyModel().CoinsType, EntityType::CoinsFrance);
  EXPECT_EQ(store->CurrencyModel().Coins, 8);
  EXPECT_EQ(store->GetEntityCount(EntityType::CoinsUSA), 50);
  // Disposing twice in a row must be harmless, as with the repeated initialisation above.
  store->Dispose();
  store->Dispose();
  // The context hands out one and the same object under both types, so there are never two
  // inventories side by side.
  EXPECT_EQ(_context->Get<game::StorageManager>(), _context->Get<game::ExtendedStorageManager>());
}

TEST_F(StorageTest, AnUnreadableInventoryIsKeptAsideLoggedAndReplacedByTheStartGrant) {
  StartGame();
  // A spent life and a moved level index give two other slots values of their own. They must come
  // through unchanged when only the inventory is replaced.
  lives->Spend();
  user->SetLevelIndex(3);
  Stop();
  const auto livesText = FileSlot(DataType::Lives);
  // Only the Storage slot is overwritten; the other slots in the file keep what the first run
  // saved.
  WriteSlots({{DataType::Storage, "{oops"}});

  StartGame();
  EXPECT_EQ(Slot(DataType::Storage), kStartInventory);
  const auto copies = CopiesOf("slot4-");
  ASSERT_EQ(copies.size(), 1u) << AllLogs();
  EXPECT_EQ(engine::Files::ReadText((_folder / copies[0]).string()), "{oops");
  EXPECT_TRUE(Logged("[Core]</b>: The slot Storage (4) could not be read; its text was kept as " +
                     (_folder / copies[0]).string()))
      << AllLogs();
  Frames(200);
  EXPECT_EQ(FileSlot(DataType::Storage), kStartInventory);
  EXPECT_EQ(FileSlot(DataType::Lives), livesText);
  EXPECT_EQ(FileSlot(DataType::Level), "3");
  EXPECT_EQ(lives->Count(), 4);

  // The next start reads the new inventory and keeps no further copy.
  Stop();
  // The start grant has replaced the broken text in the file, so this start finds a readable slot.
  // A second copy would mean that the replacement was never saved.
  StartGame();
  EXPECT_EQ(CopiesOf("slot4-").size(), 1u);
}

TEST_F(StorageTest, AnUnreadableJournalIsKeptAsideAndGrantsNothing) {
  // A count of the wrong JSON type makes the whole journal unreadable, so it is set aside as one
  // text. This differs from entries that parse but hold bad values, which are dropped one by one.
  // The inventory keeps its 3 gems.
  WriteSlots({{DataType::Storage, R"({"StorageItems":[{"Id":100,"Count":3}]})"},
              {DataType::Transactions, R"([{"Id":100,"Count":"five"}])"}});
  StartGame();
  EXPECT_EQ(store->Gems(), 3);
  EXPECT_EQ(Slot(DataType::Transactions), "[]");
  const auto copies = CopiesOf("slot17-");
  ASSERT_EQ(copies.size(), 1u) << AllLogs();
  EXPECT_EQ(engine::Files::ReadText((_folder / copies[0]).string()), R"([{"Id":100,"Count":"five"}])");
  EXPECT_TRUE(Logged("The slot Transactions (17) could not be read; its text was kept as")) << AllLogs();
}

TEST_F(StorageTest, RepeatedKindsAreAddedUpOnLoadAndInTheStartGrant) {
  // The two gem entries become one of 5 + 7 = 12 at the place of the first, and the null is
  // skipped. Spending 2 must then leave 10, not just what one of the entries held.
  WriteSlots({{DataType::Storage,
               R"({"StorageItems":[{"Id":100,"Count":5},null,{"Id":101,"Count":1},{"Id":100,"Count":7}]})"}});
  StartGame();
  EXPECT_EQ(store->Gems(), 12);
  EXPECT_EQ(Slot(DataType::Storage), R"({"StorageItems":[{"Id":100,"Count":12},{"Id":101,"Count":1}]})");
  ASSERT_TRUE(store->SpendGems(2));
  EXPECT_EQ(store->Gems(), 10) << "the second entry's gems are not lost";

  Stop();
  // With the profile file gone the next start is a first start again, which is the only time the
  // start grant is read from the sheet.
  ASSERT_TRUE(engine::Files::Delete(FilePath()));
  auto doubled = Edited([](const std::string& range, nlohmann::json& rows) {
    // A second Gems row is appended to the start currencies, so the grant must add up to 20 + 5 =
    // 25. Spending all 25 then shows that they sit in one entry.
    if (range == "'StartCurrency/NewRestaurantsRewards'!A2:B100") rows.push_back({"Gems", "5"});
  });
  StartGame(doubled.get());
  EXPECT_EQ(store->Gems(), 25);
  ASSERT_TRUE(store->SpendGems(25));
  EXPECT_EQ(store->Gems(), 0);
}

TEST_F(StorageTest, ChestsAreFedByTheKeyRowsOfTheLevels) {
  StartGame();
  // The first restaurant: keys of chest 1 on rows 1 and 4, of chest 2 on rows 7 and 8.
  EXPECT_EQ(store->GetLevelIndexesForChest(1), (std::set<int>{1, 4}));
  EXPECT_EQ(store->GetChestCapacity(2), 2);
  EXPECT_FALSE(store->IsChestFull(1));
  user->AddCompletedSubLevel(1);
  EXPECT_EQ(store->GetKeysCountForChest(1), 1);
  user->AddCompletedSubLevel(4);
  EXPECT_TRUE(store->IsChestFull(1));
  // Rows are compared by the chest of their main level. Rows 6 and 8 both belong to main level 6;
  // rows 0 and 4 belong to levels 0 and 3, which both feed chest 1; rows 4 and 7 feed chests 1 and
  // 2.
  EXPECT_TRUE(store->IsLevelsInOneChestGroup(6, 8));
  EXPECT_TRUE(store->IsLevelsInOneChestGroup(0, 4));
  EXPECT_FALSE(store->IsLevelsInOneChestGroup(4, 7));
  // Main levels start every third row, so a sub-level row rounds down to a multiple of three: 8
  // becomes 6.
  EXPECT_EQ(game::StorageManager::ConvertToMainIndex(8), 6);

  // A chest number that no level carries.
  EXPECT_TRUE(store->IsChestFull(999));
  EXPECT_EQ(store->GetChestCapacity(999), 0);
  EXPECT_EQ(store->GetKeysCountForChest(999), 0);
  EXPECT_TRUE(store->GetLevelIndexesForChest(999).empty());
  // The same row is given twice and the answer is still false, because row 2997 lies past the end
  // of the level list and has no chest group.
  EXPECT_FALSE(store->IsLevelsInOneChestGroup(999 * 3, 999 * 3));

  store->UnlockAllChests();
  // No key of chest 2 was won above, so it can only be full through the unlock.
  EXPECT_TRUE(store->IsChestFull(2));
}

TEST_F(StorageTest, BoosterCardsReadTheOpeningLevelOfTheFirstBankRow) {
  StartGame();
  // The lookup goes through the const interface, so it has to work without changing the store.
  const game::IUnlockedLevelProvider& provider = *store;
  EXPECT_EQ(provider.GetUnlockedLevel(EntityType::BurnProofer), 2);
  EXPECT_EQ(provider.GetUnlockedLevel(EntityType::HelpingHand), 6);
  EXPECT_EQ(provider.GetUnlockedLevel(EntityType::TemporaryBurnProofer), 0);
}

}  // namespace
