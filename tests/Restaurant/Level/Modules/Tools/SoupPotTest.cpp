// The soup pots of the hot-dog stand (started by a tap) and of the seafood
// kitchen (starting by itself) played on their shipped scenes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Restaurant/Domain/DrinkMakerModel.h"
#include "Restaurant/Level/Modules/Tools/Soup/SoupLogicView.h"
#include "Restaurant/Level/Modules/Tools/ToolModuleTable.h"
#include "Restaurant/Support/HubRecorder.h"
#include "Restaurant/Support/LevelHarness.h"
#include "Restaurant/Support/LogLines.h"
#include "Restaurant/Support/ReadyBells.h"

namespace game::test {
namespace {

// Drives the soup pot of the third kitchen with taps, simulated seconds and hub events, then
// checks the pot's model, the bowl objects of the scene, the recorded hub lines and the count of
// played bells. StartKitchen comes first in each test, since it starts the level, builds the tool
// modules and attaches the recorders the checks read. The pot's Duration is the common measure:
// above zero while a batch cooks, below zero while the pot is idle.
constexpr float kStep = 0.021f;
constexpr const char* kHotdogPot = "Level/Table/Soup/SoupeModule";
std::string HotdogBowl(int number) {
  return "Level/Table/Soup/SoupSpot/SoupSpot_" + std::to_string(number) + "/SoupBowl";
}
std::string SeafoodBowl(int number) {
  return "Level/Table/SoupSpot/SoupSpot_" + std::to_string(number) + "/SoupBowl";
}

class SoupPotTest : public LevelHarness {
 protected:
  void SetUp() override {
    LevelHarness::SetUp();
    context->Install(std::make_shared<SessionManager>(), std::make_shared<UILinkManager>());
    context->Get<Injector>()->Inject(context->Get<UILinkManager>());
  }

