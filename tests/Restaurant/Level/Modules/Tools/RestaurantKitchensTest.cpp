// The kitchens of the six other restaurant scenes, played by taps on the
// shipped scenes at the play bot's object paths: every tool gets its module,
// the rows hold the largest shop amount and show the level's, raw food cooks
// in a pan and goes on a plate; and a picture of each kitchen mid-play.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Restaurant/Domain/BaseCookerModel.h"
#include "Restaurant/Domain/DrinkMakerModel.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerTool1View.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerTimerView.h"
#include "Restaurant/Level/Modules/Tools/Cooker/MixerCookerFoodView.h"
#include "Restaurant/Level/Modules/Tools/Cooker/OneAfterAnotherCookerTool1View.h"
#include "Restaurant/Level/Modules/Tools/Raw/RawMainFoodLogic1View.h"
#include "Restaurant/Level/Modules/Tools/Spot/Spot2View.h"
#include "Restaurant/Level/Modules/Tools/Spot/SpotView.h"
#include "Restaurant/Level/Modules/Tools/ToolModuleTable.h"
#include "Restaurant/Level/Modules/Tools/ToolView.h"
#include "Restaurant/Support/HubRecorder.h"
#include "Restaurant/Support/LevelHarness.h"
#include "Restaurant/Support/LogLines.h"
#include "engine/Core/EnumNames.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Tween/Tweens.h"

