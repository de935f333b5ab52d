// The badges' questions: a newly opened customer not yet seen (only at its
// opening level, never once bought, hidden after the customers window opened
// until the next state), marking the customers as seen, a damaged seen list,
// and whether the shop recommends an upgrade for a restaurant.
#include "Main/Managers/BadgeNotificationManager/BadgeNotificationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EconomyFixture.h"
#include "Main/Managers/CustomerManager/CustomerManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/UI/Shop/ShopItemModel.h"

namespace {

using economytest::EconomyFixture;
using game::DataType;

class Badges : public EconomyFixture {
 protected:
  void StartBadges() {
    StartGame();
    customers = std::make_shared<game::CustomerManager>();
    badges = std::make_shared<game::BadgeNotificationManager>();
    _context->Install(customers, badges);
    _context->Get<game::Injector>()->Inject(customers);
    _context->Get<game::Injector>()->Inject(badges);
    customers->Initialize(_config);
    badges->Initialize(_config);
  }
  void TearDown() override {
    if (badges) badges->Dispose();
    badges.reset();
    customers.reset();
    EconomyFixture::TearDown();
  }
  // The player on the first row of main level `number`.
  void AtLevel(int number) { user->SetLevelIndex((number - 1) * 3); }
  std::string Slot(DataType type) {
    return _data->CurrentUser().Datas[static_cast<size_t>(type)].value_or(std::string());
  }

  std::shared_ptr<game::CustomerManager> customers;
  std::shared_ptr<game::BadgeNotificationManager> badges;
};

TEST_F(Badges, ACustomerIsNewOnlyAtItsOpeningLevelAndUntilBoughtOrSeen) {
  StartBadges();  // Milo opens at level 12, nobody at 13 or 14
  struct Case {
    int level;
    bool isNew;
  };
  for (const Case& c : {Case{12, true}, Case{13, false}, Case{14, false}}) {
    AtLevel(c.level);
    EXPECT_EQ(badges->HasNewCustomers(), c.isNew) << "level " << c.level;
  }
  AtLevel(12);
  badges->MarkAllCustomers();
  EXPECT_EQ(Slot(DataType::ViewedCustomers), "[6,7,8,9,10]") << "the customers opening at 8 to 12";
  EXPECT_FALSE(badges->HasNewCustomers());
}

TEST_F(Badges, ABoughtCustomerNeverBadges) {
  WriteSlots({{DataType::Customer, "[0,1,10]"}});
  StartBadges();
  AtLevel(12);
  EXPECT_FALSE(badges->HasNewCustomers());
}

TEST_F(Badges, TheCustomersWindowHidesTheBadgeUntilTheNextState) {
  StartBadges();
  AtLevel(12);
  ASSERT_TRUE(badges->HasNewCustomers());
  // What the window manager announces when the customers window opens.
  auto windows = std::make_shared<game::WindowManager>();
  badges->Dispose();
  _context->Install(windows);
  _context->Get<game::Injector>()->Inject(badges);
  badges->Initialize(_config);
  windows->WINDOW_POPUP_OPEN.Invoke(game::WindowPopUp::CustomersWindow);
  EXPECT_FALSE(badges->HasNewCustomers());
  states->CHANGE_STATE.Invoke(nullptr);  // the next state
  EXPECT_TRUE(badges->HasNewCustomers());
  badges->Dispose();
}

TEST_F(Badges, AnUnreadableSeenListIsLoggedReadAsEmptyAndWrittenAnewAtTheNextMark) {
  WriteSlots({{DataType::ViewedCustomers, "{oops"}});
  StartBadges();
  EXPECT_TRUE(badges->ViewedCustomers().empty());
  EXPECT_TRUE(Logged("ViewedCustomers") || Logged("{oops")) << "the damaged slot is logged";
  AtLevel(4);
  badges->MarkAllCustomers();
  EXPECT_EQ(Slot(DataType::ViewedCustomers), "[0,1,2]") << "the customers opening at 1 to 4";
}

TEST_F(Badges, TheShopRecommendsOnlyUnlockedItemsBelowTheTopWhoseRowIsCompleted) {
  auto config = Edited([](const std::string& range, nlohmann::json& rows) {
    if (range != "ShopUpgrades!A2:J650") return;
    for (auto& row : rows) {
      if (row[0] != "FastFood") continue;
      // The frier's level-0 row names level 2, sub-level 1, the chicken's
      // level 1; the other rows name levels never reached here.
      row[8] = "99";
      if (row[2] == "0" && row[1] == "FastFoodFrier") row[8] = "2";
      if (row[2] == "0" && row[1] == "FastFoodChicken") row[8] = "1";
      if (row[1] == "FastFoodChicken") row[7] = "3";  // locked on the first levels
    }
  });
  StartGame(config.get());
  badges = std::make_shared<game::BadgeNotificationManager>();
  _context->Install(badges);
  _context->Get<game::Injector>()->Inject(badges);
  badges->Initialize(config.get());
  const game::LevelInfo fastFood = _config->Levels().at(0);
  EXPECT_FALSE(badges->IsShopRecommends(fastFood));
  user->AddCompletedSubLevel(3);
  EXPECT_FALSE(badges->IsShopRecommends(fastFood)) << "the restaurant's first index + 4 is not yet won";
  user->AddCompletedSubLevel(4);
  EXPECT_TRUE(badges->IsShopRecommends(fastFood));
  game::ShopItemModel frier(_config->ShopUpgrades().at(0), 0);
  shop->UpgradeItem(frier);
  shop->UpgradeItem(frier);
  EXPECT_FALSE(badges->IsShopRecommends(fastFood)) << "an item at the top never recommends";
  // A locked item never recommends, whatever is won.
  for (int row = 0; row < 30; ++row) user->AddCompletedSubLevel(row);
  EXPECT_FALSE(badges->IsShopRecommends(fastFood));
}

}  // namespace
