// The goal-failed continue offers over a running sample level: what each
// offers, the ad placements and their rewards, using and buying the booster,
// giving up with and without an event's cloud hint, and the ad check that a
// store change must not repeat.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Main/Config/ConfigRanges.h"
#include "Main/Managers/LiveOpsManager/ILiveOpsLevelGoalFailed.h"
#include "Main/Managers/LiveOpsManager/LiveOpsGameManager.h"
#include "Main/Managers/SpriteManager/AsyncSprite.h"
#include "Main/UI/LiveOps/LiveOpsLevelGoalFailedView.h"
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/BaseLevelFailedPopupMediator.h"
#include "Restaurant/Support/LevelEndPopupHarness.h"
#include "Restaurant/Support/LevelTestConfig.h"
#include "Restaurant/Support/LogLines.h"
#include "engine/Core/Files.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace game::test {
namespace {

// The second-chance and customers popups are both found under the same root name, so these paths
// fit whichever offer is open. Only one should be open when they are used.
constexpr const char* kUseButton =
    "LevelGoalFailed(Clone)/PopupAnimator/Content/ContentParentInner/ParentForButtons/UseButton";
constexpr const char* kCloseButton = "LevelGoalFailed(Clone)/PopupAnimator/Content/Close_button";

// An event's cloud-hint item that has something to lose.
class LossItem : public Mediator<>, public ILiveOpsLevelGoalFailed {
 public:
  // The item claims no prefab and ignores the one given to Mediate, so it works without a view.
  // What the popup does to it can be read from shown and unmediated.
  std::string ViewType() const override { return "LossItemView"; }
  bool IsTemplateOfView(const PrefabResult&) const override { return false; }
  void Mediate(std::shared_ptr<PrefabResult>, engine::Transform*) override {}
  void Unmediate() override { ++unmediated; }
  void InternalShow() override { shown = true; }
  void InternalHide() override { shown = false; }
  bool IsShowed() const override { return shown; }
  bool shown = false;
  // A counter instead of a flag, so that releasing the item twice would be noticed.
  int unmediated = 0;
};

// The level's strategies with one running event besides the default.
class EventStrategies : public LiveOpsGameManager {
 public:
  int StrategiesCount() const override { return 2; }
  // Hands out the same item on each call, so a test can look at the one the popup received.
  std::vector<std::shared_ptr<Mediator<>>> CreateLevelFailedMediators(engine::Transform*) override {
    return {item};
  }
  std::shared_ptr<LossItem> item = std::make_shared<LossItem>();
};

class LevelGoalFailedPopupTest : public LevelEndPopupHarness {
 protected:
  // Casting to the common base lets one helper open each of the continue offers. The result is
  // null when the window's mediator isn't one of them.
  BaseLevelFailedPopupMediator* Open(WindowPopUp popup) {
    windows->Open(popup);
    Seconds(0.5);
    return dynamic_cast<BaseLevelFailedPopupMediator*>(windows->GetMediatorByWindowType(popup));
  }
  // Presses a button by its scene path, without going through the view. A failed ASSERT leaves
  // only this helper.
  void Click(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    ASSERT_NE(object, nullptr) << path;
    object->GetComponent<engine::Button>()->OnClick().Invoke();
  }
  // Changes one range of the shipped configuration through the callback. Call it before StartAt,
  // so that the level starts with the changed values.
  void ReloadPart(RemoteConfig part, const std::string& range,
                  const std::function<void(nlohmann::json&)>& change) {
    ReloadShippedPart(config, part, range, change);
  }
  void CustomersAdReward(int reward) { SetAdReward(config, kGoalFailedCustomersAdCell, reward); }
};

TEST_F(LevelGoalFailedPopupTest, ATimerLevelOffersThirtySecondsForGemsAndTenSecondsForItsOwnAd) {
  // The only placement with an ad ready, which is what makes the watch button show.
  ads->available = {"10_seconds_ad"};
  StartAt(2);  // 1-3, a timer level
  BaseLevelFailedPopupMediator* popup = Open(WindowPopUp::ThirtySecondsPopup);
  ASSERT_NE(popup, nullptr);
  LevelGoalFailedPopupView* view = popup->View();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->FailedType(), FailedType::TimerIsOver);
  EXPECT_EQ(popup->Placement(), "10_seconds_ad");
  // None of the booster is owned, so the offer is to buy it; the apply button takes that place
  // once one is owned.
  EXPECT_TRUE(Shown(view->BuyButton()));
  EXPECT_FALSE(Shown(view->ApplyButton()));
  EXPECT_EQ(view->PriceText()->GetText(), "300");
  EXPECT_TRUE(Shown(view->WatchButton()));
  EXPECT_TRUE(view->HolderADS()->ActiveInHierarchy());
  EXPECT_EQ(view->AdsBoosterCountText()->GetText(), "+10");
  EXPECT_EQ(popup->Model()->BoosterADSSprite->Name, "Sprites/Currency/TenSeconds");
  EXPECT_EQ(view->TitleText()->GetText(), "Time's up!");
  EXPECT_EQ(view->AdsBoosterText()->GetText(), "Seconds: +10");

