// The nine in-level boosters on a running level: the timed clock, the
// permanent boosters on the fast-food kitchen's pans and juice machine, the
// helping hand's plate and drink passes, and the end of each timed twin.
#include <gtest/gtest.h>

#include <stdexcept>

#include <memory>
#include <string>
#include <vector>

#include "Main/Config/GameConfig.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Restaurant/Domain/BaseCookerModel.h"
#include "Restaurant/Domain/DrinkMakerModel.h"
#include "Restaurant/Level/Modules/Boosters/BurnProoferModule.h"
#include "Restaurant/Level/Modules/Boosters/BurnProoferTemporaryModule.h"
#include "Restaurant/Level/Modules/Boosters/DoubleCoinsModule.h"
#include "Restaurant/Level/Modules/Boosters/EasyComboModule.h"
#include "Restaurant/Level/Modules/Boosters/EasyComboTemporaryModule.h"
#include "Restaurant/Level/Modules/Boosters/HelpingHandModule.h"
#include "Restaurant/Level/Modules/Boosters/HelpingHandTemporaryModule.h"
#include "Restaurant/Level/Modules/Boosters/InstantCookModule.h"
#include "Restaurant/Level/Modules/Boosters/InstantCookTemporaryModule.h"
#include "Restaurant/Level/Modules/Tools/ToolModuleTable.h"
#include "Restaurant/Level/Order/OrderController.h"
#include "Restaurant/Level/Order/OrderModel.h"
#include "Restaurant/Support/ChangeCounter.h"
#include "Restaurant/Support/HubRecorder.h"
#include "Restaurant/Support/LevelHarness.h"
#include "engine/Runtime/Time.h"

namespace game::test {
namespace {

constexpr const char* kRaw = "Level/Table/RawSteakModule";
constexpr float kFrame = 1.0f / 60.0f;

// Serves a plate of the named kitchen as the plate modules do: the first
// open order that wants it is served and the plate emptied.
struct PlateServer {
  void OnAutoComplete(KitchenType kitchen, int index) {
    calls.push_back(std::string(engine::EnumName(kitchen)) + " " + std::to_string(index));
    // A negative index is the drinks pass, which names no plate; it is only recorded.
    if (index < 0) return;
    SpotModel& plate = *hub->GetKitchen(kitchen).Spots.at(index);
    int seat = 0;
    int dish = 0;
    // The check fills in the seat and the dish. Without a matching order the plate stays full, to
    // be offered again.
    if (!hub->CheckOnFinishOrder(seat, dish, plate.Dish())) return;
    plate.RemoveAll();
    hub->FinishOrder(seat, dish);
  }
  // Null until a test subscribes the server, which is how the tear-down knows whether there is
  // something to remove.
  GameManager* hub = nullptr;
  std::vector<std::string> calls;
};

class BoostersTest : public LevelHarness {
 protected:
  void SetUp() override {
    LevelHarness::SetUp();
    context->Install(std::make_shared<SessionManager>(), std::make_shared<UILinkManager>());
    // The link manager gets its dependencies only now, once both managers are installed.
    context->Get<Injector>()->Inject(context->Get<UILinkManager>());
  }
  void TearDown() override {
    // The subscription points into this fixture, so it is removed before the harness takes the
    // level down.
    if (hub && server.hub != nullptr) hub->AUTO_COMPLETE_DISH.Remove({&server, &PlateServer::OnAutoComplete});
    LevelHarness::TearDown();
  }

  // The first fast-food level, its tools started when asked, the nine booster
  // modules after them in the level's order, the chosen mask set and every
  // chosen booster selected as the level start does.
  void Start(BoosterType chosen, bool withTools = true) {
    StartLevel(config.GetLevel(0), false);
    // The tools come first so that the cookers and machines exist when the boosters start.
    if (withTools)
      for (const auto& module : ToolModuleTable::CreateModules(*levelView->GetGameObject(), *hub))
        AddModule(module);
    AddModule(std::make_shared<BurnProoferModule>());
    AddModule(std::make_shared<DoubleCoinsModule>());
    AddModule(std::make_shared<EasyComboModule>());
    AddModule(std::make_shared<InstantCookModule>());
    helpingHand = std::make_shared<HelpingHandModule>();
    AddModule(helpingHand);
    temporaryHand = std::make_shared<HelpingHandTemporaryModule>();
    AddModule(temporaryHand);
    AddModule(std::make_shared<BurnProoferTemporaryModule>());
    AddModule(std::make_shared<EasyComboTemporaryModule>());
    AddModule(std::make_shared<InstantCookTemporaryModule>());
    // The mask is set before any selection, since the end of a timed booster depends on whether
    // its twin is in it.
    hub->Model().SetUsedBoosters(chosen);
    events = std::make_unique<HubRecorder>(hub);
    hub->FireStartBarEnded();
    // One selection is fired for a set bit, lowest first, so a combined mask gives one signal for
    // each booster and None gives no signal.
    for (int bit = 0; bit < 16; ++bit) {
      const auto value = static_cast<BoosterType>(1 << bit);
      if (HasFlag(chosen, value)) hub->FireSelectBooster(value);
    }
  }

