// The fast-food kitchen played by taps on the shipped scene: raw chicken,
// pans, plates and the juice machine serving the customers of the first
// levels, with the slot phases, throw-aways and the shop rows' fallback.
#include <gtest/gtest.h>

#include <stdexcept>

#include <memory>
#include <string>

#include "LogLib/Log.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Restaurant/Domain/BaseCookerModel.h"
#include "Restaurant/Domain/DrinkMakerModel.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerFoodView.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerTimerView.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerTool1View.h"
#include "Restaurant/Level/Modules/Tools/Cooker/OneAfterAnotherCookerTool1View.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic1View.h"
#include "Restaurant/Level/Modules/Tools/Drink/GlassView.h"
#include "Restaurant/Level/Modules/Tools/Spot/Spot2View.h"
#include "Restaurant/Level/Modules/Tools/Spot/SpotDishView.h"
#include "Restaurant/Level/Modules/Tools/Spot/SpotView.h"
#include "Restaurant/Level/Modules/Tools/ToolModuleTable.h"
#include "Restaurant/Support/HubRecorder.h"
#include "Restaurant/Support/LevelHarness.h"
#include "Restaurant/Support/LogLines.h"
#include "Restaurant/Support/ReadyBells.h"
#include "engine/Physics2D/BoxCollider2D.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Tweens.h"

namespace game::test {
namespace {

// A tap's frame may run one fixed step after it.
constexpr float kStep = 0.021f;
constexpr const char* kRaw = "Level/Table/RawSteakModule";
constexpr const char* kMachine = "Level/Table/DrinkMakerModule/JuiceMaker";

// A pan's object: its pan renderer, its food and its timer.
std::string PanRoot(int number) { return "Level/Table/CookerModule/Grill_" + std::to_string(number) + "/GrillSteak"; }
std::string Pan(int number) { return PanRoot(number) + "/GrillSteak"; }
std::string Plate(int number) { return "Level/Table/SpotModule/SteakReady_" + std::to_string(number); }
std::string Glass(int number) {
  return "Level/Table/DrinkMakerModule/GlassSupport_" + std::to_string(number) + "/Glass" + std::to_string(number);
}

class KitchenToolsTest : public LevelHarness {
 protected:
  void SetUp() override {
    LevelHarness::SetUp();
    sessions = std::make_shared<SessionManager>();
    links = std::make_shared<UILinkManager>();
    context->Install(sessions, links);
    context->Get<Injector>()->Inject(links.get());
  }

  // The shipped level at the index of the configuration with its kitchen's
  // tools started in scene order; the start bar has ended.
  void StartKitchen(int levelIndex, bool withCustomers = true, const Prepare& prepare = nullptr) {
    StartLevel(config.GetLevel(levelIndex), withCustomers, prepare);
    for (const auto& module : ToolModuleTable::CreateModules(*levelView->GetGameObject(), *hub)) AddModule(module);
    events = std::make_unique<HubRecorder>(hub);
    // The station's juice machine beside its potatoes and cheese-sticks bars.
    std::vector<std::shared_ptr<DrinkMakerModel>> juice, sides;
    for (KitchenType kitchen : GameManager::kAllKitchens)
      for (const auto& model : hub->GetKitchen(kitchen).DrinkMakers)
        (model->Ingredient == Ingredient::FastFoodJuice ? juice : sides).push_back(model);
    juiceBells = std::make_unique<ReadyBells>(*audio, juice);
    sideBells = std::make_unique<ReadyBells>(*audio, sides);
    hub->FireStartBarEnded();
  }

