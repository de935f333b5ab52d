// The buy-booster popup in the running game: the offer during and before a
// level, a purchase (flown to the store, chosen for the level before one),
// too few gems and the gems panel (the bank), the gems count following the
// store, a booster with no bank row, and the booster slots opening it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/BoosterManager/BoosterManager.h"
#include "Main/Managers/BoosterManager/IBoosterPresenter.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/PurchaseDealBoostersManager/PurchaseDealBoostersManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/UI/BoosterModel.h"
#include "Main/UI/Popups/BuyBooster/BuyBoosterPopupMediator.h"
#include "Main/UI/Shop/ShopFlowFixture.h"

namespace {

using game::BoosterType;
using game::BuyType;
using game::EntityType;
using game::WindowPopUp;

// The one-booster deal offered for the boosters listed, every query noted.
class BoosterDealDouble : public game::PurchaseDealBoostersManager {
 public:
  bool CanShowHud(int price, BoosterType type) override {
    // Each query is noted as booster and price, for example "HelpingHand@30", so a test can check
    // both what was asked and how often.
    asked.push_back(engine::EnumName(type) + "@" + std::to_string(price));
    return offered == type;
  }
  // With None no deal is on offer for a real booster, so a test has to name the one it wants.
  BoosterType offered = BoosterType::None;
  std::vector<std::string> asked;
};

class BuyBoosterPopup : public shoptest::ShopFlow {
 protected:
  // There is no leading slash: Tap takes the path as it is, while Label puts the slash in front
  // for the lookup.
  static constexpr const char* kPopup = "CanvasUI/WindowLayer/BuyBooster(Clone)/Content/";

  // Reaches the wanted count through the store's own spending and adding. From 57 to 10 it spends
  // 47; when the count is already right it does nothing.
  void SetGems(int gems) {
    auto* store = Get<game::StorageManager>();
    const int have = store->GetEntityCount(EntityType::Gems);
    if (have > gems) store->SpendGems(have - gems);
    if (have < gems) store->AddGems(gems - have);
  }
  int Count(EntityType type) const { return Get<game::StorageManager>()->GetEntityCount(type); }
  // Null when the mediator registered for the window is of another class, which Model passes on as
  // a null model.
  game::BuyBoosterPopupMediator* Popup() const {
    return dynamic_cast<game::BuyBoosterPopupMediator*>(
        Windows()->GetMediatorByWindowType(WindowPopUp::BuyBooster));
  }
  const game::BuyBoosterModel* Model() const { return Popup() != nullptr ? Popup()->Model() : nullptr; }
  // Builds the card from the player's current level, the config and the store, then opens the
  // popup with it. The assertion at the end leaves only this helper, not the calling test, so a
  // caller that needs the model checks it for itself.
  void Open(EntityType booster, BuyType type) {
    auto* user = Get<game::UserManager>();
    auto card = std::make_shared<game::BoosterModel>(booster, user->LevelInfo(), *Get<game::GameConfig>(),
                                                     *Get<game::StorageManager>(), false);
    Windows()->Open(WindowPopUp::BuyBooster, game::Arguments(card, type));
    ASSERT_TRUE(WaitForWindow(WindowPopUp::BuyBooster));
  }
  void CloseAll() {
    Windows()->CloseAll();
    // The frames give the closing time to finish before the next popup is opened.
    Frames(30);
  }
  std::string Label(const std::string& path) const {
    auto* object = engine::GameObject::Find(std::string("/") + kPopup + path);
    auto* text = object != nullptr ? object->GetComponent<game::TextOverride>() : nullptr;
    return text != nullptr ? text->GetText() : "<none>";
  }
};

TEST_F(BuyBoosterPopup, TheOfferDuringAndBeforeALevel) {
  struct Case {
    EntityType booster;
    BuyType type;
    int count;
    int price;
  };
  const Case cases[] = {
      {EntityType::HelpingHand, BuyType::InGame, 1, 600},  // one at the in-level price
      {EntityType::Apple, BuyType::InGame, 3, 20},         // the row's offer
      {EntityType::IceCream, BuyType::InGame, 3, 20},     {EntityType::HelpingHand, BuyType::InLobby, 3, 30},
      {EntityType::BurnProofer, BuyType::InLobby, 3, 30},
  };
  ReachTheLobby();
  // A count that matches no price or amount in the table, so the gems label cannot be right by
  // showing another number.
  SetGems(57);
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.booster) + " " + engine::EnumName(c.type));
    Open(c.booster, c.type);
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->Count, c.count);
    EXPECT_EQ(Model()->Price, c.price);
    EXPECT_EQ(Label("Booster/Count"), "X" + std::to_string(c.count));
    EXPECT_EQ(Label("Buttons/Buy/BtnBuy/Price/Count"), std::to_string(c.price));
    EXPECT_EQ(Label("GemsPanel/Count"), "57");
    EXPECT_FALSE(Label("Title").empty());
    CloseAll();
  }
  // Language 1 gives the German picture and 0 the English one; going through 0 last leaves the
  // game in English.
  for (int language : {1, 0}) {
    Get<game::LocalizationManager>()->SetLocalization(language, false);
    Open(EntityType::HelpingHand, BuyType::InLobby);
    Shoot(std::string("buy_booster_") + (language == 0 ? "en" : "de") + ".png");
    CloseAll();
  }
}

