// The shop upgrade popup's purchase over a slot's group: who pays, who goes
// up, what a locked or finished item does, too few coins, and taps during the
// closing; and how it shows a finished item and rows that do not change.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/UI/Shop/ShopFlowFixture.h"

namespace {

using game::ShopItemModel;
using game::ShopParameters;
using game::WindowPopUp;
using shoptest::ShopFlow;
using Group = std::vector<std::shared_ptr<ShopItemModel>>;

// Models() builds the group and registers it with the shop manager, OpenPopup() hands that same
// group to the popup, and Levels() reads it back. The models are shared, so a purchase shows in
// the objects the test holds.
class ShopUpgradePopup : public ShopFlow {
 protected:
  // Items A, B, C: the shipped rows 0, 1 and 2 (ids 0, 1, 2) at these levels
  // (-1: locked), the slot's own type first.
  Group Models(std::initializer_list<int> levels) {
    Group group;
    int id = 0;
    // Position decides the item: the first level goes to row 0, the second to row 1. at() throws
    // when there are more levels than shop rows.
    for (int level : levels) {
      auto model = std::make_shared<ShopItemModel>(Get<game::GameConfig>()->ShopUpgrades().at(id++), level);
      model->IsUnlock = true;
      model->UpgradeLocalization = "Upgrade";
      model->WellDoneLocalization = "Well done!";
      Get<game::ShopManager>()->UpdateModel(*model);
      group.push_back(model);
    }
    return group;
  }
  void OpenPopup(const Group& group) {
    // The null stands where a slot's view would go; the cast gives it the pointer type
    // ShopItemView*, which a bare nullptr does not have.
    Windows()->Open(WindowPopUp::ShopUpgradePopup, game::Arguments(group, static_cast<game::ShopItemView*>(nullptr)));
    ASSERT_TRUE(WaitForWindow(WindowPopUp::ShopUpgradePopup));
  }
  static std::vector<int> Levels(const Group& group) {
    std::vector<int> levels;
    for (const auto& model : group) levels.push_back(model->Level);
    return levels;
  }
};

TEST_F(ShopUpgradePopup, BuyPaysTheFirstItemsPriceOnceAndLiftsTheUnlockedItemsOfTheGroup) {
  struct Case {
    const char* name;
    std::initializer_list<int> levels;
    int coinsAfter;
    std::vector<int> levelsAfter;
    std::string slot;
  };
  // The first item costs 150, so 200 coins leave 50 however many items rise; three separate
  // payments would need 450. An item is in the saved slot only if the purchase raised it: levels
  // 0, 2, 0 save ids 0 and 2.
  const Case cases[] = {
      {"only the own type unlocked", {0, -1, -1}, 50, {1, -1, -1}, R"([{"Id":0,"Level":1}])"},
      {"all unlocked", {0, 0, 0}, 50, {1, 1, 1},
       R"([{"Id":0,"Level":1},{"Id":1,"Level":1},{"Id":2,"Level":1}])"},
      {"only another type unlocked: the own type shows row 0 and nothing is bought", {-1, 0, -1}, 200, {-1, 0, -1}, ""},
      {"a member at the top stays there", {0, 2, 0}, 50, {1, 2, 1}, R"([{"Id":0,"Level":1},{"Id":2,"Level":1}])"},
  };
  ReachTheLobby();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one lobby. Without emptying the slot and setting the manager up again, the
    // level saved by an earlier case would still be there in the case that expects an empty slot.
    Get<game::DataManager>()->Save(game::DataType::Shop, nullptr);
    Get<game::ShopManager>()->Initialize(Get<game::GameConfig>());
    SetPlayer(6, {}, 200);
    Group group = Models(c.levels);
    OpenPopup(group);
    // A locked first item is displayed as level 0: one star, and the step from row 0 to the next.
    if (group[0]->Level < 0) {
      EXPECT_EQ(Popup()->View()->ReachedStars(), 1) << "row 0's stars";
      EXPECT_EQ(Row(ShopParameters::Price), "10>13");
    }
    Clear();
    ASSERT_TRUE(Tap(kBuy));
    EXPECT_EQ(Coins(), c.coinsAfter);
    EXPECT_EQ(Levels(group), c.levelsAfter);
    const std::string slot = ShopSlot();
    // An emptied slot reads as the text null, which the table writes as an empty string.
    EXPECT_EQ(slot == "null" ? std::string() : slot, c.slot);
    // initializer_list has no index operator, so begin()[1] reads the second level; each case
    // gives three.
    if (c.levels.begin()[1] == 2) {
      EXPECT_TRUE(Logged("cannot be upgraded")) << "a warning for the finished member";
    }
    Windows()->CloseAll();
    Frames(10);
  }
}

