/*
 * Checks the booster bag popup from the outside: which boosters it lists and how their rows look,
 * where a tap on a row leads, and what is left after closing. The fixture puts a recording double
 * in place of the purchase popup, so a tap is judged by the booster and buy type it would have
 * offered. A test sets the player's level, opens the bag, fires row buttons directly, and steps
 * frames so that windows and hints can follow. A derived fixture adds scripted fingers for the
 * test on how a touch dismisses a hint.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/HintManager/HintManager.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/UI/BoosterModel.h"
#include "Main/UI/Hints/HintView.h"
#include "Main/UI/ImageOverride.h"
#include "Main/UI/Popups/Exit/ExitPopupMediator.h"
#include "Restaurant/Level/UI/Popups/BoosterPack/BoosterPackPopupMediator.h"
#include "Restaurant/Support/ScriptedFingers.h"
#include "Restaurant/Support/BoosterPresentationHarness.h"
#include "engine/Input/Input.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace game::test {
namespace {

// The purchase popup of these tests: records what it was opened with.
class BuyBoosterDouble : public ExitPopupMediator {
 public:
  // Arguments are read by position: the booster model at 0, the buy type at 1. A missing or null
  // model is recorded as EntityType::None and a missing buy type as InGame, so every opening adds
  // an entry.
  void Initialize(const Arguments& args) override {
    const auto* model = args.TryGet<std::shared_ptr<BoosterModel>>(0);
    const auto* buyType = args.TryGet<BuyType>(1);
    opened.push_back({model != nullptr && *model ? (*model)->Type : EntityType::None,
                      buyType != nullptr ? *buyType : BuyType::InGame});
  }
  struct Opening {
    EntityType type;
    BuyType buyType;
  };
  // Oldest first and not cleared between openings, so a test can index the first and second
  // purchase of one showing.
  std::vector<Opening> opened;
};

class BoosterPackPopupTest : public BoosterPresentationHarness {
 protected:
  // The double is registered after the base set-up and before a test can tap a booster.
  void SetUp() override {
    BoosterPresentationHarness::SetUp();
    windows->ReplaceMediator(WindowPopUp::BuyBooster, buy);
  }
  // The mediator is looked up on each call. The cast gives null if the window type is served by
  // another mediator class.
  BoosterPackPopupMediator* Bag() const {
    return dynamic_cast<BoosterPackPopupMediator*>(windows->GetMediatorByWindowType(WindowPopUp::BoosterPackPopup));
  }
  // Without arguments the bag opens for in-game buying. A failed ASSERT returns from this helper
  // only, not from the calling test.
  void Open(const Arguments& args = Arguments()) {
    windows->Open(WindowPopUp::BoosterPackPopup, args);
    Frame(2);
    ASSERT_TRUE(windows->IsOpen(WindowPopUp::BoosterPackPopup));
  }
  // Searches the rows as they are now, skipping rows without a model, and returns null when the
  // booster isn't listed. Tests call it again after a refresh instead of keeping the pointer.
  BoosterInBagView* Item(BoosterType type) const {
    for (BoosterInBagView* item : Bag()->BoosterViews())
      if (item->Model() != nullptr && item->Model()->BoosterType == type) return item;
    return nullptr;
  }
  // Fires the click event itself, so no finger takes part. The touch test relies on this to open a
  // hint without a press.
  void Tap(BoosterType type) {
    BoosterInBagView* item = Item(type);
    ASSERT_NE(item, nullptr) << engine::EnumName(type);
    item->Button()->OnClick().Invoke();
  }
  // The player at level group `level` (level numbers start at 1).
  void PlayerAtLevel(int level) { context->Get<UserManager>()->SetLevelIndex((level - 1) * 3); }
  // The cast requires both enums to give a booster the same value. The count is added to what the
  // player already has.
  void Own(BoosterType booster, int count) {
    store->ImmediateAddEntities({std::make_shared<Entity>(static_cast<EntityType>(booster), count)});
  }
  // Shared with the windows manager; the fixture keeps its own reference to read the recorded
  // openings.
  std::shared_ptr<BuyBoosterDouble> buy = std::make_shared<BuyBoosterDouble>();
};

TEST_F(BoosterPackPopupTest, ListsTenBoostersInTheirFixedOrderWithCountsNamesAndLocks) {
  // Group 4 becomes level index (4 - 1) * 3 = 9. Ice Cream opens at level 5 and Helping Hand at 6,
  // so locked and unlocked rows both appear.
  PlayerAtLevel(4);
  // The counts the player starts with, and more of two.
  std::vector<int> counts;
  // The starting counts are read from the store, so the test doesn't depend on what a new player
  // is given. The list must keep the order of the rows below, because both are indexed together.
  for (BoosterType type : {BoosterType::BurnProofer, BoosterType::DoubleCoins, BoosterType::EasyCombo,
                           BoosterType::InstantCook, BoosterType::HelpingHand, BoosterType::Apple,
                           BoosterType::IceCream, BoosterType::ThirtySeconds, BoosterType::ThreeCustomer,
                           BoosterType::SecondChance})
    counts.push_back(store->GetBoosterCount(type));
  Own(BoosterType::EasyCombo, 3);
  Own(BoosterType::SecondChance, 12);
  // Index 2 is EasyCombo and index 9 is SecondChance in the list above.
  counts[2] += 3;
  counts[9] += 12;
  Open(Arguments(BuyType::InLobby));
  BoosterPackPopupView* view = Bag()->View();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->TitleText()->GetText(), "Booster bag");
  EXPECT_EQ(view->ContinueText()->GetText(), "Continue");
  struct Row {
    BoosterType type;
    const char* title;
    bool unlocked;
  };
  const std::vector<Row> rows = {
      {BoosterType::BurnProofer, "Burn Proofer", true},   {BoosterType::DoubleCoins, "Double Coins", true},
      {BoosterType::EasyCombo, "Easy Combo", true},       {BoosterType::InstantCook, "Instant Cook", false},
      {BoosterType::HelpingHand, "Helping Hand", false},  {BoosterType::Apple, "Apple", true},
      {BoosterType::IceCream, "Ice Cream", false},        {BoosterType::ThirtySeconds, "+30 Seconds", true},
      {BoosterType::ThreeCustomer, "+3 Customers", true}, {BoosterType::SecondChance, "Second Chance", true},
  };
  const auto& items = Bag()->BoosterViews();
  // Must stop the test on a mismatch, since the loop indexes both lists by the same i.
  ASSERT_EQ(items.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string name = engine::EnumName(rows[i].type);
    ASSERT_NE(items[i]->Model(), nullptr) << name;
    EXPECT_EQ(items[i]->Model()->BoosterType, rows[i].type) << i;
    EXPECT_EQ(items[i]->CountText()->GetText(), "x" + std::to_string(counts[i])) << name;
    EXPECT_EQ(items[i]->TitleText()->GetText(), rows[i].title) << name;
    EXPECT_EQ(items[i]->Model()->IsAvailable, rows[i].unlocked) << name;
    // The icon has a material just when the booster is locked, so "no material" has to equal
    // "unlocked".
    EXPECT_EQ(items[i]->Icon()->GetMaterial() == nullptr, rows[i].unlocked) << name;
    // In the pool's order on screen.
    EXPECT_EQ(items[i]->GetTransform()->GetSiblingIndex(), static_cast<int>(i)) << name;
  }
}

TEST_F(BoosterPackPopupTest, ABoosterThatCannotBeBoughtInALevelSwitchesTheShowingToTheLobbyPurchase) {
  PlayerAtLevel(6);
  Open();
  // Open passed no buy type, and the bag starts as InGame.
  EXPECT_EQ(Bag()->CurrentBuyType(), BuyType::InGame);
  Tap(BoosterType::Apple);
  ASSERT_EQ(buy->opened.size(), 1u);
  EXPECT_EQ(buy->opened[0].type, EntityType::Apple);
  // Apple turned the buy type to InLobby. The change outlasts this purchase: the next booster
  // tapped in the same showing is offered as InLobby too.
  EXPECT_EQ(buy->opened[0].buyType, BuyType::InLobby);
  windows->Close(WindowPopUp::BuyBooster);
  Frame(30);
  Tap(BoosterType::BurnProofer);
  ASSERT_EQ(buy->opened.size(), 2u);
  EXPECT_EQ(buy->opened[1].type, EntityType::BurnProofer);
  EXPECT_EQ(buy->opened[1].buyType, BuyType::InLobby);
}

// The count labels follow the close of the purchase popup, not the store. Three Helping Hands are
// added while the label still reads x0, and it turns to x3 only after the close.
TEST_F(BoosterPackPopupTest, AnInGameBoosterKeepsTheInGamePurchaseAndAPurchasesCloseRefreshesTheCounts) {
  PlayerAtLevel(6);
  Open();
  Tap(BoosterType::HelpingHand);
  ASSERT_EQ(buy->opened.size(), 1u);
  EXPECT_EQ(buy->opened[0].buyType, BuyType::InGame);
  Own(BoosterType::HelpingHand, 3);
  EXPECT_EQ(Item(BoosterType::HelpingHand)->CountText()->GetText(), "x0");
  windows->Close(WindowPopUp::BuyBooster);
  Frame(30);
  ASSERT_NE(Item(BoosterType::HelpingHand), nullptr);
  EXPECT_EQ(Item(BoosterType::HelpingHand)->CountText()->GetText(), "x3");
  // Still ten: a refresh must not append a second set of rows.
  EXPECT_EQ(Bag()->BoosterViews().size(), 10u);
}

TEST_F(BoosterPackPopupTest, ALockedBoosterShowsTheLevelItUnlocksAtInAHint) {
  PlayerAtLevel(1);
  Open();
  Tap(BoosterType::HelpingHand);
  // A locked booster leads to the hint instead of the purchase popup.
  EXPECT_TRUE(buy->opened.empty());
  HintView* hint = hints->InfoPanel();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->InfoText(), "Unlocked at level 6");
  // A second locked tap replaces it.
  Tap(BoosterType::IceCream);
  ASSERT_NE(hints->InfoPanel(), nullptr);
  EXPECT_EQ(hints->InfoPanel()->InfoText(), "Unlocked at level 5");
  // No finger is involved here, so the hint has to go away by itself within this time.
  Seconds(3.5);
  EXPECT_EQ(hints->InfoPanel(), nullptr);
}

TEST_F(BoosterPackPopupTest, TheContinueButtonClosesTheBagAndReturnsItsItems) {
  Open();
  BoosterPackPopupView* view = Bag()->View();
  ASSERT_NE(view, nullptr);
  Frame(60);
  view->ContinueButton()->OnClick().Invoke();
  Frame(60);
  EXPECT_FALSE(windows->IsOpen(WindowPopUp::BoosterPackPopup));
  // The mediator can still be reached after its window has closed; its rows must be gone.
  EXPECT_TRUE(Bag()->BoosterViews().empty());
}

// The bag with the engine's scripted fingers behind the touch service.
class BoosterPackTouchTest : public BoosterPackPopupTest {
 protected:
  // The fingers are attached after the base has installed its services, because Attach works on
  // that context. The script pointer is taken only then.
  void InstallLevelServices() override {
    BoosterPackPopupTest::InstallLevelServices();
    fingers.Attach(loop, *context);
    script = fingers.script;
  }
  // The fingers are detached before the base teardown, the reverse of the order in which they were
  // attached.
  void TearDown() override {
    fingers.Detach();
    BoosterPackPopupTest::TearDown();
  }
  ScriptedFingers fingers;
  // Borrowed from fingers; nothing here deletes it.
  engine::ScriptedInputSource* script = nullptr;
};

TEST_F(BoosterPackTouchTest, ATouchClosesTheUnlockHintOnlyFromTheFrameAfterItOpened) {
  PlayerAtLevel(1);
  Open();
  Tap(BoosterType::HelpingHand);
  Frame(5);
  ASSERT_NE(hints->InfoPanel(), nullptr) << "no touch, no close";
  script->Press(1, {5, 5});
  Frame(2);
  EXPECT_EQ(hints->InfoPanel(), nullptr);
  // Lifted so that the second half starts with no finger down.
  script->Release(1);
  Frame(2);

  // A finger already down when the hint opens is not heard in that frame.
  script->Press(2, {5, 5});
  // This frame makes finger 2 count as already down before the hint opens.
  Frame();
  Tap(BoosterType::IceCream);
  // In the first frame after opening, the held finger is ignored. The second frame hears it and
  // closes the hint.
  Frame();
  EXPECT_NE(hints->InfoPanel(), nullptr);
  Frame();
  EXPECT_EQ(hints->InfoPanel(), nullptr);
  script->Release(2);
  Frame();
}

}  // namespace
}  // namespace game::test