TEST_F(BuyBoosterPopup, APurchaseFliesTheBoosterAndBeforeALevelChoosesIt) {
  ReachTheLobby();
  // The callback holds this list by reference, so the list has to be there whenever the event
  // fires during the test.
  std::vector<BoosterType> chosen;
  Get<game::BoosterManager>()->BOOSTER_SELECT_AND_APPLY.Add(
      game::Callback<BoosterType>([&chosen](BoosterType type) { chosen.push_back(type); }));
  // Enough for both purchases: 700 - 600 leaves 100 after the in-level one, and 100 - 30 leaves 70
  // after the lobby one. The boosters grow by 1 and then by 3, which makes the hands + 4 below.
  SetGems(700);
  const int hands = Count(EntityType::HelpingHand);
  Open(EntityType::HelpingHand, BuyType::InGame);
  ASSERT_TRUE(Tap(std::string(kPopup) + "Buttons/Buy/BtnBuy"));
  EXPECT_EQ(Count(EntityType::Gems), 100);
  EXPECT_EQ(Count(EntityType::HelpingHand), hands + 1);
  EXPECT_TRUE(chosen.empty()) << "in a level nothing is chosen";
  EXPECT_TRUE(FramesUntil([this] { return !Windows()->IsOpen(WindowPopUp::BuyBooster); }, 120));
  // Touches come back only when the flight has landed, and the second purchase needs its tap to
  // get through.
  ASSERT_TRUE(WaitForTouches()) << "the booster's flight lands";

  Open(EntityType::HelpingHand, BuyType::InLobby);
  ASSERT_TRUE(Tap(std::string(kPopup) + "Buttons/Buy/BtnBuy"));
  EXPECT_EQ(Count(EntityType::Gems), 70);
  EXPECT_EQ(Count(EntityType::HelpingHand), hands + 4);
  // One entry after two purchases: the lobby purchase chose the booster once and the in-level one
  // added nothing.
  EXPECT_EQ(chosen, std::vector<BoosterType>{BoosterType::HelpingHand});
  EXPECT_TRUE(FramesUntil([this] { return !Windows()->IsOpen(WindowPopUp::BuyBooster); }, 120));
}

TEST_F(BuyBoosterPopup, TooFewGemsAndTheGemsPanelLeadToTheBankAndTheCountFollowsTheStore) {
  ReachTheLobby();
  // Short of the 30 that the lobby offer costs, so the tap on the buy button cannot go through.
  SetGems(10);
  // Empties the log, so that the Logged check below speaks only for what happens from here on.
  Clear();
  Open(EntityType::HelpingHand, BuyType::InLobby);
  ASSERT_TRUE(Tap(std::string(kPopup) + "Buttons/Buy/BtnBuy"));
  EXPECT_TRUE(FramesUntil([this] { return Windows()->IsOpen(WindowPopUp::BankPopUp); }, 60));
  EXPECT_FALSE(Logged("PurchaseDealBoostersManager")) << "the deal's stand-in is never asked";
  EXPECT_EQ(Count(EntityType::Gems), 10) << "nothing spent";
  EXPECT_TRUE(Windows()->IsOpen(WindowPopUp::BuyBooster)) << "the popup stays behind the bank";
  Get<game::StorageManager>()->AddGems(100);  // as a purchase in the bank would
  // The model has the new count, 10 + 100, as soon as the store changes; the label is read only
  // after two more frames.
  EXPECT_EQ(Model()->CountGems, 110);
  Frames(2);
  EXPECT_EQ(Label("GemsPanel/Count"), "110");
  CloseAll();

  Open(EntityType::Apple, BuyType::InGame);
  Clear();
  // With 110 gems against a price of 20 there is no shortage here, so the bank can only have been
  // opened by the tap on the panel.
  ASSERT_TRUE(Tap(std::string(kPopup) + "GemsPanel"));
  EXPECT_TRUE(FramesUntil([this] { return Windows()->IsOpen(WindowPopUp::BankPopUp); }, 60));
  EXPECT_EQ(Count(EntityType::Gems), 110);
  CloseAll();
}

