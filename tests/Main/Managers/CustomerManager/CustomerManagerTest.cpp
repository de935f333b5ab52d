// The owned customer characters: the saved list, the start-owned characters
// of the configuration, and the saved lists a level cannot play with.
#include "Main/Managers/CustomerManager/CustomerManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Main/Config/ConfigRanges.h"
#include "Main/Config/GameConfig.h"
#include "Main/Managers/ProfileTestSupport.h"

namespace {

// One configuration is loaded per test, while Run can be called repeatedly, each time starting a
// profile and a fresh manager. The reference Run returns is valid until the next Run replaces
// _customers.
class CustomerManagerTest : public profiletest::ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    // A part that does not load ends the set-up with a fatal failure, and GoogleTest then skips
    // the test body.
    for (game::RemoteConfig part : game::ConfigRanges::Parts()) ASSERT_TRUE(_config.LoadOffline(part));
  }

  // A new run whose profile holds the slot (none: an empty slot).
  game::CustomerManager& Run(const std::optional<std::vector<int>>& saved) {
    game::DataManager& data = StartAndInitialize();
    // No value leaves the slot unwritten, whereas an empty vector is written as an empty list. The
    // two are separate cases below, and only the second one warns.
    if (saved) data.Save(game::DataType::Customer, *saved);
    _customers = std::make_shared<game::CustomerManager>();
    _context->Install(_customers);
    _context->ApplyInstall();
    _customers->Initialize(&_config);
    return *_customers;
  }

  // Initialize receives the plain address of this object, so it has to stay alive while a manager
  // uses it.
  game::GameConfig _config;
  std::shared_ptr<game::CustomerManager> _customers;
};

struct OwnedCase {
  const char* label;
  std::optional<std::vector<int>> saved;
  std::vector<int> owned;
  const char* warning;  // nullptr: none
};

TEST_F(CustomerManagerTest, TheLevelGetsTheSavedListOrTheStartOwnedCharacters) {
  // Unknown values are dropped one by one and the rest keep their saved order: {6, 42} gives {6},
  // and {6, 0, 2} is not sorted. Only a missing or empty list falls back to the start-owned {0,
  // 1}.
  const OwnedCase cases[] = {
      {"first start", std::nullopt, {0, 1}, nullptr},
      {"saved list", std::vector<int>{6, 0, 2}, {6, 0, 2}, nullptr},
      {"saved empty list",
       std::vector<int>{},
       {0, 1},
       "The saved list of owned customers is empty; using the start-owned customers"},
      {"a value that is no character",
       std::vector<int>{6, 42},
       {6},
       "The saved owned customers hold 42, which is no customer; left out"},
  };
  for (const OwnedCase& c : cases) {
    game::CustomerManager& customers = Run(c.saved);
    EXPECT_EQ(customers.Clone(), c.owned) << c.label;
    EXPECT_TRUE(customers.IsActive) << c.label;
    if (c.warning != nullptr) {
      EXPECT_TRUE(Logged(c.warning)) << c.label;
    }
    // The profile keeps what the player had: nothing is written back.
    bool isExists = false;
    // After a first start the slot must still be absent although the level got {0, 1}, and {6, 42}
    // must still be stored with its 42.
    const auto slot = _data->Load<std::vector<int>>(game::DataType::Customer, isExists);
    EXPECT_EQ(isExists, c.saved.has_value()) << c.label;
    if (c.saved) {
      EXPECT_EQ(slot, *c.saved) << c.label;
    }
  }
}

TEST_F(CustomerManagerTest, ACloneIsTheLevelsOwnCopy) {
  game::CustomerManager& customers = Run(std::vector<int>{3, 4});
  std::vector<int> copy = customers.Clone();
  copy.clear();
  EXPECT_EQ(customers.Clone(), (std::vector<int>{3, 4}));
  // Ownership is answered from the saved list {3, 4}, which clearing the copy above has not
  // touched.
  EXPECT_TRUE(customers.GetBoughtCustomer(game::CustomerType::Julia));
  EXPECT_FALSE(customers.GetBoughtCustomer(game::CustomerType::Kylie));
}

}  // namespace