namespace game::test {
namespace {

// One cooking station of a scene: the bot's paths under "Level/Table/" (a
// "#" stands for the 1-based pan or plate number), the pans' item and food.
struct Station {
  // Kind selects the scene and Kitchen the model inside it. One scene can have several stations,
  // so both are needed to tell rows apart.
  RestaurantType Kind;
  KitchenType Kitchen;
  const char* Raw;
  const char* Pan;
  const char* Plate;
  Ingredient Food;
  // The top a plate must show to take the food (the bun of a hot dog).
  Ingredient Under = Ingredient::None;
  // Marks the stations whose pans carry a MixerCookerFoodView on a "Food" child, which gets an
  // extra check while cooking.
  bool Blender = false;
};

// Two stations for each of six restaurant kinds. The FishChicken rows use Kitchen2 and Kitchen3,
// and its Kitchen1, with the skewer plates, has a test of its own further down.
const Station kStations[] = {
    {RestaurantType::HotdogsMeatballs, KitchenType::Kitchen1, "Hotdogs/RawMeatModule/RawMeat",
     "Hotdogs/MeatCookingModule/HotdogPan_#", "Hotdogs/HotdogSpotsModule/HotdogPlate_#",
     Ingredient::HotdogsMeatballsSausage, Ingredient::HotdogsMeatballsHotdogBun},
    {RestaurantType::HotdogsMeatballs, KitchenType::Kitchen2, "Meatballs/RawMeatballsModule/RawMeatballs",
     "Meatballs/MeatballsCookingModule/MeatballsPan_#", "Meatballs/MeatballsSpotsModule/MeatballsPlate_#",
     Ingredient::HotdogsMeatballsMeatballs},
    {RestaurantType::Seafood, KitchenType::Kitchen1, "Shrimps/RawShrimpsModule/TapArea",
     "Shrimps/ShrimpsCookingModule/ShrimpsCookingSpot_#/Pan/Shrimps",
     "Shrimps/ShrimpsSpots/ShrimpsSpot_#/ShrimpsSpot_#/ShrimpsPlate", Ingredient::SeafoodShrimps},
    {RestaurantType::Seafood, KitchenType::Kitchen2, "Fish/RawSteakModule/RawSteak",
     "Fish/FishCookingModule/FishCookingSpot_#/FishPan/Fish", "Fish/FishSpots/FishSpot_#/FishSpot_#/SteakPlate",
     Ingredient::SeafoodFish},
    {RestaurantType::Juices, KitchenType::Kitchen1, "Lemonade/RawLemonModule/RawLemons",
     "Lemonade/LemonadeMakerModule/LemonadeMakerSpot_#/JuiceMaker",
     "Lemonade/LemonadeSpots/glass_stand_#/LemonadeJuiceSpot_#", Ingredient::JuicesLemonade, Ingredient::None,
     true},
    {RestaurantType::Juices, KitchenType::Kitchen2, "Strawberry/RawStrawberryModule/RawStrawberries",
     "Strawberry/StrawberryJuiceMakerModule/StrawberryJuiceMakerSpot_#/StrawberryJuiceMaker",
     "Strawberry/StrawberryJuiceSpots/strawberry_stand_#/StrawberryJuiceSpot_#", Ingredient::JuicesStrawberry,
     Ingredient::None, true},
    {RestaurantType::RibsWaffles, KitchenType::Kitchen1, "Waffles/RawWaffleModule",
     "Waffles/WafflesCookingModule/WaffleMaker_#", "Waffles/WafflesSpotsModule/WafflesSpot_#/WafflePlate",
     Ingredient::RibsWafflesWaffles},
    {RestaurantType::RibsWaffles, KitchenType::Kitchen2, "Ribs/RawRibsModule",
     "Ribs/RibsCookingModule/RibsCookingSpot_#/RibsPan_#", "Ribs/RibsSpotsModule/RibsSpot_#/RibsPlate",
     Ingredient::RibsWafflesRibs},
    {RestaurantType::Mexican, KitchenType::Kitchen1, "MozzarellaSticks/RawMozzarelaModule",
     "MozzarellaSticks/MozzarellaCookingModule/Cooker#/MozzarellaPan",
     "MozzarellaSticks/MozzarellaSpotsModule/Spot_#/Spot_#/StickPlate", Ingredient::MexicanMozzarellaSticks},
    {RestaurantType::Mexican, KitchenType::Kitchen2, "Nachos/RawNachosModule",
     "Nachos/NachosCookingModule/NachosCookingSpot_#/NachosPan_#", "Nachos/NachosSpotsModule/Spot_#/NachosPlate",
     Ingredient::MexicanNachos},
    {RestaurantType::FishChicken, KitchenType::Kitchen2, "FishModule/RawFish", "FishModule/Pans/FishPan_#",
     "FishModule/Spots/Plate_#/FishPlate", Ingredient::FishChickenFish},
    {RestaurantType::FishChicken, KitchenType::Kitchen3, "ChickenModule/RawChicken", "ChickenModule/Pans/ChickenPan_#",
     "ChickenModule/Spots/Plate_#/ChickenPlate", Ingredient::FishChickenChicken},
};

// The path with its number put in.
std::string At(const char* path, int number) {
  std::string out = std::string("Level/Table/") + path;
  // Replaces every "#", since some paths repeat the number:
  // "Fish/FishSpots/FishSpot_#/FishSpot_#/SteakPlate" with 2 has FishSpot_2 twice. The raw food
  // paths have no "#", so callers pass 0 for them and the number is ignored.
  for (size_t at = out.find('#'); at != std::string::npos; at = out.find('#'))
    out.replace(at, 1, std::to_string(number));
  return out;
}

// Builds the readable test name, such as Seafood_Kitchen2. It stays unique as long as no kind and
// kitchen pair appears twice in kStations.
std::string Name(const Station& station) {
  return std::string(engine::EnumName(station.Kind)) + "_" + std::string(engine::EnumName(station.Kitchen));
}

// Plays the shipped scenes instead of a fixture. StartKitchen() fills tools and events and may be
// called again in the same test once EndLevel() has closed the level before it.
class RestaurantKitchensTest : public LevelHarness {
 protected:
  void SetUp() override {
    LevelHarness::SetUp();
    sessions = std::make_shared<SessionManager>();
    links = std::make_shared<UILinkManager>();
    context->Install(sessions, links);
    context->Get<Injector>()->Inject(links.get());
  }

  // The first shipped level of the kind with its kitchen's tools started in
  // scene order, no customers; the start bar has ended.
  void StartKitchen(RestaurantType kind) {
    int index = -1;
    // The loop stops at the first match, and -1 remains when the config has no level of this kind.
    for (int i = 0; i < config.LevelsCount() && index < 0; ++i)
      if (config.GetLevel(i).Type == kind) index = i;
    ASSERT_GE(index, 0) << engine::EnumName(kind);
    StartLevel(config.GetLevel(index), false);
    tools = ToolModuleTable::CreateModules(*levelView->GetGameObject(), *hub);
    for (const auto& module : tools) AddModule(module);
    // Recording starts after the modules are added and before the start bar ends, so a test sees
    // the events of its own play.
    events = std::make_unique<HubRecorder>(hub);
    hub->FireStartBarEnded();
  }