TEST_F(ShopUpgradePopup, TooFewCoinsChangeNothingAndHandTheSlotToTheNotEnoughCoinsPopup) {
  ReachTheLobby();
  SetPlayer(6, {}, 100);
  Group group = Models({0});
  OpenPopup(group);
  Clear();
  ASSERT_TRUE(Tap(kBuy));
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(Levels(group), std::vector<int>{0});
  ASSERT_TRUE(FramesUntil([this] { return !Windows()->IsOpen(WindowPopUp::ShopUpgradePopup); }, 120));
  EXPECT_TRUE(Logged("NotEnoughCoins")) << "the not-enough-coins popup is asked for";
}

TEST_F(ShopUpgradePopup, ASecondBuyDuringTheClosingBuysNothing) {
  ReachTheLobby();
  SetPlayer(6, {}, 1000);
  Group group = Models({0});
  OpenPopup(group);
  ASSERT_TRUE(Tap(kBuy));
  // Invoking the click directly goes past the touch handling of Tap(), so the popup's own side has
  // to ignore it. One payment takes 1000 to 850; a second would lower it again.
  Popup()->View()->BuyButton()->OnClick().Invoke();
  EXPECT_EQ(Coins(), 850);
  EXPECT_EQ(Levels(group), std::vector<int>{1});
}

TEST_F(ShopUpgradePopup, AFinishedItemShowsThreeStarsTheMarkAndNoRowsOrBuyButton) {
  ReachTheLobby();
  // Level 2 is the top, and the stars are one more than the level, so three.
  Group group = Models({2});
  OpenPopup(group);
  auto* view = Popup()->View();
  EXPECT_EQ(Text(view->Title()), "Well done!");
  EXPECT_EQ(view->ReachedStars(), 3);
  EXPECT_TRUE(Shown(view->Complete()));
  EXPECT_FALSE(Shown(view->BuyButton()->GetGameObject()));
  for (ShopParameters row : {ShopParameters::Price, ShopParameters::Amount, ShopParameters::Time})
    EXPECT_EQ(Row(row), "hidden");
}

TEST_F(ShopUpgradePopup, RowsShowOnlyValuesThatExistAndChange) {
  ReachTheLobby();
  EditShopRows([](nlohmann::json& row) {
    if (row[1] != "FastFoodFrier") return;
    if (row[2] == "0") row[3] = "0";  // no time at level 0
    if (row[2] == "1") row[4] = "2";  // the amount stays 2
  });
  // Built after the edit, since Models() reads the rows from the config. Time is hidden because
  // level 0 has none, the amount because 2 to 2 is no change.
  Group group = Models({0});
  OpenPopup(group);
  EXPECT_EQ(Row(ShopParameters::Price), "10>13");
  EXPECT_EQ(Row(ShopParameters::Amount), "hidden");
  EXPECT_EQ(Row(ShopParameters::Time), "hidden");
}

TEST_F(ShopUpgradePopup, AMissingPictureIsOneErrorAndNoneIsShown) {
  ReachTheLobby();
  Group group = Models({0});
  group[0]->Info.RestaurantType = game::RestaurantType::Seafood;  // no such picture in that kitchen
  Clear();
  OpenPopup(group);
  EXPECT_EQ(Popup()->View()->Picture(), nullptr);
  EXPECT_EQ(Count("The shop upgrade popup has no picture Seafood/ShopUpgrade/FastFoodFrier/FastFoodFrier_0"), 1)
      << "one error names it";
  EXPECT_EQ(Text(Popup()->View()->PriceText()), "150") << "the rest of the popup shows";
}

}  // namespace