  view->WatchButton()->OnClick().Invoke();
  EXPECT_EQ(ads->shown, std::vector<std::string>{"10_seconds_ad"});
  // A report for a different placement must neither close the popup nor add a cap entry.
  ads->Watch("1_customer_ad");
  EXPECT_TRUE(windows->IsOpen(WindowPopUp::ThirtySecondsPopup));
  EXPECT_TRUE(ads->caps.empty());
  ads->Watch("10_seconds_ad");
  EXPECT_EQ(ads->caps, std::vector<std::string>{"10_seconds_ad"});
  EXPECT_EQ(events->Starting("BOOSTER_SELECTED"), std::vector<std::string>{"BOOSTER_SELECTED TenSeconds"});
  EXPECT_TRUE(ClosesAfterItsAnimation(WindowPopUp::ThirtySecondsPopup));
}

struct CustomersAdRow {
  // The number written to the configuration, which is also what the label shows.
  int reward;
  // How far MaxClients must rise, at least one even for a reward of zero.
  int addedCustomers;
};

class CustomersAdRewardTest : public LevelGoalFailedPopupTest,
                              public ::testing::WithParamInterface<CustomersAdRow> {};

// A reward of 0 leaves the label empty but still adds one customer. Rewards of 1 and 2 show "+1"
// and "+2" and add just that many.
TEST_P(CustomersAdRewardTest, TheCustomersAdLetsAtLeastOneMoreCustomerIn) {
  ads->available = {"1_customer_ad"};
  // Set before the level starts and the popup reads the reward.
  CustomersAdReward(GetParam().reward);
  StartAt(0);  // 1-1, a customers level
  // Taken before the ad, so that the check measures the increase and not the level's own limit.
  const int before = Hub()->Model().MaxClients;
  BaseLevelFailedPopupMediator* popup = Open(WindowPopUp::ThreeCustomersPopup);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Placement(), "1_customer_ad");
  EXPECT_EQ(popup->View()->AdsBoosterCountText()->GetText(),
            GetParam().reward != 0 ? "+" + std::to_string(GetParam().reward) : "");
  ads->Watch("10_seconds_ad");
  EXPECT_EQ(Hub()->Model().MaxClients, before);
  ads->Watch("1_customer_ad");
  EXPECT_EQ(Hub()->Model().MaxClients, before + GetParam().addedCustomers);
  EXPECT_EQ(events->Starting("BOOSTER_SELECTED"), std::vector<std::string>{"BOOSTER_SELECTED OneCustomer"});
  EXPECT_TRUE(ClosesAfterItsAnimation(WindowPopUp::ThreeCustomersPopup));
}

INSTANTIATE_TEST_SUITE_P(Rewards, CustomersAdRewardTest,
                         ::testing::Values(CustomersAdRow{0, 1}, CustomersAdRow{1, 1}, CustomersAdRow{2, 2}));