  Kitchen& Station() { return hub->GetKitchen(KitchenType::Kitchen1); }
  DrinkMakerModel& JuiceMachine() {
    for (const auto& model : Station().DrinkMakers)
      if (model->Ingredient == Ingredient::FastFoodJuice) return *model;
    throw std::runtime_error("the station has no juice machine");
  }
  BaseCookerModel& Slot(int index) { return *Station().Cookers.at(index); }
  // The juice machine's own ready bells.
  int JuiceBells() { return juiceBells->Count; }
  // The ready bells of the pans: every bell but the drink-style tools' (the
  // juice machine, the potatoes and cheese-sticks bars).
  int PanBells() { return audio->Count("PlaySound BellCookedPrepared") - juiceBells->Count - sideBells->Count; }
  bool Shown(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  template <class T>
  T* ComponentAt(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  // Plays until the predicate holds, at most that many seconds; true when it held.
  template <class Predicate>
  bool PlayUntil(Predicate done, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (done()) return true;
      Frame();
    }
    return done();
  }

  std::shared_ptr<SessionManager> sessions;
  std::shared_ptr<UILinkManager> links;
  std::unique_ptr<HubRecorder> events;
  std::unique_ptr<ReadyBells> juiceBells;
  std::unique_ptr<ReadyBells> sideBells;
};

TEST_F(KitchenToolsTest, TheToolTableStartsEveryFastFoodToolWithTheShopAmountsOfLevelZero) {
  StartKitchen(0);
  EXPECT_EQ(Station().Cookers.size(), 2u);
  EXPECT_EQ(Station().Spots.size(), 2u);
  std::vector<Ingredient> machines;
  for (const auto& model : Station().DrinkMakers) machines.push_back(model->Ingredient);
  EXPECT_EQ(machines, (std::vector<Ingredient>{Ingredient::FastFoodBakedPotatoes, Ingredient::FastFoodCheeseSticks,
                                               Ingredient::FastFoodJuice}))
      << "the station's three machines in scene order";
  EXPECT_TRUE(Shown(Pan(2)));
  EXPECT_FALSE(Shown(Pan(3)));
  EXPECT_FALSE(Shown(Pan(4)));
  EXPECT_TRUE(Shown(Plate(2)));
  EXPECT_FALSE(Shown(Plate(3)));
  // Glasses wait for the machine; the drink and the chicken are priced.
  EXPECT_FALSE(Shown(Glass(1)));
  EXPECT_EQ(hub->Model().PricesMap.at(Ingredient::FastFoodJuice), 10);
  EXPECT_EQ(hub->Model().PricesMap.at(Ingredient::FastFoodChicken), 10);
  Frame();
  EXPECT_EQ(CountLogged("has no module"), 0);
}

TEST_F(KitchenToolsTest, TheFirstLevelsSixJuicesAreServedByTappingTheFilledGlasses) {
  StartKitchen(0);
  int served = 0;
  for (int attempt = 0; attempt < 40 && served < 6; ++attempt) {
    const bool ready = PlayUntil(
        [&] { return (Shown(Glass(1)) || Shown(Glass(2))) && !hub->Orders().Empty(); }, 30);
    ASSERT_TRUE(ready) << "after " << served << " juices";
    const int before = events->Count("ORDER_COMPLETE");
    Tap(Shown(Glass(1)) ? Glass(1) : Glass(2));
    if (events->Count("ORDER_COMPLETE") > before) ++served;
    Seconds(3.2);
  }
  EXPECT_EQ(served, 6);
  int finished = 0;
  for (const auto& line : events->Starting("ORDER_COMPLETE"))
    finished += line.find("FinishAllDishes") != std::string::npos ? 1 : 0;
  EXPECT_EQ(finished, 6);
  EXPECT_EQ(events->Count("GIVE_DISH"), 6);
  EXPECT_EQ(events->Count("COLLECT_INGREDIENT FastFoodJuice"), 6);
}

TEST_F(KitchenToolsTest, TheMachineFillsBothGlassesAtOnceAndAServeRestartsItOnlyOnceFinished) {
  StartKitchen(0, false);
  DrinkMakerModel& machine = JuiceMachine();
  EXPECT_NEAR(machine.Duration, 6, kStep);
  auto* progress = ComponentAt<GlassView>(std::string(kMachine) + "/ProgressGlass");
  ASSERT_NE(progress, nullptr);
  Seconds(6.1);
  EXPECT_TRUE(Shown(Glass(1)));
  EXPECT_TRUE(Shown(Glass(2)));
  EXPECT_FALSE(Shown(Glass(3)));
  EXPECT_TRUE(machine.IsReady);
  EXPECT_EQ(JuiceBells(), 1);
  EXPECT_EQ(progress->SrFillStage->GetSprite(), progress->FillStages().back());  // a full glass

  // Nobody wants a juice: the tap changes nothing.
  Tap(Glass(1));
  EXPECT_TRUE(Shown(Glass(1)));
  EXPECT_LT(machine.Duration, 0);
  EXPECT_EQ(events->Count("GIVE_DISH"), 0);

  // Two orders of one juice each: the first serve restarts the machine, the second does not.
  for (int seat : {0, 1}) orders->CreateOrder(seat);
  Tap(Glass(1));
  EXPECT_FALSE(Shown(Glass(1)));
  EXPECT_NEAR(machine.Duration, 6, kStep);
  EXPECT_FALSE(machine.IsReady);
  Seconds(1);
  const float running = machine.Duration;
  Tap(kMachine);  // serves the first glass still shown
  EXPECT_FALSE(Shown(Glass(2)));
  EXPECT_NEAR(machine.Duration, running - 1.0f / 60.0f, 0.03f);
  EXPECT_EQ(events->Count("DISH_COMPLETE"), 2);
  // At the next completion both glasses come back with their shake.
  Seconds(5.2);
  EXPECT_TRUE(Shown(Glass(1)));
  EXPECT_TRUE(Shown(Glass(2)));
  EXPECT_EQ(JuiceBells(), 2);
  // A machine tap with no glass shown does nothing (the orders are served).
  Tap(kMachine);
  EXPECT_TRUE(Shown(Glass(1)));
}

TEST_F(KitchenToolsTest, TheMachineCountsOnlyWhileTheLevelRunsAndIgnoresTheTimeScale) {
  StartKitchen(0, false);
  DrinkMakerModel& machine = JuiceMachine();
  hub->SetPause(true);
  Seconds(2);
  EXPECT_FLOAT_EQ(machine.Duration, 6);
  hub->SetPause(false);
  engine::Time::SetTimeScale(2);
  Seconds(1);
  engine::Time::SetTimeScale(1);
  // Twice the fixed steps ran, each lowering the countdown by one unscaled step.
  EXPECT_NEAR(machine.Duration, 4, 0.05f);
}

TEST_F(KitchenToolsTest, RawChickenCooksInAPanGoesOnAPlateAndServesTheSecondLevelsOrder) {
  StartKitchen(1, false);
  orders->CreateOrder(0);
  Tap(kRaw);
  EXPECT_NEAR(Slot(0).Duration, 14, kStep);  // six to cook, eight to burn
  EXPECT_EQ(Slot(0).GetIngredient(), Ingredient::FastFoodChicken);
  EXPECT_EQ(events->Count("ADD_RAW_INGREDIENT"), 1);
  auto* timer = ComponentAt<CookerTimerView>(PanRoot(1) + "/Timer");
  ASSERT_NE(timer, nullptr);
  Frame();
  EXPECT_EQ(timer->Type(), TimerType::Green);
  EXPECT_TRUE(Shown(PanRoot(1) + "/Food"));

  // A tap while it cooks only pulses the pan.
  Tap(Pan(1));
  EXPECT_EQ(Slot(0).GetIngredient(), Ingredient::FastFoodChicken);
  EXPECT_TRUE(engine::Tweens::IsTweening(engine::GameObject::Find(Pan(1))->GetTransform()));

  Seconds(6.1);
  EXPECT_EQ(PanBells(), 1);
  EXPECT_EQ(timer->Type(), TimerType::Red);
  events->Clear();
  Tap(Pan(1));
  EXPECT_TRUE(Slot(0).IsEmpty());
  EXPECT_EQ(Station().Spots[0]->LastIngredient(), Ingredient::FastFoodChicken);
  EXPECT_TRUE(Shown(Plate(1) + "/Dishes/Chicken"));
  EXPECT_EQ(events->Starting("COLLECT_INGREDIENT"), (std::vector<std::string>{"COLLECT_INGREDIENT FastFoodChicken 0"}));

  events->Clear();
  Tap(Plate(1));
  const auto lines = events->Starting("");
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "SPOT_CLEAR 0 Kitchen1");
  EXPECT_EQ(lines[1].rfind("GIVE_DISH", 0), 0u);
  EXPECT_EQ(lines[2].rfind("DISH_COMPLETE", 0), 0u);
  EXPECT_EQ(events->Count("ORDER_COMPLETE 0 FinishAllDishes"), 1);
  EXPECT_FALSE(Shown(Plate(1) + "/Dishes/Chicken"));
  EXPECT_TRUE(Station().Spots[0]->Dish().Empty());
}

TEST_F(KitchenToolsTest, CookedChickenLeftInThePanBurnsAndADoubleTapThrowsItAway) {
  StartKitchen(1, false);
  Tap(kRaw);
  Seconds(14.2);
  EXPECT_LT(Slot(0).Duration, 0);
  EXPECT_EQ(sessions->LocalInfo.TutorialBurnCount, 1);
  EXPECT_EQ(ComponentAt<CookerFoodView>(PanRoot(1) + "/Food")->Type(),
            CookerFoodType::Burnt);
  // A tap on burnt food does nothing at all; the plate stays empty.
  Tap(Pan(1));
  EXPECT_TRUE(Station().Spots[0]->Dish().Empty());

  const int bells = PanBells();
  DoubleTap(Pan(1));
  EXPECT_EQ(events->Count("ITEM_RECYCLE"), 1);
  EXPECT_TRUE(Slot(0).IsEmpty());
  Frame();
  EXPECT_EQ(PanBells(), bells + 1);
  Seconds(1);
  EXPECT_EQ(PanBells(), bells + 1);
  EXPECT_LT(Slot(0).Duration, 0);
}

TEST_F(KitchenToolsTest, DoubleTapsOnCookingCookedOrEmptyPansThrowNothingAway) {
  StartKitchen(1, false);
  DoubleTap(Pan(2));  // empty
  Tap(kRaw);
  DoubleTap(Pan(1));  // cooking
  Seconds(7);
  // Cooked: the first touch moves it onto a plate, the second finds an empty pan.
  DoubleTap(Pan(1));
  EXPECT_EQ(events->Count("ITEM_RECYCLE"), 0);
  EXPECT_EQ(Station().Spots[0]->LastIngredient(), Ingredient::FastFoodChicken);
}

TEST_F(KitchenToolsTest, RawTapsFillTheFirstEmptyPanAndWithEveryPanBusyOnlyPulse) {
  StartKitchen(1, false);
  Tap(kRaw);
  Frame(30);
  Tap(kRaw);
  EXPECT_FALSE(Slot(1).IsEmpty());
  EXPECT_GT(Slot(0).Duration, Slot(1).Duration - 1);
  engine::Tweens::KillAll();
  Tap(kRaw);
  EXPECT_EQ(events->Count("ADD_RAW_INGREDIENT"), 2);
  EXPECT_TRUE(engine::Tweens::IsTweening(engine::GameObject::Find(kRaw)->GetTransform()));
  // Cooked food taken off leaves its countdown running; a raw item put in
  // then restarts that pan from the beginning.
  Seconds(6.5);
  Tap(Pan(1));
  ASSERT_TRUE(Slot(0).IsEmpty());
  EXPECT_GT(Slot(0).Duration, 0);
  Tap(kRaw);
  EXPECT_NEAR(Slot(0).Duration, 14, kStep);
}

TEST_F(KitchenToolsTest, BurnProofSlotsStopAtATenthOfASecondAndShowTheirLook) {
  StartKitchen(1, false, [](GameModel& model, LevelView&) { model.IsBurnProof = true; });
  Tap(kRaw);
  Seconds(20);
  EXPECT_FLOAT_EQ(Slot(0).Duration, 0.1f);
  auto* timer = ComponentAt<CookerTimerView>(PanRoot(1) + "/Timer");
  EXPECT_EQ(timer->Type(), TimerType::BurnProof);
  EXPECT_FALSE(Shown(PanRoot(1) + "/Timer/Fire"));
  EXPECT_EQ(sessions->LocalInfo.TutorialBurnCount, 0);
  Tap(Pan(1));
  EXPECT_EQ(Station().Spots[0]->LastIngredient(), Ingredient::FastFoodChicken);
}

TEST_F(KitchenToolsTest, APlateThatServesNobodyIsThrownAwayByADoubleTap) {
  StartKitchen(1, false);
  DoubleTap(Plate(1));  // empty: nothing
  Tap(kRaw);
  Seconds(6.5);
  Tap(Pan(1));
  ASSERT_TRUE(Shown(Plate(1) + "/Dishes/Chicken"));
  DoubleTap(Plate(1));
  EXPECT_EQ(events->Count("ITEM_RECYCLE"), 1);
  EXPECT_EQ(events->Count("SPOT_CLEAR 0 Kitchen1"), 1);
  EXPECT_TRUE(Station().Spots[0]->Dish().Empty());
  EXPECT_FALSE(Shown(Plate(1) + "/Dishes/Chicken"));
  // The helping hand's request with no plate is ignored.
  hub->FireAutoCompleteDish(KitchenType::Kitchen1, -1);
  EXPECT_EQ(events->Count("GIVE_DISH"), 0);
}

TEST_F(KitchenToolsTest, AToolWithoutItsShopRowIsHiddenPricedZeroAndNamedOnce) {
  StartKitchen(1, false, [](GameModel&, LevelView& view) {
    auto* pans = view.GetGameObject()->GetComponentsInChildren<CookerTool1View>()[0];
    pans->ToolType = ItemUpgradeType::SeafoodRice;
    for (auto* drinks : view.GetGameObject()->GetComponentsInChildren<DrinkMakerLogic1View>())
      if (drinks->Ingredient == Ingredient::FastFoodJuice) drinks->GlassToolType = ItemUpgradeType::SeafoodRice;
  });
  EXPECT_TRUE(Station().Cookers.empty());
  EXPECT_FALSE(Shown(Pan(1)));
  EXPECT_EQ(hub->Model().PricesMap.at(Ingredient::FastFoodJuice), 0);
  Seconds(7);
  EXPECT_EQ(CountLogged("The kitchen tool CookerModule is SeafoodRice, which the FastFood shop does not list"), 1);
  EXPECT_EQ(CountLogged("The kitchen tool DrinkMakerModule is SeafoodRice"), 1);
  EXPECT_FALSE(Shown(Glass(1)));
  Tap(kRaw);  // no pan to fill
  EXPECT_EQ(events->Count("ADD_RAW_INGREDIENT"), 0);
}

// The fast-food pans turned into a row of pans laid over one another, each
// with its hit area.
void OneAfterAnotherPans(GameModel&, LevelView& view) {
  auto* old = view.GetGameObject()->GetComponentsInChildren<CookerTool1View>()[0];
  auto* pans = old->GetGameObject()->AddComponent<OneAfterAnotherCookerTool1View>();
  pans->ToolType = old->ToolType;
  pans->SrCookers = old->SrCookers;
  pans->PlateFoods = old->PlateFoods;
  pans->CookerTimers = old->CookerTimers;
  pans->Ingredient = old->Ingredient;
  pans->LinkedIngredient = old->LinkedIngredient;
  pans->Scales = old->Scales;
  for (engine::SpriteRenderer* pan : pans->SrCookers) {
    auto* box = pan->GetGameObject()->AddComponent<engine::BoxCollider2D>();
    box->SetSize({1.6f, 1.6f});
    pans->CookerCollider2Ds.push_back(box);
  }
  engine::Object::DestroyImmediate(old);
}

TEST_F(KitchenToolsTest, PansLaidOverOneAnotherTakeNoTouchWhileCookingOrWhileAnEmptiedPanCountsDown) {
  StartKitchen(1, false, OneAfterAnotherPans);
  ASSERT_EQ(Station().Cookers.size(), 2u);
  engine::Transform* pan = engine::GameObject::Find(Pan(1))->GetTransform();
  Tap(kRaw);
  Frame();
  engine::Tweens::KillAll();
  Tap(Pan(1));  // cooking: not hit at all
  EXPECT_FALSE(engine::Tweens::IsTweening(pan));
  Seconds(6.1);
  Tap(Pan(1));  // cooked: onto plate 1
  EXPECT_TRUE(Slot(0).IsEmpty());
  EXPECT_EQ(Station().Spots[0]->LastIngredient(), Ingredient::FastFoodChicken);
  Frame();
  engine::Tweens::KillAll();
  Tap(Pan(1));  // emptied, its countdown still runs
  EXPECT_FALSE(engine::Tweens::IsTweening(pan));
  EXPECT_GT(Slot(0).Duration, 0);
  // Above time scale 1 the pans keep the hit areas they had.
  Tap(kRaw);
  engine::Time::SetTimeScale(2);
  Frame(3);
  Tap(Pan(1));
  EXPECT_FALSE(engine::Tweens::IsTweening(pan));
  engine::Time::SetTimeScale(1);
  // Their burns are not counted for the burn tutorial.
  Seconds(15);
  EXPECT_LT(Slot(0).Duration, 0);
  EXPECT_EQ(sessions->LocalInfo.TutorialBurnCount, 0);
}

// The fast-food plates turned into plates whose pictures follow their exact
// contents: a marker under plate 1 shows for a plate holding one chicken and
// hides for an empty plate.
void PlatesByContents(GameModel&, LevelView& view) {
  auto* old = view.GetGameObject()->GetComponentsInChildren<SpotView>()[0];
  auto* plates = old->GetGameObject()->AddComponent<Spot2View>();
  plates->ToolType = old->ToolType;
  plates->SrPlates = old->SrPlates;
  plates->GoDishes = old->GoDishes;
  plates->ActivateIngredients.Ingredients = {Ingredient::None, Ingredient::FastFoodChicken};
  engine::GameObject* marker = engine::GameObject::Create("Marker");
  marker->GetTransform()->SetParent(old->GoDishes[0]->GetTransform(), false);
  marker->SetActive(false);
  for (size_t i = 0; i < old->SrPlates.size(); ++i) {
    auto* dishes = old->SrPlates[i]->GetGameObject()->AddComponent<SpotDishView>();
    if (i != 0) continue;
    GameObjectsByIngredientStruct group;
    group.Ingredients = {ListIngredients{{Ingredient::None}}, ListIngredients{{Ingredient::FastFoodChicken}}};
    group.ActiveObject = {ListGameObjects{}, ListGameObjects{{marker}}};
    group.InactiveObject = {ListGameObjects{{marker}}, ListGameObjects{}};
    dishes->GameObjectsByIngredientStructs = {GameObjectsByIngredientStruct{}, group};
    plates->SpotDishViews.push_back(dishes);
  }
  for (size_t i = 1; i < old->SrPlates.size(); ++i) plates->SpotDishViews.push_back(nullptr);
  engine::Object::DestroyImmediate(old);
}

TEST_F(KitchenToolsTest, PlatesDrawnByTheirContentsGiveTheDishBeforeClearingAndIgnoreAForeignPlate) {
  StartKitchen(1, false, PlatesByContents);
  orders->CreateOrder(0);
  const std::string marker = Plate(1) + "/Dishes/Marker";
  Tap(kRaw);
  Seconds(6.1);
  Tap(Pan(1));
  EXPECT_TRUE(Shown(marker));
  // Another station's tool at a plate index this row does not have.
  hub->FireCollectIngredient(Ingredient::FastFoodChicken, 7);
  events->Clear();
  Tap(Plate(1));
  const auto lines = events->Starting("");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("GIVE_DISH", 0), 0u);
  EXPECT_EQ(lines[1], "SPOT_CLEAR 0 Kitchen1");
  EXPECT_EQ(lines[2].rfind("DISH_COMPLETE", 0), 0u);
  EXPECT_FALSE(Shown(marker));
}

class KitchenScreenshotTest : public KitchenToolsTest {
 protected:
  void SetUp() override {
    KitchenToolsTest::SetUp();
    renderer = std::make_unique<engine::RenderSystem>(nullptr);
    renderer->Attach(loop);
  }
  void TearDown() override {
    KitchenToolsTest::TearDown();
    renderer.reset();
  }
  std::unique_ptr<engine::RenderSystem> renderer;
};

TEST_F(KitchenScreenshotTest, TheSecondLevelMidPlayShowsCookingAndCookedChickenAPlatedOneAndFullGlasses) {
  StartKitchen(1);
  Tap(kRaw);
  Seconds(6.2);
  Tap(Pan(1));  // onto plate 1
  Tap(kRaw);
  Seconds(1.5);
  Tap(kRaw);  // pan 2 is still cooking, pan 1 got a fresh one
  Seconds(2);
  ASSERT_TRUE(renderer->SaveScreenshot(std::string(PD_TEST_DATA_DIR) + "/../kitchen_FastFood_1-2.png"));
  EXPECT_TRUE(Shown(PanRoot(1) + "/Timer"));
  EXPECT_TRUE(Shown(PanRoot(2) + "/Food"));
  EXPECT_TRUE(Shown(Plate(1) + "/Dishes/Chicken"));
  EXPECT_TRUE(Shown(Glass(1)));
}

}  // namespace
}  // namespace game::test
