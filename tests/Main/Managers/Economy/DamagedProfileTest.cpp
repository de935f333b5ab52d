// Damaged counts in a saved profile: each damaged slot is loaded, saved and
// read back beside the same profile without the damage. No count comes back
// negative, a dropped entry has its error line naming the slot, and every
// other slot reads back as it does from the undamaged profile.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "EconomyFixture.h"
#include "Main/Managers/Data/SlotJson.h"
#include "Main/Managers/LivesManager/LivesModel.h"

namespace {

using economytest::EconomyFixture;
using game::DataType;

using Slots = std::vector<std::pair<DataType, std::string>>;

constexpr const char* kInventory = R"({"StorageItems":[{"Id":100,"Count":20},{"Id":101,"Count":30}]})";

// A lives record whose regeneration stamp lies `secondsAgo` before the start.
std::string LivesText(const std::string& lives, double secondsAgo) {
  game::LivesModel model;
  model.TimeSinceLastLifeValueChanged = game::DateTimeVariables::Now().AddSeconds(-secondsAgo);
  auto json = nlohmann::json::parse(game::SlotJson::Serialize(model));
  json["Lives"] = nlohmann::json::parse(lives);
  return json.dump();
}

class DamagedProfileTest : public EconomyFixture {
 protected:
  // Starts the game over a profile holding these slots, ends the run (the
  // services write what they changed) and gives back every slot's text.
  std::vector<std::optional<std::string>> LoadSaveAndReadBack(const Slots& slots) {
    for (const auto& name : FolderNames()) std::filesystem::remove_all(_folder / name);
    engine::Clock::UseVirtual(engine::DateTime(2024, 5, 1, 11, 3, 7, engine::DateTimeKind::Utc),
                              engine::TimeSpan(3, 0, 0));
    WriteSlots(slots);
    StartGame();
    Stop();
    std::vector<std::optional<std::string>> datas;
    const auto doc = nlohmann::json::parse(FileText().value_or("{}"));
    for (const auto& slot : doc["Datas"]) {
      datas.push_back(slot.is_null() ? std::nullopt : std::optional<std::string>(slot.get<std::string>()));
    }
    return datas;
  }

  // Every count of the three counting slots, as read back.
  static std::vector<long long> Counts(const std::vector<std::optional<std::string>>& datas) {
    std::vector<long long> counts;
    auto text = [&](DataType type) { return datas.at(static_cast<size_t>(type)).value_or("null"); };
    const auto storage = nlohmann::json::parse(text(DataType::Storage));
    if (storage.is_object() && storage["StorageItems"].is_array())
      for (const auto& item : storage["StorageItems"]) counts.push_back(item["Count"].get<long long>());
    for (const auto& item : nlohmann::json::parse(text(DataType::Transactions)))
      counts.push_back(item["Count"].get<long long>());
    const auto lives = nlohmann::json::parse(text(DataType::Lives));
    if (lives.is_object()) {
      counts.push_back(lives["Lives"].get<long long>());
      counts.push_back(lives["LifesForAdReceived"].get<long long>());
    }
    return counts;
  }
};

TEST_F(DamagedProfileTest, DamagedCountsAreDroppedOrHeldWithinRangeAndNothingElseIsLost) {
  struct Case {
    const char* name;
    Slots damaged;
    Slots undamaged;      // what the damaged profile must read back as
    const char* logged;   // the error line, or nullptr when nothing is dropped
  };
  const std::string dayOld = LivesText("2147483647", 24 * 3600);
  const std::vector<Case> cases = {
      {"a pending grant of the largest count adds up to the largest count",
       {{DataType::Storage, kInventory}, {DataType::Transactions, R"([{"Id":100,"Count":2147483647}])"}},
       {{DataType::Storage, R"({"StorageItems":[{"Id":101,"Count":30},{"Id":100,"Count":2147483647}]})"},
        {DataType::Transactions, "[]"}},
       nullptr},
      {"a negative pending grant is dropped, the next one granted",
       {{DataType::Storage, kInventory}, {DataType::Transactions, R"([{"Id":101,"Count":-5},{"Id":100,"Count":7}])"}},
       {{DataType::Storage, kInventory}, {DataType::Transactions, R"([{"Id":100,"Count":7}])"}},
       "[Core]</b>: The slot Transactions (17) held -5 of kind 101 (a negative count); the entry was dropped"},
      {"a pending grant naming no entity is dropped",
       {{DataType::Storage, kInventory}, {DataType::Transactions, R"([{"Id":-1,"Count":3},{"Id":100,"Count":2}])"}},
       {{DataType::Storage, kInventory}, {DataType::Transactions, R"([{"Id":100,"Count":2}])"}},
       "[Core]</b>: The slot Transactions (17) held 3 of kind -1 (no entity); the entry was dropped"},
      {"a negative inventory count is dropped",
       {{DataType::Storage, R"({"StorageItems":[{"Id":100,"Count":-7},{"Id":101,"Count":30}]})"}},
       {{DataType::Storage, R"({"StorageItems":[{"Id":101,"Count":30}]})"}},
       "[Core]</b>: The slot Storage (4) held -7 of kind 100 (a negative count); the entry was dropped"},
      {"a kind saved twice adds up to the largest count",
       {{DataType::Storage, R"({"StorageItems":[{"Id":100,"Count":2147483647},{"Id":100,"Count":5}]})"}},
       {{DataType::Storage, R"({"StorageItems":[{"Id":100,"Count":2147483647}]})"}},
       nullptr},
      {"the largest life count a day old gives full lives",
       {{DataType::Storage, kInventory}, {DataType::Lives, dayOld}},
       {{DataType::Storage, kInventory}, {DataType::Lives, LivesText("5", 24 * 3600)}},
       nullptr},
      {"a negative life count starts again from none",
       {{DataType::Storage, kInventory}, {DataType::Lives, LivesText("-3", 4000)}},
       {{DataType::Storage, kInventory}, {DataType::Lives, LivesText("0", 4000)}},
       "[Core]</b>: The slot Lives (9) held -3 in Lives (a negative count); the field was reset to 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto expected = LoadSaveAndReadBack(c.undamaged);
    {
      std::lock_guard lock(_mutex);
      _lines.clear();
    }
    const auto got = LoadSaveAndReadBack(c.damaged);
    for (long long count : Counts(got)) EXPECT_GE(count, 0);
    if (c.logged != nullptr) {
      EXPECT_TRUE(Logged(c.logged)) << AllLogs();
    }
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i], expected[i]) << "slot " << i;
    }
  }
}

TEST_F(DamagedProfileTest, AnUnreadableLevelIsTakenFromTheHighestCompletedLevelAndTheLobbyKeepsThemAll) {
  const std::set<int> completed = {0, 1, 2, 3, 4, 5, 6, 7};
  WriteSlots({{DataType::Level, "not a number"}, {DataType::CompletedSublevels, "[0,1,2,3,4,5,6,7]"}});
  StartGame();
  EXPECT_EQ(user->GetLevelIndex(), 6);
  EXPECT_TRUE(Logged("was kept as")) << "the copy of the slot is still kept";
  EXPECT_TRUE(Logged("[Core]</b>: The slot Level (5) could not be read; the level 6 was taken from the highest "
                     "completed level 7"))
      << AllLogs();
  // The next lobby entry forgets rows past the current group only.
  EXPECT_FALSE(user->RemoveNewestSublevels(user->GetLevelIndex()));
  EXPECT_EQ(user->CompletedSubLevels(), completed);
}

}  // namespace
