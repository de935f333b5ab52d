// The batch cookers of the shipped scenes (the skewer grill of FishChicken,
// the wraps oven of Mexican): a tap starts a batch, its completion sets out
// the containers up to the shop amount onto their plates and rings, a
// container stays out until its plate is emptied.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Restaurant/Domain/BaseCookerModel.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerTimerView.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerTool3Module.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerTool3View.h"
#include "Restaurant/Level/Modules/Tools/ToolModuleTable.h"
#include "Restaurant/Support/HubRecorder.h"
#include "Restaurant/Support/LevelHarness.h"
#include "Restaurant/Support/LogLines.h"
#include "Restaurant/Support/ReadyBells.h"
#include "engine/Tween/Tweens.h"

namespace game::test {
namespace {

constexpr const char* kGrill = "Level/Table/SkewersModule/Grill";
constexpr const char* kWorking = "Level/Table/SkewersModule/GrillModule/Working";
std::string Plate(int number) {
  return std::string("Level/Table/SkewersModule/SkewerPlate") + (number == 1 ? "" : "_" + std::to_string(number));
}
std::string Skewers(int number) { return Plate(number) + "/Dishes/Skewers"; }

class BatchCookerTest : public LevelHarness {
 protected:
  void SetUp() override {
    LevelHarness::SetUp();
    context->Install(std::make_shared<SessionManager>(), std::make_shared<UILinkManager>());
    context->Get<Injector>()->Inject(context->Get<UILinkManager>());
  }