TEST_F(BuyBoosterPopup, ABoosterWithoutABankRowIsNotSoldAndTheSlotsOpenThePopup) {
  ReachTheLobby();
  SetGems(100);
  Clear();
  const int before = Count(EntityType::TemporaryBurnProofer);
  auto card = std::make_shared<game::BoosterModel>(
      EntityType::TemporaryBurnProofer, Get<game::UserManager>()->LevelInfo(), *Get<game::GameConfig>(),
      *Get<game::StorageManager>(), false);
  // Opened directly and not through Open, because that helper asserts that the window appears, and
  // here it must not.
  Windows()->Open(WindowPopUp::BuyBooster, game::Arguments(card, BuyType::InLobby));
  // Time enough for the window to show up if it were going to, so the check that it is closed
  // means something.
  Frames(30);
  EXPECT_TRUE(Logged("is not sold"));
  EXPECT_FALSE(Windows()->IsOpen(WindowPopUp::BuyBooster));
  EXPECT_EQ(Model(), nullptr);
  // A change in the store after the refused opening would reach any handler the popup had left
  // behind.
  Get<game::StorageManager>()->AddGems(1);  // nothing listens any more
  EXPECT_EQ(Count(EntityType::Gems), 101);
  EXPECT_EQ(Count(EntityType::TemporaryBurnProofer), before);

  // Takes the way the booster slots take, through the presenter, which has to build the card and
  // pass on the buy type by itself.
  Get<game::IBoosterPresenter>()->OpenBuyBooster(EntityType::DoubleCoins,
                                                 Get<game::UserManager>()->LevelInfo(), BuyType::InLobby);
  ASSERT_TRUE(WaitForWindow(WindowPopUp::BuyBooster));
  EXPECT_EQ(Popup()->GetBuyType(), BuyType::InLobby);
  EXPECT_EQ(Model()->Type, BoosterType::DoubleCoins);
  EXPECT_EQ(Model()->Count, 3);
  CloseAll();
}

// Short of gems, the deal when it is offered for the booster at the popup's
// price (its popup opens with the booster), else the bank.
TEST_F(BuyBoosterPopup, TooFewGemsOpenTheBoosterDealWhileItIsOffered) {
  ReachTheLobby();
  SetGems(10);
  auto deals = std::make_shared<BoosterDealDouble>();
  deals->offered = BoosterType::HelpingHand;
  // The double goes in before the new mediator is made and registered, so that the mediator picks
  // up the double and not the real manager.
  Context().InstallByType<game::PurchaseDealBoostersManager>(deals);
  Windows()->ReplaceMediator(WindowPopUp::BuyBooster, std::make_shared<game::BuyBoosterPopupMediator>());
  struct Case {
    EntityType booster;
    BuyType type;
    const char* asked;
    bool deal;
  };
  // Ten gems are too few for all three. The deal is offered for HelpingHand only, so the two
  // HelpingHand cases lead to it at either price, and BurnProofer falls through to the bank.
  const Case cases[] = {
      {EntityType::HelpingHand, BuyType::InLobby, "HelpingHand@30", true},
      {EntityType::HelpingHand, BuyType::InGame, "HelpingHand@600", true},
      {EntityType::BurnProofer, BuyType::InLobby, "BurnProofer@30", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    Open(c.booster, c.type);
    // Cleared after the popup has opened, so that only queries caused by the tap are counted.
    deals->asked.clear();
    Clear();
    ASSERT_TRUE(Tap(std::string(kPopup) + "Buttons/Buy/BtnBuy"));
    Frames(30);
    // Exactly one query, with the price the popup shows: 30 in the lobby and 600 in a level.
    EXPECT_EQ(deals->asked, std::vector<std::string>{c.asked});
    EXPECT_EQ(Logged("Open PurchaseDealBoostersWindow"), c.deal);
    // Deal and bank exclude each other: the bank must stay shut when the deal opens.
    EXPECT_EQ(Windows()->IsOpen(WindowPopUp::BankPopUp), !c.deal);
    EXPECT_EQ(Count(EntityType::Gems), 10) << "nothing spent";
    EXPECT_TRUE(Windows()->IsOpen(WindowPopUp::BuyBooster));
    CloseAll();
  }
}

}  // namespace