  BaseCookerModel& Slot(int index) { return *hub->GetKitchen(KitchenType::Kitchen1).Cookers.at(index); }
  // The juice machine of the station (its potatoes and cheese-sticks bars stand beside it).
  DrinkMakerModel& Machine() {
    // Several drink makers share the kitchen, so the machine is found by its ingredient and not by
    // position.
    for (const auto& model : hub->GetKitchen(KitchenType::Kitchen1).DrinkMakers)
      if (model->Ingredient == Ingredient::FastFoodJuice) return *model;
    throw std::runtime_error("the station has no juice machine");
  }
  float ConfigComboTimer() const { return config.GetValue(GameParam::ComboTimer); }

  // A plate of that kitchen holding the ingredient, and an order that wants it.
  void ServablePlate(KitchenType kitchen, int seat, Ingredient ingredient) {
    // The plate and the order carry the same single ingredient, so the order check matches them.
    // Without tools the kitchen starts empty and this plate gets index 0.
    auto plate = std::make_shared<SpotModel>(kitchen);
    plate->Add(ingredient);
    hub->GetKitchen(kitchen).Spots.push_back(plate);
    auto order = std::make_shared<OrderModel>(100, Record({Dish("Dish", {ingredient})}), false);
    ASSERT_TRUE(hub->Orders().Add(seat, std::make_shared<OrderController>(order, nullptr)));
  }
  void ServeOnAutoComplete() {
    server.hub = hub.get();
    hub->AUTO_COMPLETE_DISH.Add({&server, &PlateServer::OnAutoComplete});
  }