  void StartKitchen(RestaurantType kind, const Prepare& prepare = nullptr) {
    StartLevel(Level(kind, {}), false, prepare);
    for (const auto& module : ToolModuleTable::CreateModules(*levelView->GetGameObject(), *hub)) {
      AddModule(module);
      if (auto batch = std::dynamic_pointer_cast<CookerTool3Module>(module); batch && !grill) grill = batch;
    }
    events = std::make_unique<HubRecorder>(hub);
    std::vector<std::shared_ptr<DrinkMakerModel>> drinks;
    for (KitchenType kitchen : {KitchenType::Kitchen1, KitchenType::Kitchen2, KitchenType::Kitchen3})
      for (const auto& model : hub->GetKitchen(kitchen).DrinkMakers) drinks.push_back(model);
    drinkBells = std::make_unique<ReadyBells>(*audio, drinks);
    hub->FireStartBarEnded();
  }
  Kitchen& Skewer() { return hub->GetKitchen(KitchenType::Kitchen1); }
  BaseCookerModel& Machine() { return *Skewer().Cookers.at(0); }
  bool Shown(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  // The batch machine's bells: every bell but the juice's next to it.
  int Bells() { return audio->Count("PlaySound BellCookedPrepared") - drinkBells->Count; }

  std::unique_ptr<HubRecorder> events;
  std::unique_ptr<ReadyBells> drinkBells;
  std::shared_ptr<CookerTool3Module> grill;
};

TEST_F(BatchCookerTest, ATapStartsABatchThatSetsOutAContainerOnEveryPlateAndRingsOnce) {
  StartKitchen(RestaurantType::FishChicken);
  ASSERT_EQ(Skewer().Cookers.size(), 1u);
  EXPECT_LT(Machine().Duration, 0);  // idle
  EXPECT_FALSE(Shown(Skewers(1)));
  EXPECT_TRUE(Shown(Plate(2)));
  EXPECT_FALSE(Shown(Plate(3)));  // two plates at shop level 0
  EXPECT_GT(hub->Model().PricesMap.at(Ingredient::FishChickenSkewers), 0);
  const int bells = Bells();

  Tap(kGrill);
  EXPECT_EQ(Machine().GetIngredient(), Ingredient::FishChickenSkewers);
  // The tap itself runs one step of the batch.
  EXPECT_NEAR(Machine().Duration, 6 - 0.02f, 0.03f);
  EXPECT_EQ(events->Count("COLLECT_INGREDIENT"), 0);
  EXPECT_TRUE(Shown("Level/Table/SkewersModule/GrillModule/Timer"));
  // A tap on the running machine only pulses it.
  engine::Tweens::KillAll();
  const float running = Machine().Duration;
  Tap(kGrill);
  EXPECT_TRUE(engine::Tweens::IsTweening(engine::GameObject::Find(kGrill)->GetTransform()));
  EXPECT_LE(Machine().Duration, running);

  Seconds(6.1);
  EXPECT_TRUE(Machine().IsEmpty());
  EXPECT_TRUE(Shown(Skewers(1)));
  EXPECT_TRUE(Shown(Skewers(2)));
  EXPECT_FALSE(Shown(Skewers(3)));
  EXPECT_EQ(Skewer().Spots[0]->LastIngredient(), Ingredient::FishChickenSkewers);
  EXPECT_EQ(Skewer().Spots[1]->LastIngredient(), Ingredient::FishChickenSkewers);
  EXPECT_EQ(Bells(), bells + 1);
  EXPECT_FALSE(Shown("Level/Table/SkewersModule/GrillModule/Timer"));
  Seconds(1);
  EXPECT_EQ(Bells(), bells + 1);
}

TEST_F(BatchCookerTest, AContainerStillOutKeepsItsPlateAndAThrownAwayPlateIsRefilledByTheNextBatch) {
  StartKitchen(RestaurantType::FishChicken);
  Tap(kGrill);
  Seconds(6.1);
  // Something else on plate 1 first: the next product goes on top whatever it holds.
  DoubleTap(Plate(2));
  EXPECT_EQ(events->Count("ITEM_RECYCLE"), 1);
  EXPECT_FALSE(Shown(Skewers(2)));
  Skewer().Spots[1]->Add(Ingredient::FishChickenBread);
  const int bells = Bells();
  Tap(kGrill);
  Seconds(6.1);
  EXPECT_EQ(Bells(), bells + 1);
  EXPECT_EQ(Skewer().Spots[0]->Dish().Count(), 1u);  // kept, nothing added
  ASSERT_EQ(Skewer().Spots[1]->Dish().Count(), 2u);
  EXPECT_EQ(Skewer().Spots[1]->LastIngredient(), Ingredient::FishChickenSkewers);
  EXPECT_TRUE(Shown(Skewers(2)));

  // Every container out: a batch only rings.
  Tap(kGrill);
  Seconds(6.1);
  EXPECT_EQ(Bells(), bells + 2);
  EXPECT_EQ(Skewer().Spots[0]->Dish().Count(), 1u);
  EXPECT_EQ(Skewer().Spots[1]->Dish().Count(), 2u);
}

TEST_F(BatchCookerTest, TheRunningLookFollowsTheTimerOneStepLate) {
  StartKitchen(RestaurantType::FishChicken);
  ASSERT_NE(grill, nullptr);
  auto shown = [] {
    engine::GameObject* working = engine::GameObject::Find(kWorking);
    return working != nullptr && working->ActiveSelf();
  };
  Frame(2);
  grill->OnMachineClicked(nullptr);  // runs the batch's first step at once
  EXPECT_FALSE(shown());
  grill->OnFIXED_TICK();
  EXPECT_TRUE(shown());
  Machine().Duration = 0.001f;
  grill->OnFIXED_TICK();  // completes: the timer hides
  EXPECT_TRUE(Machine().IsEmpty());
  EXPECT_TRUE(shown());
  grill->OnFIXED_TICK();
  EXPECT_FALSE(shown());
}

TEST_F(BatchCookerTest, InstantCookCompletesTheBatchWithinTheTap) {
  StartKitchen(RestaurantType::FishChicken, [](GameModel& model, LevelView&) { model.CookingFactor = 0; });
  Tap(kGrill);
  EXPECT_TRUE(Machine().IsEmpty());
  EXPECT_TRUE(Shown(Skewers(1)));
  EXPECT_EQ(Skewer().Spots[0]->LastIngredient(), Ingredient::FishChickenSkewers);
}

TEST_F(BatchCookerTest, AnIdleMachineSetToZeroFromOutsideCompletesABatchAtTheNextStep) {
  StartKitchen(RestaurantType::FishChicken);
  Frame(3);
  // The continue offer sets cooked-or-burnt slots to their burn time, here 0.
  Machine().Duration = Machine().BurntDuration;
  Frame(2);  // a frame that runs a fixed step
  EXPECT_TRUE(Shown(Skewers(1)));
  EXPECT_EQ(Skewer().Spots[0]->LastIngredient(), Ingredient::FishChickenSkewers);
}

TEST_F(BatchCookerTest, ThePausedLevelHoldsTheBatchAndTheTimeScaleSpeedsIt) {
  StartKitchen(RestaurantType::FishChicken);
  Tap(kGrill);
  hub->SetPause(true);
  Seconds(2);
  EXPECT_NEAR(Machine().Duration, 6, 0.05f);
  hub->SetPause(false);
  engine::Time::SetTimeScale(2);
  Seconds(1);
  engine::Time::SetTimeScale(1);
  // Twice the fixed steps ran, each of twice the time.
  EXPECT_NEAR(Machine().Duration, 2, 0.1f);
}

TEST_F(BatchCookerTest, TheWrapsOvenSetsItsWrapsOnTheThirdStationsPlates) {
  StartKitchen(RestaurantType::Mexican);
  Kitchen& wraps = hub->GetKitchen(KitchenType::Kitchen3);
  ASSERT_EQ(wraps.Cookers.size(), 1u);
  ASSERT_EQ(wraps.Spots.size(), 2u);
  const std::string wrap = "Level/Table/MexicanWraps/WrapsSpotsModule/WrapsPlate/Wrap";
  EXPECT_FALSE(Shown(wrap));
  Tap("Level/Table/MexicanWraps/MexicanWrapsOvenModule/Oven");
  Seconds(6.1);
  EXPECT_TRUE(Shown(wrap));
  EXPECT_EQ(wraps.Spots[0]->LastIngredient(), Ingredient::MexicanWraps);
  // The wrap lies over plate 1 with no tap target of its own: a tap there is the plate's.
  DoubleTap(wrap);
  EXPECT_EQ(events->Count("ITEM_RECYCLE"), 1);
  EXPECT_FALSE(Shown(wrap));
  EXPECT_EQ(CountLogged("Missing asset"), 0);
}

}  // namespace
}  // namespace game::test
