// The not-enough-coins popup in the running game: the gems it asks for the
// missing coins, the one tap that pays and upgrades, and what too few gems,
// an unusable rate and a coin spend that still falls short do.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/UI/Popups/NotEnoughCoins/NotEnoughCoinsPopupMediator.h"
#include "Main/UI/Shop/ShopFlowFixture.h"

namespace {

using game::ShopItemModel;
using game::WindowPopUp;
using Group = std::vector<std::shared_ptr<ShopItemModel>>;

// Builds on the shop fixture's running game and adds control over the rate, the gems and the
// popup's price. The helpers need the managers of a started game, so tests call ReachTheLobby
// first.
class NotEnoughCoinsPopup : public shoptest::ShopFlow {
 protected:
  static constexpr const char* kUpgrade =
      "CanvasUI/WindowLayer/NotEnoughCoins(Clone)/Content/Buttons/Upgrade/BtnUpgrade";

  // The shipped GemToCoins replaced by `rate`.
  void SetRate(const std::string& rate) {
    // Kept outside the lambda because EditGeneralRows calls it once per row. The header row only
    // records where "GemToCoins" stands; with the header at index 3, the next row's cell 3 takes
    // the rate.
    int column = -1;
    EditGeneralRows("Main!", [&](nlohmann::json& row) {
      for (size_t i = 0; i < row.size(); ++i) {
        if (row[i] == "GemToCoins") {
          column = static_cast<int>(i);
          return;
        }
      }
      // A row too short for the column is passed over and the search goes on. After the write, the
      // column is reset so that later rows keep their values.
      if (column >= 0 && static_cast<int>(row.size()) > column) {
        row[column] = rate;
        column = -1;
      }
    });
  }
  void SetGems(int gems) {
    // Only the difference is spent or added: going from 40 to 26 spends 14, and an equal count
    // does nothing.
    auto* store = Get<game::StorageManager>();
    const int have = store->GetEntityCount(game::EntityType::Gems);
    if (have > gems) store->SpendGems(have - gems);
    if (have < gems) store->AddGems(gems - have);
  }
  int Gems() const { return Get<game::StorageManager>()->GetEntityCount(game::EntityType::Gems); }
  // The frier at level 0, the popup open for `price`.
  Group Open(int price) {
    // Made from the first configured upgrade at level 0. The popup gets the same shared model
    // through the group, so a test can read the upgrade's result from group[0]->Level afterwards.
    auto model = std::make_shared<ShopItemModel>(Get<game::GameConfig>()->ShopUpgrades().at(0), 0);
    model->IsUnlock = true;
    Get<game::ShopManager>()->UpdateModel(*model);
    Group group{model};
    // The cast gives the null slot view its pointer type; a bare nullptr would be passed on as a
    // different type.
    Windows()->Open(WindowPopUp::NotEnoughCoins,
                    game::Arguments(price, group, static_cast<game::ShopItemView*>(nullptr)));
    EXPECT_TRUE(WaitForWindow(WindowPopUp::NotEnoughCoins));
    return group;
  }
  const game::NotEnoughCoinsModel* Model() const {
    // The cast yields null both when there is no mediator and when it is of another type, so
    // callers can test the model for null.
    auto* popup = dynamic_cast<game::NotEnoughCoinsPopupMediator*>(
        Windows()->GetMediatorByWindowType(WindowPopUp::NotEnoughCoins));
    return popup != nullptr ? popup->Model() : nullptr;
  }
};

TEST_F(NotEnoughCoinsPopup, TheGemsForTheMissingCoinsPayTheUpgradeInOneTap) {
  ReachTheLobby();
  SetRate("10");
  SetPlayer(6, {}, 730);
  SetGems(40);
  Group group = Open(1000);
  ASSERT_NE(Model(), nullptr);
  EXPECT_EQ(Model()->NeedGems, 27) << "270 coins at 10 a gem";
  EXPECT_EQ(Model()->Coins, 730);
  Clear();
  ASSERT_TRUE(Tap(kUpgrade));
  EXPECT_EQ(Gems(), 13);
  EXPECT_EQ(Coins(), 0) << "270 added, then the 1000 paid";
  EXPECT_EQ(group[0]->Level, 1);
  EXPECT_EQ(ShopSlot(), R"([{"Id":0,"Level":1}])");
  EXPECT_TRUE(Get<game::AudioManager>()->IsPlay(game::SoundType::KitchenShopUpgrade));
  EXPECT_TRUE(FramesUntil([this] { return !Windows()->IsOpen(WindowPopUp::NotEnoughCoins); }, 120));

  // A shortfall of one coin asks for one gem and adds ten coins.
  SetPlayer(6, {}, 999);
  Open(1000);
  // One missing coin is a tenth of a gem at this rate, so the gem price has to be rounded up;
  // cutting it would ask for 0.
  EXPECT_EQ(Model()->NeedGems, 1);
  Windows()->CloseAll();
  Frames(30);
  SetPlayer(6, {}, 730);
  // German comes first so that the game is back in English, language 0, when the loop ends.
  for (int language : {1, 0}) {
    Get<game::LocalizationManager>()->SetLocalization(language, false);
    Open(1000);
    Shoot(std::string("not_enough_coins_") + (language == 0 ? "en" : "de") + ".png");
    Windows()->CloseAll();
    Frames(30);
  }
}

TEST_F(NotEnoughCoinsPopup, TooFewGemsABadRateOrAShortCoinSpendUpgradeNothingAndKeepThePopup) {
  struct Case {
    const char* name;
    const char* rate;
    int gems;
    int gemsAfter;
    int coinsAfter;
    const char* logged;  // besides: the bank sequence, or nothing more
    bool opensBank;
  };
  // At 730 coins the popup lacks 270. At a rate of 10 that costs 27 gems, so 26 is the largest
  // amount that is still too few. At 10.5 it is 25.7, rounded up to 26, which leaves 14 of the 40
  // gems.
  const Case cases[] = {
      {"too few gems: the bank, nothing spent", "10", 26, 26, 730, "Open BankPopUp", true},
      {"a rate of 0: an error and the bank", "0", 40, 40, 730, "GemToCoins is 0", true},
      // 26 gems at 10.5 a gem, cut to 10 coins each: 990 coins, short of 1000.
      {"a fractional rate that falls short: an error, the gems stay paid", "10.5", 40, 14, 990,
       "failed after the gems were paid", false},
  };
  ReachTheLobby();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetRate(c.rate);
    // Coins and gems are set again for each case, because the fractional rate really spends gems
    // and adds coins.
    SetPlayer(6, {}, 730);
    SetGems(c.gems);
    Group group = Open(1000);
    Clear();
    ASSERT_TRUE(Tap(kUpgrade));
    // Gives the bank a few frames to open, and in the last case enough time to show that it stays
    // closed.
    Frames(10);
    EXPECT_EQ(Gems(), c.gemsAfter);
    EXPECT_EQ(Coins(), c.coinsAfter);
    EXPECT_EQ(group[0]->Level, 0) << "nothing upgraded";
    EXPECT_TRUE(Logged(c.logged));
    EXPECT_EQ(Windows()->IsOpen(WindowPopUp::BankPopUp), c.opensBank);
    EXPECT_TRUE(Windows()->IsOpen(WindowPopUp::NotEnoughCoins)) << "the popup stays";
    EXPECT_FALSE(Get<game::AudioManager>()->IsPlay(game::SoundType::KitchenShopUpgrade));
    // Closes the bank as well as the popup, then lets the closing run out, so the next case does
    // not find an old window open.
    Windows()->CloseAll();
    Frames(30);
  }
}

}  // namespace