  // All four customers carry the same one-soup dish, so a later CreateOrder(0) makes someone want
  // the bowl. The prepare hook goes to StartLevel, ahead of the tool modules, so a test can trim
  // the scene's pot first.
  void StartKitchen(RestaurantType kind, Ingredient soup, const Prepare& prepare = nullptr) {
    std::vector<CustomerRestaurantInfo> records(4, Record({Dish("Soup", {soup})}));
    StartLevel(Level(kind, records), false, prepare);
    for (const auto& module : ToolModuleTable::CreateModules(*levelView->GetGameObject(), *hub))
      AddModule(module);
    // Attached after the modules are added, so their set-up leaves no lines in the record.
    events = std::make_unique<HubRecorder>(hub);
    std::vector<std::shared_ptr<DrinkMakerModel>> others;
    // Kitchen3 is left out on purpose: its maker is the pot, and Bells() subtracts whatever is
    // collected here.
    for (KitchenType other : {KitchenType::Kitchen1, KitchenType::Kitchen2})
      for (const auto& model : hub->GetKitchen(other).DrinkMakers) others.push_back(model);
    otherBells = std::make_unique<ReadyBells>(*audio, others);
    // Fired last, so that both recorders already listen when an automatic pot starts its first
    // batch.
    hub->FireStartBarEnded();
  }
  DrinkMakerModel& Pot() { return *hub->GetKitchen(KitchenType::Kitchen3).DrinkMakers.at(0); }
  // A path that finds nothing counts as not shown, just like an inactive object or one under an
  // inactive parent.
  bool Shown(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  // The pot's bells: every bell but the other stations' drinks (juice, salad bowls, tomato pot, bottle glasses).
  int Bells() { return audio->Count("PlaySound BellCookedPrepared") - otherBells->Count; }

  std::unique_ptr<HubRecorder> events;
  // Null until StartKitchen has run; Bells() needs it.
  std::unique_ptr<ReadyBells> otherBells;
};

TEST_F(SoupPotTest, ATappedPotCooksOneBatchThatFillsTheBowlsAndRingsOnce) {
  StartKitchen(RestaurantType::HotdogsMeatballs, Ingredient::HotdogsMeatballsSoup);
  EXPECT_FLOAT_EQ(Pot().Duration, -1);
  EXPECT_FALSE(Shown(HotdogBowl(1)));
  EXPECT_FALSE(Shown("Level/Table/Soup/SoupSpot/SoupSpot_2")) << "one bowl place at the first upgrade";
  EXPECT_EQ(hub->Model().PricesMap.at(Ingredient::HotdogsMeatballsSoup), 10);
  Seconds(1);
  EXPECT_EQ(Bells(), 0) << "an idle pot never rings";

  Tap(kHotdogPot);
  // The tolerance of one step allows for time that passes within the tap itself.
  EXPECT_NEAR(Pot().Duration, 2, kStep);
  Seconds(1);
  const float cooking = Pot().Duration;
  Tap(kHotdogPot);  // cooking: no restart
  // About one second is left here; a restart would lift Duration back to nearly 2 and fail this.
  EXPECT_LE(Pot().Duration, cooking);
  EXPECT_TRUE(Shown(std::string(kHotdogPot) + "/Timer"));
  // Together with the second before, 2.1 seconds have passed, just over the two-second batch.
  Seconds(1.1);
  EXPECT_TRUE(Shown(HotdogBowl(1)));
  EXPECT_EQ(Bells(), 1);
  EXPECT_FALSE(Shown(std::string(kHotdogPot) + "/Timer"));

  // Nobody wants soup: the bowl stays full.
  Tap(HotdogBowl(1));
  EXPECT_TRUE(Shown(HotdogBowl(1)));
  orders->CreateOrder(0);
  // Drops the lines of the order's creation, so that lines[0] below is the first effect of the
  // tap.
  events->Clear();
  Tap(HotdogBowl(1));
  EXPECT_FALSE(Shown(HotdogBowl(1)));
  const auto lines = events->Starting("");
  ASSERT_GE(lines.size(), 3u);
  // A result of 0 from rfind with start 0 means the line begins with GIVE_DISH.
  EXPECT_EQ(lines[0].rfind("GIVE_DISH", 0), 0u);
  EXPECT_EQ(events->Count("COLLECT_INGREDIENT HotdogsMeatballsSoup 0"), 1);
  // A manual pot waits for the next tap.
  Seconds(1);
  EXPECT_LT(Pot().Duration, -0.9f);
  EXPECT_FALSE(Shown(HotdogBowl(1)));
}

TEST_F(SoupPotTest, TheHelpingHandServesTheFirstFullBowlOfItsOwnStationOnly) {
  StartKitchen(RestaurantType::HotdogsMeatballs, Ingredient::HotdogsMeatballsSoup);
  Tap(kHotdogPot);
  Seconds(2.2);
  orders->CreateOrder(0);
  hub->FireAutoCompleteDish(KitchenType::Kitchen1, -1);
  EXPECT_EQ(events->Count("GIVE_DISH"), 0);
  hub->FireAutoCompleteDish(KitchenType::Kitchen3, -1);
  // The record is not cleared in between, so this one line comes from the Kitchen3 call alone.
  EXPECT_EQ(events->Count("GIVE_DISH"), 1);
}

TEST_F(SoupPotTest, AnAutomaticPotStartsItselfAndRestartsAfterEveryBowlTapWhileABowlIsFree) {
  StartKitchen(RestaurantType::Seafood, Ingredient::SeafoodSoup);
  Frame(2);
  EXPECT_GT(Pot().Duration, 5.9f) << "the first running step starts a batch";
  Seconds(6.1);
  EXPECT_TRUE(Shown(SeafoodBowl(1)));
  EXPECT_EQ(Bells(), 1);
  // The start asked for stays asked for: no new batch until a bowl tap.
  EXPECT_LT(Pot().Duration, 0);
  // The bowl stays full without an order, so the new batch relies on another free bowl.
  Tap(SeafoodBowl(1));  // nobody wants it, yet the tap lets the pot start again
  Frame(2);
  EXPECT_GT(Pot().Duration, 5.8f);
  EXPECT_TRUE(Shown(SeafoodBowl(1)));
}

TEST_F(SoupPotTest, AnAutomaticPotWithEveryBowlFullStaysIdle) {
  StartKitchen(RestaurantType::Seafood, Ingredient::SeafoodSoup, [](GameModel&, LevelView& view) {
    // Both lists are cut to one entry together, which leaves the pot a single bowl place.
    for (auto* pot : view.GetGameObject()->GetComponentsInChildren<SoupLogicView>()) {
      pot->SrGlasses.resize(1);
      pot->Scales.resize(1);
    }
  });
  Seconds(6.2);
  EXPECT_TRUE(Shown(SeafoodBowl(1)));
  Tap(SeafoodBowl(1));  // nobody wants it: the only bowl stays full
  Seconds(1);
  // Had the tap started a batch, about five of its six seconds would still be left here.
  EXPECT_LT(Pot().Duration, -0.9f);
}

TEST_F(SoupPotTest, ThePotFollowsTheTimeScaleAndInstantCookEndsABatchAtTheNextStep) {
  StartKitchen(RestaurantType::HotdogsMeatballs, Ingredient::HotdogsMeatballsSoup);
  Tap(kHotdogPot);
  const float start = Pot().Duration;
  engine::Time::SetTimeScale(2);
  Seconds(0.25);
  engine::Time::SetTimeScale(1);
  // Twice the steps, each taking two steps' worth: four times the time.
  EXPECT_NEAR(start - Pot().Duration, 1.0f, 0.06f);

  // About one second of the batch remained, so 1.2 seconds at normal speed finish it and fill the
  // bowl.
  Seconds(1.2);
  orders->CreateOrder(0);
  // Empties the bowl, so that finding it full again below proves the second batch.
  Tap(HotdogBowl(1));
  hub->Model().CookingFactor = 0;
  Tap(kHotdogPot);
  Frame(2);
  EXPECT_TRUE(Shown(HotdogBowl(1)));
  // One bell for the normal batch and one for the instant batch.
  EXPECT_EQ(Bells(), 2);
}

}  // namespace
}  // namespace game::test