TEST_F(LevelGoalFailedPopupTest, ABurnOnANoBurnLevelOffersTheSecondChanceWhichContinuesBeforeItIsSelected) {
  ads->available = {"second_chance_ad"};
  // Owning one makes the popup offer to use it instead of buying it.
  Own(EntityType::SecondChance, 1);
  StartAt(7);  // 3-2, don't burn
  BaseLevelFailedPopupMediator* popup = Open(WindowPopUp::SecondChancePopup);
  ASSERT_NE(popup, nullptr);
  LevelGoalFailedPopupView* view = popup->View();
  EXPECT_EQ(view->FailedType(), FailedType::YouBurned);
  EXPECT_EQ(popup->Placement(), "second_chance_ad");
  EXPECT_TRUE(Shown(view->WatchButton()));
  // The watch button shows here without the holder that carries the reward count on the timer
  // offer.
  EXPECT_FALSE(view->HolderADS()->ActiveInHierarchy());
  EXPECT_TRUE(Shown(view->ApplyButton()));
  EXPECT_FALSE(Shown(view->BuyButton()));
  // While the popup is open, its apply button is registered under this key. The registration must
  // be gone once the popup has closed.
  EXPECT_EQ(links->Get<engine::Button>(UILinkKey::LevelFailedButton), view->ApplyButton());

  Click(kUseButton);
  // Using the booster spends the only one owned.
  EXPECT_EQ(store->GetEntityCount(EntityType::SecondChance), 0);
  std::vector<std::string> answers;
  // Filters the log to the two kinds of answer without changing their order, since Continue has to
  // come before the selection.
  for (const auto& line : events->Events())
    if (line.rfind("GAME_END_DECISION", 0) == 0 || line.rfind("BOOSTER_SELECTED", 0) == 0)
      answers.push_back(line);
  EXPECT_EQ(answers,
            (std::vector<std::string>{"GAME_END_DECISION Continue", "BOOSTER_SELECTED SecondChance"}));
  EXPECT_TRUE(ClosesAfterItsAnimation(WindowPopUp::SecondChancePopup));
  EXPECT_FALSE(links->Exists(UILinkKey::LevelFailedButton));
}

TEST_F(LevelGoalFailedPopupTest, BuyingSpendsThePriceAndContinuesAndShortOfGemsTheOfferStays) {
  StartAt(2);
  // Emptied first so that the purse holds exactly 299, one short of the price of 300.
  store->SpendGems(store->Gems());
  Own(EntityType::Gems, 299);
  BaseLevelFailedPopupMediator* popup = Open(WindowPopUp::ThirtySecondsPopup);
  ASSERT_NE(popup, nullptr);
  // This test makes no ad available, so there is no watch button.
  EXPECT_FALSE(Shown(popup->View()->WatchButton()));
  popup->View()->BuyButton()->OnClick().Invoke();
  // A purchase that can't be paid changes nothing: the popup stays, the gems stay and no booster
  // is selected.
  EXPECT_TRUE(windows->IsOpen(WindowPopUp::ThirtySecondsPopup));
  EXPECT_EQ(store->Gems(), 299);
  EXPECT_EQ(events->Count("BOOSTER_SELECTED"), 0);

  // Brings the purse to exactly 300. The full price is enough and leaves zero.
  Own(EntityType::Gems, 1);
  popup->View()->BuyButton()->OnClick().Invoke();
  EXPECT_EQ(store->Gems(), 0);
  EXPECT_EQ(events->Starting("BOOSTER_SELECTED"), std::vector<std::string>{"BOOSTER_SELECTED ThirtySeconds"});
  EXPECT_TRUE(ClosesAfterItsAnimation(WindowPopUp::ThirtySecondsPopup));
}

TEST_F(LevelGoalFailedPopupTest, ClosingWithoutAnEventGivesTheLevelUpAtOnce) {
  StartAt(0);
  Open(WindowPopUp::ThreeCustomersPopup);
  // With no event progress to lose, a single click gives up; no hint comes first.
  Click(kCloseButton);
  EXPECT_EQ(events->Starting("GAME_END_DECISION"), std::vector<std::string>{"GAME_END_DECISION Fail"});
  EXPECT_TRUE(ClosesAfterItsAnimation(WindowPopUp::ThreeCustomersPopup));
}

