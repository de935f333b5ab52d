// The bank's boosters tab in the running game: its cards filled for the
// player's level, a locked booster's hint, a purchase for gems, too few gems,
// and the tutorial's free burn-proofer taken once; screenshots.
#include <gtest/gtest.h>

#include <string>

#include "Main/Managers/HintManager/HintManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/UI/Bank/BankBoostersTabMediator.h"
#include "Main/UI/Bank/BankPopupMediator.h"
#include "Main/UI/Shop/ShopFlowFixture.h"

namespace {

using game::BankTab;
using game::EntityType;
using game::WindowPopUp;

// Plays through the running game: the cards are tapped by scene path, and the results are read
// from the store, the labels and the window service.
class BankBoostersTab : public shoptest::ShopFlow {
 protected:
  // Without a leading slash, as Tap is given it. The lookups through GameObject::Find put the
  // slash in front themselves.
  static constexpr const char* kPanels =
      "CanvasUI/WindowLayer/Bank(Clone)/Content/TabContainer/BoostersTab(Clone)/Panels/";

  game::BankPopupMediator* Bank() const {
    return dynamic_cast<game::BankPopupMediator*>(Windows()->GetMediatorByWindowType(WindowPopUp::BankPopUp));
  }
  // The tab is passed as the opening argument. A failed wait leaves this helper but not the test
  // that called it.
  void OpenOnBoosters() {
    Windows()->Open(WindowPopUp::BankPopUp, game::Arguments(BankTab::Boosters));
    ASSERT_TRUE(WaitForWindow(WindowPopUp::BankPopUp));
  }
  std::string Label(const std::string& path) const {
    auto* object = engine::GameObject::Find("/" + std::string(kPanels) + path);
    auto* text = object != nullptr ? object->GetComponent<game::TextOverride>() : nullptr;
    return text != nullptr ? text->GetText() : "<none>";
  }
  int Count(EntityType type) const { return Get<game::StorageManager>()->GetEntityCount(type); }
  // Moves the balance by the difference: with 100 gems and 40 wanted it spends 60, with 10 it adds
  // 30, and an equal balance is left alone.
  void SetGems(int gems) {
    auto* store = Get<game::StorageManager>();
    const int have = store->GetEntityCount(EntityType::Gems);
    if (have > gems) store->SpendGems(have - gems);
    if (have < gems) store->AddGems(gems - have);
  }
};

TEST_F(BankBoostersTab, TheCardsAtLevelFiveALockedHintAPurchaseAndTooFewGems) {
  ReachTheLobby();
  SetPlayer(12, {}, 0);  // level 5
  // Enough for one purchase at 30 and not for two: 40 - 30 leaves 10, which the last part of the
  // test needs.
  SetGems(40);
  for (int language : {1, 0}) {
    Get<game::LocalizationManager>()->SetLocalization(language, false);
    OpenOnBoosters();
    Frames(60);  // the cards fade in one after another
    Shoot(std::string("bank_boosters_lobby_") + (language == 0 ? "en" : "de") + ".png");
    // The bank is closed after the German pass alone. It stays open in English for the labels and
    // taps that follow.
    if (language == 1) {
      Windows()->CloseAll();
      Frames(40);
    }
  }
  EXPECT_EQ(Label("DoubleCoins/Name"), "Double Coins");
  EXPECT_EQ(Label("DoubleCoins/Unlocked/BtnBuy/Price"), "30");
  EXPECT_EQ(Label("DoubleCoins/Count"), "x3");
  EXPECT_EQ(Label("ComingSoon1/Name"), "Coming soon");

  // The helping hand opens at level 6: the tap shows where.
  ASSERT_TRUE(Tap(std::string(kPanels) + "HelpingHand"));
  EXPECT_EQ(Get<game::HintManager>()->OldMessage(), "Level 6");
  // The locked card answers with a hint and takes no gems.
  EXPECT_EQ(Count(EntityType::Gems), 40);

  const int coins = Count(EntityType::DoubleCoins);
  // The two halves of a purchase are separate in time: the gems go at the tap, while the boosters
  // arrive once the rewards popup has closed.
  ASSERT_TRUE(Tap(std::string(kPanels) + "DoubleCoins/Unlocked/BtnBuy"));
  EXPECT_EQ(Count(EntityType::Gems), 10);
  ASSERT_TRUE(FramesUntil([this] { return Windows()->IsOpen(WindowPopUp::RewardsCollectPopup); }, 120));
  Windows()->Close(WindowPopUp::RewardsCollectPopup);
  Frames(60);
  EXPECT_EQ(Count(EntityType::DoubleCoins), coins + 3) << "granted when the rewards popup is collected";
  EXPECT_TRUE(Windows()->IsOpen(WindowPopUp::BankPopUp)) << "the bank stays on its boosters tab";
  EXPECT_EQ(Bank()->CurrentTab(), BankTab::Boosters);
  ASSERT_TRUE(WaitForTouches()) << "the boosters' flight lands";

  // Short of gems: the gems tab.
  ASSERT_TRUE(Tap(std::string(kPanels) + "DoubleCoins/Unlocked/BtnBuy"));
  // 10 gems do not cover the price of 30, so nothing is spent and the tap leads to the gems tab
  // instead.
  EXPECT_EQ(Count(EntityType::Gems), 10);
  EXPECT_EQ(Bank()->CurrentTab(), BankTab::Gems);
}

TEST_F(BankBoostersTab, TheFreeBurnProoferIsTakenOnce) {
  ReachTheLobby();
  SetPlayer(12, {}, 0);
  // With no gems at all, an ordinary purchase could not pass for the free one.
  SetGems(0);
  OpenOnBoosters();
  // Called on the already open bank. The frames after it let the card change before its free
  // button is tapped.
  Bank()->SetFreeBurnProofer();
  Frames(30);
  auto* tab = dynamic_cast<game::BankBoostersTabMediator*>(Bank()->PageOf(BankTab::Boosters));
  ASSERT_NE(tab, nullptr);
  const int before = Count(EntityType::BurnProofer);
  ASSERT_TRUE(Tap(std::string(kPanels) + "BurnProofer/Unlocked/BtnFree"));
  ASSERT_TRUE(FramesUntil([this] { return Windows()->IsOpen(WindowPopUp::RewardsCollectPopup); }, 120));
  Windows()->Close(WindowPopUp::RewardsCollectPopup);
  Frames(60);
  // The free offer gives three, and the balance of 0 below shows that nothing was charged.
  EXPECT_EQ(Count(EntityType::BurnProofer), before + 3);
  EXPECT_EQ(Count(EntityType::Gems), 0) << "for no gems";
  // The free button is gone (a search finds only shown objects), the buy button is back.
  EXPECT_EQ(engine::GameObject::Find("/" + std::string(kPanels) + "BurnProofer/Unlocked/BtnFree"), nullptr);
  EXPECT_NE(engine::GameObject::Find("/" + std::string(kPanels) + "BurnProofer/Unlocked/BtnBuy"), nullptr);
}

}  // namespace
