// The drink machines of the other kitchens played by taps on their shipped
// scenes: the juice bar's timed watermelon machine over its glasses, its
// fruit-started dragon fruit and orange stations, and the apple juice
// station's machine per glass.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Restaurant/Domain/DrinkMakerModel.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic1View.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic3Module.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic4View.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerWithTimerView.h"
#include "Restaurant/Level/Modules/Tools/Drink/GlassView.h"
#include "Restaurant/Level/Modules/Tools/Drink/GlassView4.h"
#include "Restaurant/Level/Modules/Tools/ToolModuleTable.h"
#include "Restaurant/Support/HubRecorder.h"
#include "Restaurant/Support/LevelHarness.h"
#include "Restaurant/Support/LogLines.h"
#include "Restaurant/Support/ReadyBells.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/UI/Image.h"

namespace game::test {
namespace {

constexpr float kStep = 0.021f;

// Juice bar station 2: the watermelon machine and its glasses.
// The machine pumps; its picture (the tap target) lies on its child of the same name.
constexpr const char* kWatermelonPump = "Level/Table/Watermelon/WatermelonMakerModule/WatermelonMaker";
constexpr const char* kWatermelonMachine =
    "Level/Table/Watermelon/WatermelonMakerModule/WatermelonMaker/WatermelonMaker";
std::string WatermelonGlass(int number) {
  return "Level/Table/Watermelon/WatermelonPlateSpotsModule/WatermelonPlateSpot_" + std::to_string(number) +
         "/WatermelonPlate";
}
// Station 1: the dragon fruit and its plates.
constexpr const char* kDragonFruit = "Level/Table/DragonFruit/RawDragonFruit";
std::string DragonPlate(int number) {
  return "Level/Table/DragonFruit/DragonFruitPlateSpotsModule/DragonFruitPlateSpot_" +
         std::to_string(number) + "/DragonFruitPlate";
}
// Station 3: the oranges and their cups.
constexpr const char* kOranges = "Level/Table/Orange/RawOrangesTrayModule/RawOrangesJuiceTray";
std::string OrangeCup(int number) {
  return "Level/Table/Orange/OrangeJuiceMachineModule/OrangeJuiceMachineSpot_" + std::to_string(number) +
         "/OrangeJuiceCup_delivery";
}
// The hot-dog stand's apple juice glasses.
std::string AppleGlass(int number) {
  return "Level/Table/JuiceGlassesModule/Glass_" + std::to_string(number) + "/JuiceGlass";
}

CustomerRestaurantInfo Orders(const std::string& dish, Ingredient drink) {
  return Record({Dish(dish, {drink})});
}

class DrinkMakerVariantsTest : public LevelHarness {
 protected:
  void SetUp() override {
    LevelHarness::SetUp();
    sessions = std::make_shared<SessionManager>();
    links = std::make_shared<UILinkManager>();
    context->Install(sessions, links);
    context->Get<Injector>()->Inject(links.get());
  }

  // The kind's first level with one-drink customers, its tools started in
  // scene order; the start bar has ended. Orders are opened by hand.
  void StartKitchen(RestaurantType kind, std::vector<CustomerRestaurantInfo> records,
                    const Prepare& prepare = nullptr) {
    StartLevel(Level(kind, std::move(records)), false, prepare);
    tools = ToolModuleTable::CreateModules(*levelView->GetGameObject(), *hub);
    for (const auto& module : tools) AddModule(module);
    events = std::make_unique<HubRecorder>(hub);
    // The one-item bars of the scene (salad bowls, a tomato pot) ring for their own dishes.
    std::vector<std::shared_ptr<DrinkMakerModel>> bars;
    for (auto* bar : levelView->GetGameObject()->GetComponentsInChildren<DrinkMakerLogic1View>())
      if (bar->ToolType == bar->GlassToolType)
        for (const auto& model : hub->GetKitchen(bar->Kitchen()).DrinkMakers) bars.push_back(model);
    barBells = std::make_unique<ReadyBells>(*audio, bars);
    hub->FireStartBarEnded();
  }
  void StartJuices(Ingredient drink = Ingredient::JuicesWatermelon, const Prepare& prepare = nullptr) {
    StartKitchen(RestaurantType::Juices,
                 {Orders("Drink", drink), Orders("Drink", drink), Orders("Drink", drink)}, prepare);
  }