  std::shared_ptr<HelpingHandModule> helpingHand;
  std::shared_ptr<HelpingHandTemporaryModule> temporaryHand;
  std::unique_ptr<HubRecorder> events;
  PlateServer server;
};

TEST_F(BoostersTest,
       WithNoBoosterTheTimedClockRunsFromOneToZeroOverFortyUnpausedSecondsAndNothingElseChanges) {
  Start(BoosterType::None, false);
  GameModel& model = hub->Model();
  EXPECT_FLOAT_EQ(model.TemporaryBoosterFactor(), 1);
  hub->SetPause(true);
  // Five paused seconds would take 0.125 off the factor if they counted.
  Seconds(5);
  EXPECT_FLOAT_EQ(model.TemporaryBoosterFactor(), 1);
  hub->SetPause(false);
  // 1 - 20 / 40 = 0.5, with a tolerance for the last frame.
  Seconds(20);
  EXPECT_NEAR(model.TemporaryBoosterFactor(), 0.5f, 0.01f);
  // The extra tenth carries the total past 40 seconds, so frame rounding cannot leave a remainder.
  // The other timed tests wait 40.1 for the same reason.
  Seconds(20.1);
  EXPECT_FLOAT_EQ(model.TemporaryBoosterFactor(), 0);
  EXPECT_EQ(model.UsedBoosters(), BoosterType::None);
  EXPECT_FALSE(model.IsBurnProof);
  EXPECT_EQ(model.CoinsFactor, 1);
  EXPECT_EQ(model.CookingFactor, 1);
  EXPECT_FLOAT_EQ(model.ComboTimer, ConfigComboTimer());
  EXPECT_FALSE(helpingHand->IsActive());
  EXPECT_FALSE(temporaryHand->IsActive());
}

TEST_F(BoostersTest, ThePermanentBoostersSetTheModelOnceAndEachIgnoresTheOthersValues) {
  Start(BoosterType::DoubleCoins | BoosterType::EasyCombo | BoosterType::HelpingHand, false);
  GameModel& model = hub->Model();
  // Created after the start, so the changes made by the first selection are not counted.
  ChangeCounter changes(model);
  EXPECT_EQ(model.CoinsFactor, 2);
  EXPECT_FLOAT_EQ(model.ComboTimer, 4);
  EXPECT_TRUE(helpingHand->IsActive());
  EXPECT_FALSE(temporaryHand->IsActive());
  EXPECT_FALSE(model.IsBurnProof);
  EXPECT_EQ(model.CookingFactor, 1);
  // A second selection finds them unsubscribed.
  model.CoinsFactor = 1;
  // Plain assignments raise no change signal, so the count of 0 below covers only the selections
  // that follow.
  model.ComboTimer = 1;
  hub->FireSelectBooster(BoosterType::DoubleCoins);
  hub->FireSelectBooster(BoosterType::EasyCombo);
  EXPECT_EQ(model.CoinsFactor, 1);
  EXPECT_FLOAT_EQ(model.ComboTimer, 1);
  EXPECT_EQ(changes.Count, 0);
}

TEST_F(BoostersTest, TheBurnProoferHoldsCookedFoodAtATenthOfASecond) {
  Start(BoosterType::None);
  Tap(kRaw);
  ASSERT_FALSE(Slot(0).IsEmpty());
  // Selected with a steak already on the first pan, so the flag has to reach a slot in use as well
  // as the empty second one.
  hub->FireSelectBooster(BoosterType::BurnProofer);
  EXPECT_TRUE(hub->Model().IsBurnProof);
  EXPECT_TRUE(Slot(0).IsBurnProof);
  EXPECT_TRUE(Slot(1).IsBurnProof);
  // Long enough to cook and burn a steak; the countdown must stop at 0.1 instead of passing zero.
  Seconds(30);
  EXPECT_FALSE(Slot(0).IsEmpty());
  EXPECT_NEAR(Slot(0).Duration, 0.1f, 0.001f);
}

TEST_F(BoostersTest, InstantCookReadiesCookingFoodLeavesBurntFoodAndMakesDrinksAtOnce) {
  Start(BoosterType::None);
  Tap(kRaw);
  Tap(kRaw);
  ASSERT_FALSE(Slot(1).IsEmpty());
  // A duration below zero marks burnt food, so no waiting is needed to get there.
  Slot(1).Duration = -0.5f;  // burnt
  ASSERT_GT(Machine().Duration, 0);
  // A second station with a drink in progress and no cookers.
  auto other = std::make_shared<DrinkMakerModel>(5, Ingredient::FastFoodJuice);
  hub->GetKitchen(KitchenType::Kitchen2).DrinkMakers.push_back(other);

  hub->FireSelectBooster(BoosterType::InstantCook);
  EXPECT_EQ(hub->Model().CookingFactor, 0);
  // Only the cooking part is skipped: the food is ready and still has its full time before it
  // burns.
  EXPECT_FLOAT_EQ(Slot(0).Duration, Slot(0).BurntDuration);
  EXPECT_FLOAT_EQ(Slot(1).Duration, -0.5f);
  // The cook time drops to 0 for both slots, even the one with burnt food, so whatever comes next
  // is ready at once.
  EXPECT_FLOAT_EQ(Slot(0).FriedDuration, 0);
  EXPECT_FLOAT_EQ(Slot(1).FriedDuration, 0);
  EXPECT_FLOAT_EQ(Machine().Duration, 0);
  // A station without cookers is passed over, and its drink keeps its 5 seconds.
  EXPECT_FLOAT_EQ(other->Duration, 5);
  // The machine added by hand is taken out again before the level is torn down.
  hub->GetKitchen(KitchenType::Kitchen2).DrinkMakers.clear();
}

TEST_F(BoostersTest, TheHelpingHandServesOneKitchenAndTheNextHalfASecondLater) {
  Start(BoosterType::None, false);
  ServeOnAutoComplete();
  ServablePlate(KitchenType::Kitchen1, 0, Ingredient::FastFoodJuice);
  ServablePlate(KitchenType::Kitchen2, 1, Ingredient::FastFoodChicken);
  // Both plates are ready, yet nothing may be served before the booster is selected.
  Frame(3);
  EXPECT_TRUE(server.calls.empty());
  hub->FireSelectBooster(BoosterType::HelpingHand);
  Frame();
  EXPECT_EQ(server.calls, std::vector<std::string>{"Kitchen1 0"});
  EXPECT_EQ(events->Count("DISH_COMPLETE"), 1);
  // Still inside the half second since the first serve; the 0.1 after it makes 0.55 and lets the
  // second kitchen go.
  Seconds(0.45);
  EXPECT_EQ(events->Count("DISH_COMPLETE"), 1);
  Seconds(0.1);
  EXPECT_EQ(events->Count("DISH_COMPLETE"), 2);
  EXPECT_EQ(server.calls.back(), "Kitchen2 0");
  hub->GetKitchen(KitchenType::Kitchen1).Spots.clear();
  hub->GetKitchen(KitchenType::Kitchen2).Spots.clear();
}

TEST_F(BoostersTest, AboveTimeScaleOneTheHelpingHandServesEveryKitchenInOneTick) {
  Start(BoosterType::HelpingHand, false);
  ServeOnAutoComplete();
  ServablePlate(KitchenType::Kitchen1, 0, Ingredient::FastFoodJuice);
  ServablePlate(KitchenType::Kitchen3, 1, Ingredient::FastFoodChicken);
  hub->GetKitchen(KitchenType::Kitchen2)
      .DrinkMakers.push_back(std::make_shared<DrinkMakerModel>(1, Ingredient::FastFoodJuice));
  // The faster scale lifts the limit of one kitchen at a time.
  engine::Time::SetTimeScale(2);
  Frame();
  // The plates of kitchens 1 and 3 come before the drinks of kitchen 2, so the order is by pass
  // and not by kitchen number. The -1 call serves nothing, which leaves two completed dishes.
  EXPECT_EQ(server.calls, (std::vector<std::string>{"Kitchen1 0", "Kitchen3 0", "Kitchen2 -1"}));
  EXPECT_EQ(events->Count("DISH_COMPLETE"), 2);
  for (KitchenType kitchen : GameManager::kAllKitchens) {
    hub->GetKitchen(kitchen).Spots.clear();
    hub->GetKitchen(kitchen).DrinkMakers.clear();
  }
}

TEST_F(BoostersTest, TheHelpingHandRestsWhilePausedAndAfterTheLevelEnded) {
  Start(BoosterType::HelpingHand, false);
  ServeOnAutoComplete();
  ServablePlate(KitchenType::Kitchen1, 0, Ingredient::FastFoodJuice);
  hub->SetPause(true);
  Frame(5);
  EXPECT_TRUE(server.calls.empty());
  hub->SetPause(false);
  // The reason is set directly on the model, so no end-of-level signal is involved and it can be
  // taken back.
  hub->Model().EndReason = GameEndReason::Win;
  Frame(5);
  EXPECT_TRUE(server.calls.empty());
  hub->Model().EndReason = GameEndReason::None;
  // The waiting plate is served on the first free frame: resting postpones the work and does not
  // drop it.
  Frame();
  EXPECT_EQ(server.calls, std::vector<std::string>{"Kitchen1 0"});
  hub->GetKitchen(KitchenType::Kitchen1).Spots.clear();
}

TEST_F(BoostersTest, TheTimedHelpingHandStopsWithTheClockUnlessThePermanentOneWasChosen) {
  Start(BoosterType::TemporaryHelpingHand, false);
  EXPECT_TRUE(temporaryHand->IsActive());
  Seconds(40.1);
  EXPECT_FALSE(temporaryHand->IsActive());
  // The end also takes the booster out of the mask.
  EXPECT_EQ(hub->Model().UsedBoosters(), BoosterType::None);

  Start(BoosterType::TemporaryHelpingHand | BoosterType::HelpingHand, false);
  // The same wait with both twins chosen; now neither the activity nor the mask may change.
  Seconds(40.1);
  EXPECT_TRUE(temporaryHand->IsActive());
  EXPECT_TRUE(helpingHand->IsActive());
  EXPECT_EQ(hub->Model().UsedBoosters(), BoosterType::TemporaryHelpingHand | BoosterType::HelpingHand);
}

TEST_F(BoostersTest, TheTimedBurnProoferEndsForNewFoodOnlyFoodAlreadyOnAPanCannotBurn) {
  Start(BoosterType::TemporaryBurnProofer);
  EXPECT_TRUE(hub->Model().IsBurnProof);
  Tap(kRaw);
  ASSERT_TRUE(Slot(0).IsBurnProof);
  Seconds(40.1);
  EXPECT_FALSE(hub->Model().IsBurnProof);
  EXPECT_EQ(hub->Model().UsedBoosters(), BoosterType::None);
  // The slot keeps its own flag from when it was protected, so clearing the model's flag does not
  // reach it.
  EXPECT_TRUE(Slot(0).IsBurnProof);
  EXPECT_NEAR(Slot(0).Duration, 0.1f, 0.001f);
  // The first pan is still occupied, so this steak lands on the second and takes the model's
  // cleared flag.
  Tap(kRaw);
  ASSERT_FALSE(Slot(1).IsEmpty());
  EXPECT_FALSE(Slot(1).IsBurnProof);
  // Enough for the unprotected steak to cook and run below zero, which means burnt.
  Seconds(15);
  EXPECT_LT(Slot(1).Duration, 0);
}

TEST_F(BoostersTest, TheTimedInstantCooksEndSetsEverySlotsCookTimeToTheFireWarningTime) {
  Start(BoosterType::TemporaryInstantCook);
  EXPECT_EQ(hub->Model().CookingFactor, 0);
  EXPECT_FLOAT_EQ(Slot(0).FriedDuration, 0);
  ChangeCounter changes(hub->Model());
  Seconds(40.1);
  EXPECT_EQ(hub->Model().CookingFactor, 1);
  // Restoring the cooking factor is announced to the model's listeners exactly once.
  EXPECT_EQ(changes.Count, 1);
  EXPECT_EQ(hub->Model().UsedBoosters(), BoosterType::None);
  const float fireTimer = config.GetValue(GameParam::FireTimerTime);
  // The loop covers the empty slots too, since no food was put on in this test.
  for (const auto& slot : hub->GetKitchen(KitchenType::Kitchen1).Cookers)
    EXPECT_FLOAT_EQ(slot->FriedDuration, fireTimer);
}

TEST_F(BoostersTest, TheTimedEasyComboGoesBackToTheConfiguredWindowAtTheEnd) {
  Start(BoosterType::TemporaryEasyCombo, false);
  EXPECT_FLOAT_EQ(hub->Model().ComboTimer, 4);
  {
    // The inner block ends the counter's life before the second start replaces the model it
    // watches.
    ChangeCounter changes(hub->Model());
    Seconds(40.1);
    EXPECT_FLOAT_EQ(hub->Model().ComboTimer, ConfigComboTimer());
    EXPECT_EQ(changes.Count, 1);
    EXPECT_EQ(hub->Model().UsedBoosters(), BoosterType::None);
  }

  // With its permanent twin the end changes nothing.
  Start(BoosterType::TemporaryEasyCombo | BoosterType::EasyCombo, false);
  Seconds(40.1);
  EXPECT_FLOAT_EQ(hub->Model().ComboTimer, 4);
  EXPECT_EQ(hub->Model().UsedBoosters(), BoosterType::TemporaryEasyCombo | BoosterType::EasyCombo);
}

TEST_F(BoostersTest, TheHelpingHandServesTheFirstReadyGlassOfATimedMachineOnItsDrinksPass) {
  // The juice bar's watermelon station (kitchen 2): one timed machine over its glasses.
  const CustomerRestaurantInfo drink = Record({Dish("Drink", {Ingredient::JuicesWatermelon})});
  StartLevel(Level(RestaurantType::Juices, {drink, drink}), false);
  for (const auto& module : ToolModuleTable::CreateModules(*levelView->GetGameObject(), *hub))
    AddModule(module);
  helpingHand = std::make_shared<HelpingHandModule>();
  AddModule(helpingHand);
  events = std::make_unique<HubRecorder>(hub);
  hub->FireStartBarEnded();
  hub->FireSelectBooster(BoosterType::HelpingHand);
  // Long enough for the machine to have filled the first two glasses.
  Seconds(6.2);
  const auto& glasses = hub->GetKitchen(KitchenType::Kitchen2).DrinkMakers;
  ASSERT_GE(glasses.size(), 3u);
  ASSERT_TRUE(glasses[0]->IsReady && glasses[1]->IsReady);
  // The hand is active and glasses are ready, but without an order none is given away.
  EXPECT_EQ(events->Count("GIVE_DISH"), 0);

  orders->CreateOrder(0);
  orders->CreateOrder(1);
  // One frame after the orders arrive only glass 0 is collected, although glass 1 is ready as
  // well.
  Frame();
  EXPECT_EQ(events->Starting("COLLECT_INGREDIENT"),
            (std::vector<std::string>{"COLLECT_INGREDIENT JuicesWatermelon 0"}));
  EXPECT_EQ(events->Count("DISH_COMPLETE"), 1);
  // The next ready glass waits for the half second the serve restarted.
  Seconds(0.45);
  EXPECT_EQ(events->Count("DISH_COMPLETE"), 1);
  // 0.45 + 0.1 passes the half second, and the pass moves on to glass 1.
  Seconds(0.1);
  EXPECT_EQ(events->Count("COLLECT_INGREDIENT JuicesWatermelon 1"), 1);
  EXPECT_EQ(events->Count("DISH_COMPLETE"), 2);
}

}  // namespace
}  // namespace game::test