TEST_F(LevelGoalFailedPopupTest, WithAnEventToLoseTheFirstCloseShowsTheCloudHintAndTheSecondGivesUp) {
  StartAt(0);
  auto strategies = std::make_shared<EventStrategies>();
  // Has to be in the context before the popup opens, because the popup takes its event items while
  // opening.
  context->InstallByType<LiveOpsGameManager>(strategies);
  BaseLevelFailedPopupMediator* popup = Open(WindowPopUp::ThreeCustomersPopup);
  ASSERT_NE(popup->CloudHint(), nullptr);
  // The hint is prepared with its text at opening but stays inactive until the first close.
  EXPECT_FALSE(popup->CloudHint()->IsActive());
  EXPECT_EQ(popup->CloudHint()->Text(), "Give up now and your event progress is lost!");
  EXPECT_TRUE(strategies->item->shown);

  // The first click only brings up the warning: the popup stays open and no decision is sent.
  Click(kCloseButton);
  EXPECT_TRUE(popup->CloudHint()->IsActive());
  EXPECT_TRUE(windows->IsOpen(WindowPopUp::ThreeCustomersPopup));
  EXPECT_EQ(events->Count("GAME_END_DECISION"), 0);

  // With the hint already active, the same button now gives the level up.
  Click(kCloseButton);
  EXPECT_EQ(events->Starting("GAME_END_DECISION"), std::vector<std::string>{"GAME_END_DECISION Fail"});
  Seconds(0.5);
  EXPECT_TRUE(ClosesAfterItsAnimation(WindowPopUp::ThreeCustomersPopup));
  EXPECT_FALSE(strategies->item->shown);
  // Released exactly once, after being hidden.
  EXPECT_EQ(strategies->item->unmediated, 1);
  // The hint is switched off again with the popup.
  EXPECT_FALSE(popup->CloudHint()->IsActive());
}

TEST_F(LevelGoalFailedPopupTest, AStoreChangeRebuildsTheOfferButKeepsTheWatchButtonOfItsFirstAdCheck) {
  ads->coolDown = true;
  ads->available = {"10_seconds_ad"};
  StartAt(2);
  BaseLevelFailedPopupMediator* popup = Open(WindowPopUp::ThirtySecondsPopup);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Shown(popup->View()->WatchButton()));
  // Owning the booster swaps buy for apply while the popup is open, and the watch button must
  // survive that rebuild.
  Own(EntityType::ThirtySeconds, 1);
  EXPECT_TRUE(Shown(popup->View()->WatchButton()));
  EXPECT_TRUE(Shown(popup->View()->ApplyButton()));
  EXPECT_FALSE(Shown(popup->View()->BuyButton()));
  // A second store change, this time one that doesn't touch the booster's own count.
  Own(EntityType::Gems, 50);
  EXPECT_TRUE(Shown(popup->View()->WatchButton()));
  // One question for the opening and none for the two store changes. Asking again on each rebuild
  // would make this list longer.
  EXPECT_EQ(ads->asked, std::vector<std::string>{"10_seconds_ad"});
}

TEST_F(LevelGoalFailedPopupTest, ABoosterNoBankRowSellsHasNoBuyButtonAndOneWarning) {
  ReloadPart(RemoteConfig::GeneralData, "BankBoosters!", [](nlohmann::json& values) {
    // Keeps every row except those that sell ThirtySeconds. The empty check comes first because an
    // empty row has no element 0 to compare.
    nlohmann::json kept = nlohmann::json::array();
    for (const auto& row : values)
      if (row.empty() || row[0] != "ThirtySeconds") kept.push_back(row);
    // The parameter is a reference, so this assignment is what carries the change back to the
    // caller.
    values = kept;
  });
  StartAt(2);
  BaseLevelFailedPopupMediator* popup = Open(WindowPopUp::ThirtySecondsPopup);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(Shown(popup->View()->BuyButton()));
  EXPECT_FALSE(Shown(popup->View()->ApplyButton()));
  // Plenty of gems, so that a shortage can't be the reason why nothing is bought.
  Own(EntityType::Gems, 1000);
  const int gems = store->Gems();
  // The button is hidden, but its click event can still be fired; without a price it must do
  // nothing.
  popup->View()->BuyButton()->OnClick().Invoke();
  EXPECT_EQ(store->Gems(), gems);
  EXPECT_TRUE(windows->IsOpen(WindowPopUp::ThirtySecondsPopup));
  // The gem change and the click must not repeat the warning given at opening.
  EXPECT_EQ(CountLogged("No bank booster row sells ThirtySeconds"), 1);
}

}  // namespace
}  // namespace game::test