  std::vector<std::shared_ptr<DrinkMakerModel>>& Makers(KitchenType kitchen) {
    return hub->GetKitchen(kitchen).DrinkMakers;
  }
  bool Shown(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  template <class T>
  T* ComponentAt(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  // The drink machines' bells, not the one-item bars'.
  int Bells() { return audio->Count("PlaySound BellCookedPrepared") - barBells->Count; }
  template <class TModule>
  TModule* Tool() {
    for (const auto& module : tools)
      if (auto* typed = dynamic_cast<TModule*>(module.get())) return typed;
    return nullptr;
  }
  engine::Renderer* RendererAt(const std::string& path) { return ComponentAt<engine::SpriteRenderer>(path); }

  std::shared_ptr<SessionManager> sessions;
  std::shared_ptr<UILinkManager> links;
  std::unique_ptr<HubRecorder> events;
  std::unique_ptr<ReadyBells> barBells;
  std::vector<std::shared_ptr<Module<>>> tools;
};

TEST_F(DrinkMakerVariantsTest, TheJuiceBarStartsItsDrinkToolsWithTheShopAmountsOfItsFirstLevel) {
  StartJuices();
  // Two watermelon glasses, then the machine.
  ASSERT_EQ(Makers(KitchenType::Kitchen2).size(), 3u);
  EXPECT_NEAR(Makers(KitchenType::Kitchen2)[2]->Duration, 6, kStep);
  EXPECT_TRUE(Shown(WatermelonGlass(2)));
  EXPECT_FALSE(Shown(WatermelonGlass(3)));
  // Two idle dragon fruit boards and two idle orange machines, their glasses hidden.
  ASSERT_EQ(Makers(KitchenType::Kitchen1).size(), 2u);
  ASSERT_EQ(Makers(KitchenType::Kitchen3).size(), 2u);
  for (KitchenType kitchen : {KitchenType::Kitchen1, KitchenType::Kitchen3})
    for (const auto& model : Makers(kitchen)) EXPECT_FLOAT_EQ(model->Duration, -1);
  EXPECT_FALSE(Shown(DragonPlate(1)));
  EXPECT_FALSE(Shown(OrangeCup(2)));
  EXPECT_TRUE(Shown("Level/Table/Orange/OrangeJuiceMachineModule/OrangeJuiceMachineSpot_2/Machine"));
  EXPECT_FALSE(Shown("Level/Table/Orange/OrangeJuiceMachineModule/OrangeJuiceMachineSpot_3/Machine"));
  EXPECT_EQ(hub->Model().PricesMap.at(Ingredient::JuicesWatermelon), 10);
  EXPECT_EQ(hub->Model().PricesMap.at(Ingredient::JuicesDragonFruit), 10);
  EXPECT_EQ(hub->Model().PricesMap.at(Ingredient::JuicesOrangeJuice), 10);
  Frame();
  EXPECT_EQ(CountLogged("has no module"), 0) << "every drink tool of the juice bar has its module";
}

TEST_F(DrinkMakerVariantsTest, TheWatermelonGlassesFillTogetherAndMachineTapsServeThemInOrder) {
  StartJuices();
  DrinkMakerModel& machine = *Makers(KitchenType::Kitchen2)[2];
  auto* glass1 = ComponentAt<GlassView4>(WatermelonGlass(1));
  auto* glass2 = ComponentAt<GlassView4>(WatermelonGlass(2));
  auto* timer = ComponentAt<engine::Image>(std::string(kWatermelonPump) + "/Timer/Fill");
  ASSERT_NE(glass1, nullptr);
  ASSERT_NE(timer, nullptr);
  Seconds(3);
  EXPECT_TRUE(Shown(std::string(kWatermelonPump) + "/Timer"));
  EXPECT_NEAR(timer->FillAmount(), 0.5f, 0.02f);
  EXPECT_TRUE(Shown(WatermelonGlass(1) + "/Pouring"));
  Seconds(3.1);
  EXPECT_EQ(Bells(), 1);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Makers(KitchenType::Kitchen2)[i]->IsReady) << i;
  EXPECT_EQ(glass1->SrFillStage->GetSprite(), glass1->FillStages().back());
  EXPECT_FALSE(Shown(WatermelonGlass(1) + "/Pouring"));
  EXPECT_FALSE(Shown(std::string(kWatermelonPump) + "/Timer"));

  // Nobody wants a drink: a machine tap changes nothing.
  Tap(kWatermelonMachine);
  EXPECT_TRUE(machine.IsReady);
  EXPECT_EQ(events->Count("GIVE_DISH"), 0);

  for (int seat : {0, 1}) orders->CreateOrder(seat);
  // A tap on a glass lands on the machine: glass 1 is served and the machine restarts.
  Tap(WatermelonGlass(1));
  EXPECT_EQ(events->Starting("COLLECT_INGREDIENT"),
            (std::vector<std::string>{"COLLECT_INGREDIENT JuicesWatermelon 0"}));
  EXPECT_GT(machine.Duration, 5.9f);
  Frame(2);
  // Back empty a step later, pouring; the full glass keeps its picture and pours nothing.
  EXPECT_TRUE(Shown(WatermelonGlass(1)));
  EXPECT_EQ(glass1->SrFillStage->GetSprite(), glass1->FillStages().front());
  EXPECT_TRUE(Shown(WatermelonGlass(1) + "/Pouring"));
  EXPECT_EQ(glass2->SrFillStage->GetSprite(), glass2->FillStages().back());
  EXPECT_FALSE(Shown(WatermelonGlass(2) + "/Pouring"));

  const float running = machine.Duration;
  Tap(kWatermelonMachine);  // glass 2; the running machine is not restarted
  EXPECT_LE(machine.Duration, running);
  EXPECT_EQ(events->Count("COLLECT_INGREDIENT JuicesWatermelon 1"), 1);
  EXPECT_EQ(events->Count("DISH_COMPLETE"), 2);
  // Nothing is ready until the machine completes again, then both glasses are.
  orders->CreateOrder(2);
  Tap(kWatermelonMachine);
  EXPECT_EQ(events->Count("GIVE_DISH"), 2);
  Seconds(6.2);
  EXPECT_EQ(Bells(), 2);
  EXPECT_EQ(glass1->SrFillStage->GetSprite(), glass1->FillStages().back());
  EXPECT_EQ(glass2->SrFillStage->GetSprite(), glass2->FillStages().back());
  hub->FireAutoCompleteDish(KitchenType::Kitchen2, -1);  // the helping hand serves as a machine tap
  EXPECT_EQ(events->Count("GIVE_DISH"), 3);
}

TEST_F(DrinkMakerVariantsTest, ATimedMachineWithoutGlassesNeverServesItsOwnEntry) {
  StartJuices(Ingredient::JuicesWatermelon, [](GameModel&, LevelView& view) {
    for (auto* tool : view.GetGameObject()->GetComponentsInChildren<DrinkMakerLogic4View>())
      tool->Glasses.clear();
  });
  ASSERT_EQ(Makers(KitchenType::Kitchen2).size(), 1u);
  Seconds(6.1);
  EXPECT_TRUE(Makers(KitchenType::Kitchen2)[0]->IsReady);
  orders->CreateOrder(0);
  Tap(kWatermelonMachine);
  hub->FireAutoCompleteDish(KitchenType::Kitchen2, 0);
  EXPECT_EQ(events->Count("GIVE_DISH"), 0);
}

TEST_F(DrinkMakerVariantsTest, InstantCookCompletesEveryRestartAtTheNextRunningStep) {
  StartJuices();
  Seconds(6.1);
  hub->Model().CookingFactor = 0;
  orders->CreateOrder(0);
  Tap(kWatermelonMachine);
  DrinkMakerModel& machine = *Makers(KitchenType::Kitchen2)[2];
  Frame(2);
  EXPECT_TRUE(machine.IsReady);
  EXPECT_EQ(Bells(), 2);

  // The fruit: started at 0, ready at the next step.
  Tap(kDragonFruit);
  Frame(2);
  for (const auto& model : Makers(KitchenType::Kitchen1)) EXPECT_TRUE(model->IsReady);
  EXPECT_EQ(Bells(), 4);
}

TEST_F(DrinkMakerVariantsTest, AFruitTapStartsEveryIdleMachineAndAServedGlassLeavesItsMachineIdle) {
  StartJuices(Ingredient::JuicesDragonFruit);
  auto* tool = Tool<DrinkMakerLogic3Module>();
  ASSERT_NE(tool, nullptr);
  Seconds(3);
  EXPECT_EQ(Bells(), 0) << "idle boards never ring";
  EXPECT_LT(Makers(KitchenType::Kitchen1)[0]->Duration, -3);

  // Two taps before the next step: the second restarts both with new models.
  engine::Renderer* fruit = RendererAt(kDragonFruit);
  tool->AddAllJuice(fruit);
  const DrinkMakerModel* first = Makers(KitchenType::Kitchen1)[0].get();
  tool->AddAllJuice(fruit);
  EXPECT_NE(Makers(KitchenType::Kitchen1)[0].get(), first);
  EXPECT_EQ(events->Count("COLLECT_INGREDIENT JuicesDragonFruit 0"), 2);
  EXPECT_TRUE(Shown(DragonPlate(1)));
  EXPECT_TRUE(Shown(DragonPlate(2)));
  EXPECT_FLOAT_EQ(Makers(KitchenType::Kitchen1)[1]->Duration, 2);

  // Busy boards are skipped.
  Seconds(1);
  Tap(kDragonFruit);
  EXPECT_EQ(events->Count("COLLECT_INGREDIENT"), 4);
  Seconds(1.1);
  EXPECT_EQ(Bells(), 2);
  // Full ones too.
  Tap(kDragonFruit);
  EXPECT_EQ(events->Count("COLLECT_INGREDIENT"), 4);

  // Nobody wants it: a glass tap changes nothing.
  Tap(DragonPlate(2));
  EXPECT_TRUE(Shown(DragonPlate(2)));
  for (int seat : {0, 1}) orders->CreateOrder(seat);
  Tap(DragonPlate(2));
  EXPECT_FALSE(Shown(DragonPlate(2)));
  EXPECT_FLOAT_EQ(Makers(KitchenType::Kitchen1)[1]->Duration, -1);
  EXPECT_FALSE(Makers(KitchenType::Kitchen1)[1]->IsReady);
  EXPECT_EQ(events->Count("GIVE_DISH"), 1);
  EXPECT_EQ(events->Count("COLLECT_INGREDIENT"), 4) << "the collect came with the fruit";

  // Board 2 restarts alone; a tap on its filling plate serves the full plate 1.
  Tap(kDragonFruit);
  EXPECT_EQ(events->Count("COLLECT_INGREDIENT JuicesDragonFruit 1"), 3);
  EXPECT_EQ(events->Count("COLLECT_INGREDIENT JuicesDragonFruit 0"), 2);
  Tap(DragonPlate(2));
  EXPECT_FALSE(Shown(DragonPlate(1)));
  EXPECT_TRUE(Shown(DragonPlate(2)));
  EXPECT_EQ(events->Count("DISH_COMPLETE"), 2);
  // Idle again, board 1 counts on below 0 and is never marked ready.
  Seconds(2.2);
  EXPECT_TRUE(Makers(KitchenType::Kitchen1)[1]->IsReady);
  EXPECT_FALSE(Makers(KitchenType::Kitchen1)[0]->IsReady);
  EXPECT_LT(Makers(KitchenType::Kitchen1)[0]->Duration, -2);
}

TEST_F(DrinkMakerVariantsTest, ATapOnAFillingGlassWithNoneReadyServesNothing) {
  StartJuices(Ingredient::JuicesOrangeJuice);
  orders->CreateOrder(0);
  Tap(kOranges);
  Frame();
  Tap(OrangeCup(1));
  EXPECT_EQ(events->Count("GIVE_DISH"), 0);
  EXPECT_TRUE(Shown(OrangeCup(1)));
  Seconds(6.1);
  hub->FireAutoCompleteDish(KitchenType::Kitchen1, 0);  // another station
  EXPECT_EQ(events->Count("GIVE_DISH"), 0);
  hub->FireAutoCompleteDish(KitchenType::Kitchen3, -1);
  EXPECT_EQ(events->Count("GIVE_DISH"), 1);
  EXPECT_FALSE(Shown(OrangeCup(1)));
}

TEST_F(DrinkMakerVariantsTest, AServedAppleJuiceRestartsItsMachineAndAFillingGlassServesTheLowestFinished) {
  StartKitchen(RestaurantType::HotdogsMeatballs, {Orders("Drink", Ingredient::HotdogsMeatballsAppleJuice),
                                                  Orders("Drink", Ingredient::HotdogsMeatballsAppleJuice),
                                                  Orders("Drink", Ingredient::HotdogsMeatballsAppleJuice)});
  auto& makers = Makers(KitchenType::Kitchen1);
  ASSERT_EQ(makers.size(), 2u);
  EXPECT_TRUE(Shown(AppleGlass(2)));
  EXPECT_FALSE(Shown(AppleGlass(3)));
  EXPECT_FALSE(Shown("Level/Table/JuiceGlassesModule/Glass_3/Machine"));
  orders->CreateOrder(0);
  Tap(AppleGlass(1));
  EXPECT_EQ(events->Count("GIVE_DISH"), 0) << "still filling, none finished";
  Seconds(6.1);
  EXPECT_EQ(Bells(), 2);
  auto* glass = ComponentAt<GlassView>(AppleGlass(2));
  Tap(AppleGlass(2));
  EXPECT_NEAR(makers[1]->Duration, 6, kStep);
  EXPECT_EQ(glass->SrFillStage->GetSprite(), glass->FillStages().front());
  EXPECT_TRUE(Shown(AppleGlass(2)));
  EXPECT_EQ(events->Starting("COLLECT_INGREDIENT"),
            (std::vector<std::string>{"COLLECT_INGREDIENT HotdogsMeatballsAppleJuice 1"}));
  // Glass 2 fills again; a tap on it serves glass 1.
  orders->CreateOrder(1);
  Tap(AppleGlass(2));
  EXPECT_EQ(events->Count("COLLECT_INGREDIENT HotdogsMeatballsAppleJuice 0"), 1);
  EXPECT_NEAR(makers[0]->Duration, 6, kStep);
  EXPECT_EQ(events->Count("DISH_COMPLETE"), 2);
}

}  // namespace
}  // namespace game::test