  // The object at a "Level/..." path, hidden or not.
  engine::GameObject* Object(const std::string& path) {
    // Drops the first part of the path, because the search starts at the level view itself:
    // "Level/Table/X" is looked up as "Table/X". A missing object gives null without a failure,
    // which lets tests check for existence.
    engine::Transform* found = levelView->GetTransform()->Find(path.substr(path.find('/') + 1));
    return found != nullptr ? found->GetGameObject() : nullptr;
  }
  // A missing object counts as not shown, so a false result alone does not prove that the object
  // exists.
  bool Shown(const std::string& path) {
    engine::GameObject* object = Object(path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  template <class T>
  T* ComponentAt(const std::string& path) {
    // Takes the full path from "Level" on, unlike Object(), and gives null both for a missing
    // object and for a missing component.
    engine::GameObject* object = engine::GameObject::Find(path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }

  std::shared_ptr<SessionManager> sessions;
  std::shared_ptr<UILinkManager> links;
  // Kept so that the number of modules can be compared with the number of tool views in the scene.
  std::vector<std::shared_ptr<Module<>>> tools;
  std::unique_ptr<HubRecorder> events;
};

class KitchenStationTest : public RestaurantKitchensTest, public ::testing::WithParamInterface<Station> {};

TEST_P(KitchenStationTest, EveryToolGetsItsModuleAndTheRowsHoldTheLargestShopAmount) {
  const Station& station = GetParam();
  StartKitchen(station.Kind);
  Frame();
  EXPECT_EQ(CountLogged("has no module"), 0);
  // Every tool view of the scene has a module.
  EXPECT_EQ(tools.size(), levelView->GetGameObject()->GetComponentsInChildren<ToolView>().size());
  Kitchen& kitchen = hub->GetKitchen(station.Kitchen);
  EXPECT_EQ(kitchen.Cookers.size(), 2u);  // the shop's amount at level 0
  EXPECT_EQ(kitchen.Spots.size(), 2u);
  // Four pans and four plates, the largest amount the shop sells, at the bot's paths.
  for (int number = 1; number <= 4; ++number) {
    // Existence is checked apart from visibility, because Shown() cannot tell a hidden pan from a
    // missing one.
    EXPECT_NE(Object(At(station.Pan, number)), nullptr) << At(station.Pan, number);
    EXPECT_NE(Object(At(station.Plate, number)), nullptr) << At(station.Plate, number);
    // At shop level 0 the amount is two, so numbers 1 and 2 are visible while 3 and 4 wait hidden
    // in the scene.
    EXPECT_EQ(Shown(At(station.Pan, number)), number <= 2) << At(station.Pan, number);
    EXPECT_EQ(Shown(At(station.Plate, number)), number <= 2) << At(station.Plate, number);
  }
  EXPECT_TRUE(Shown(At(station.Raw, 0)));
  // at() throws when the food has no price at all, so this covers a missing entry as well as a
  // zero one.
  EXPECT_GT(hub->Model().PricesMap.at(station.Food), 0);
}

// Takes one piece of food all the way: raw tap, first pan, timer and food view, plate, and finally
// thrown away.
TEST_P(KitchenStationTest, RawFoodCooksInTheFirstPanAndATapPutsItOnAPlate) {
  const Station& station = GetParam();
  StartKitchen(station.Kind);
  Kitchen& kitchen = hub->GetKitchen(station.Kitchen);
  ASSERT_EQ(kitchen.Cookers.size(), 2u);
  if (station.Under != Ingredient::None)
    for (const auto& spot : kitchen.Spots) spot->Add(station.Under);
  Tap(At(station.Raw, 0));
  BaseCookerModel& slot = *kitchen.Cookers[0];
  ASSERT_EQ(slot.GetIngredient(), station.Food);
  EXPECT_NEAR(slot.Duration, 14, 0.03f);  // six to cook, eight to burn
  EXPECT_TRUE(kitchen.Cookers[1]->IsEmpty());
  // The timer and the jug are read after one more frame, so they have caught up with the model.
  Frame();
  const std::string pan = At(station.Pan, 1);
  const auto timers = levelView->GetGameObject()->GetComponentsInChildren<CookerTool1View>();
  CookerTimerView* timer = nullptr;
  // A scene has a row of pans for each station, so the row is picked by its kitchen. Its first
  // timer belongs to the first pan.
  for (CookerTool1View* row : timers)
    if (row->Kitchen() == station.Kitchen) timer = row->CookerTimers[0];
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->GetGameObject()->ActiveInHierarchy());
  // Green stands for cooking. The same timer is expected to be red further down, once the food is
  // done and the time to burn is running.
  EXPECT_EQ(timer->Type(), TimerType::Green);
  if (station.Blender) {
    auto* jug = ComponentAt<MixerCookerFoodView>(pan + "/Food");  // in its blender
    ASSERT_NE(jug, nullptr);
    EXPECT_EQ(jug->Type(), CookerFoodType::Raw);
  }

  // 14 less 6.2 leaves about 7.8 s. That is below the 8 s mark where cooking ends and far from
  // zero, so the food is ready and not burnt.
  Seconds(6.2);
  EXPECT_EQ(timer->Type(), TimerType::Red);
  Tap(pan);
  EXPECT_TRUE(slot.IsEmpty());
  EXPECT_EQ(kitchen.Spots[0]->LastIngredient(), station.Food);
  // The event names the food and the index of the plate that took it, here plate 0 in the model,
  // which is plate 1 in the scene.
  EXPECT_EQ(events->Count("COLLECT_INGREDIENT " + std::string(engine::EnumName(station.Food)) + " 0"), 1);
  // The food's picture shows on plate 1 and goes when the plate is thrown away.
  engine::GameObject* dishes = engine::GameObject::Find(At(station.Plate, 1) + "/Dishes");
  ASSERT_NE(dishes, nullptr);
  int shown = 0;
  // Each active child adds one to the sum. A plate shows a single picture for its whole content,
  // so even a hot dog, bun and sausage together, gives 1.
  for (engine::Transform* child : dishes->GetTransform()->Children()) shown += child->GetGameObject()->ActiveSelf();
  EXPECT_EQ(shown, 1);
  DoubleTap(At(station.Plate, 1));
  EXPECT_EQ(events->Count("ITEM_RECYCLE"), 1);
  // The model is checked too, so the plate has to be really empty and not merely cleared from
  // view.
  EXPECT_TRUE(kitchen.Spots[0]->Dish().Empty());
}

// One run of both station tests for each row of kStations, so a new row is covered without further
// code.
INSTANTIATE_TEST_SUITE_P(Scenes, KitchenStationTest, ::testing::ValuesIn(kStations),
                         [](const auto& info) { return Name(info.param); });

TEST_F(RestaurantKitchensTest, TheLemonadeStandsTakeTheirDrinkAndTheWaffleMakersLieCloseTogether) {
  StartKitchen(RestaurantType::Juices);
  // Exactly one stand of this type is expected, the lemonade one in Kitchen1, although the scene
  // has a second juice station.
  const auto stands = levelView->GetGameObject()->GetComponentsInChildren<Spot2View>();
  ASSERT_EQ(stands.size(), 1u);
  EXPECT_EQ(stands[0]->Kitchen(), KitchenType::Kitchen1);
  EXPECT_EQ(stands[0]->SpotDishViews.size(), 4u);
  // The first scene has to be closed before another one is started in the same test.
  EndLevel();
  StartKitchen(RestaurantType::RibsWaffles);
  const auto makers = levelView->GetGameObject()->GetComponentsInChildren<OneAfterAnotherCookerTool1View>();
  ASSERT_EQ(makers.size(), 1u);
  // Four colliders, one for each maker the scene can show, although level 0 uses only two.
  EXPECT_EQ(makers[0]->CookerCollider2Ds.size(), 4u);
  EXPECT_EQ(makers[0]->Kitchen(), KitchenType::Kitchen1);
  // A cooking maker takes no touch.
  Kitchen& waffles = hub->GetKitchen(KitchenType::Kitchen1);
  Tap(At("Waffles/RawWaffleModule", 0));
  Frame();
  // Clears the tweens started by the raw food tap, so a tween found on the maker below could only
  // come from touching it.
  engine::Tweens::KillAll();
  Tap(At("Waffles/WafflesCookingModule/WaffleMaker_#", 1));
  EXPECT_FALSE(engine::Tweens::IsTweening(engine::GameObject::Find(At("Waffles/WafflesCookingModule/WaffleMaker_#", 1))->GetTransform()));
  EXPECT_FALSE(waffles.Cookers[0]->IsEmpty());
}

TEST_F(RestaurantKitchensTest, TheRibsJuiceMachineFillsItsGlassesAndTheSkewerPlatesFollowTheMaker) {
  StartKitchen(RestaurantType::RibsWaffles);
  Kitchen& front = hub->GetKitchen(KitchenType::Kitchen1);
  ASSERT_EQ(front.DrinkMakers.size(), 1u);
  // Gives the machine time to fill. Afterwards glasses 1 and 2 are visible and the third is not.
  Seconds(6.1);
  EXPECT_TRUE(Shown("Level/Table/JuiceMachineModule/JuiceGlasses/Glass_1/Glass"));
  EXPECT_TRUE(Shown("Level/Table/JuiceMachineModule/JuiceGlasses/Glass_2/Glass"));
  EXPECT_FALSE(Shown("Level/Table/JuiceMachineModule/JuiceGlasses/Glass_3/Glass"));
  EXPECT_GT(hub->Model().PricesMap.at(Ingredient::RibsWafflesJuice), 0);
  EndLevel();
  StartKitchen(RestaurantType::FishChicken);
  // The model's two spots have to match the scene: the first two skewer plates are visible and the
  // third is not. The first plate carries no number in its name.
  EXPECT_EQ(hub->GetKitchen(KitchenType::Kitchen1).Spots.size(), 2u);
  EXPECT_TRUE(Shown("Level/Table/SkewersModule/SkewerPlate"));
  EXPECT_TRUE(Shown("Level/Table/SkewersModule/SkewerPlate_2"));
  EXPECT_FALSE(Shown("Level/Table/SkewersModule/SkewerPlate_3"));
}

// Adds a renderer to the kitchen tests, so that the scene in play can be saved as a picture.
class KitchenPictureTest : public RestaurantKitchensTest, public ::testing::WithParamInterface<RestaurantType> {
 protected:
  void SetUp() override {
    RestaurantKitchensTest::SetUp();
    renderer = std::make_unique<engine::RenderSystem>(nullptr);
    // Attached before the test body starts a kitchen, so the renderer is part of the loop for the
    // whole play.
    renderer->Attach(loop);
  }
  void TearDown() override {
    RestaurantKitchensTest::TearDown();
    // The renderer goes last, after the base class has taken the level down.
    renderer.reset();
  }
  std::unique_ptr<engine::RenderSystem> renderer;
};

// Each kitchen a few seconds into play: one pan's food plated, fresh food
// cooking in both pans of every station.
TEST_P(KitchenPictureTest, MidPlayEveryStationShowsCookingFoodAndAPlatedOne) {
  const RestaurantType kind = GetParam();
  StartKitchen(kind);
  for (const Station& station : kStations) {
    if (station.Kind != kind) continue;
    if (station.Under != Ingredient::None)
      for (const auto& spot : hub->GetKitchen(station.Kitchen).Spots) spot->Add(station.Under);
    // One portion for each station of the scene, so that all first pans cook side by side through
    // the single wait below.
    Tap(At(station.Raw, 0));
  }
  Seconds(6.2);
  for (const Station& station : kStations) {
    if (station.Kind != kind) continue;
    // The order matters: this tap moves the cooked food to a plate and frees pan 1, so the two raw
    // taps that follow fill pan 1 and pan 2.
    Tap(At(station.Pan, 1));
    Tap(At(station.Raw, 0));
    Tap(At(station.Raw, 0));
  }
  // Two seconds leave about 12 of the 14, so the fresh food is still cooking when the picture is
  // taken.
  Seconds(2);
  // The picture lands beside the test data folder, one file for each kind, and a later run writes
  // to the same name.
  const std::string file = std::string(PD_TEST_DATA_DIR) + "/../kitchen_" + std::string(engine::EnumName(kind)) + ".png";
  ASSERT_TRUE(renderer->SaveScreenshot(file));
  for (const Station& station : kStations) {
    if (station.Kind != kind) continue;
    EXPECT_EQ(hub->GetKitchen(station.Kitchen).Spots[0]->LastIngredient(), station.Food) << Name(station);
    // Pan 2 is filled only by the second raw tap, so food in it shows that pan 1 was freed and
    // filled again.
    EXPECT_FALSE(hub->GetKitchen(station.Kitchen).Cookers[1]->IsEmpty()) << Name(station);
  }
}

// These are the six kinds that appear in kStations. A kind added here needs rows there as well, or
// the loops skip every station and only the picture is checked.
INSTANTIATE_TEST_SUITE_P(Scenes, KitchenPictureTest,
                         ::testing::Values(RestaurantType::HotdogsMeatballs, RestaurantType::Seafood,
                                           RestaurantType::Juices, RestaurantType::RibsWaffles,
                                           RestaurantType::Mexican, RestaurantType::FishChicken),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

}  // namespace
}  // namespace game::test
