// The play bot's kitchen decisions over a hand-made fast-food kitchen (one
// cooker row, plates and a drink maker filled by the test, orders seated by
// hand): which dish is prepared when, what is tapped for it, routines of
// orders that went away, a dish the bot cannot make; and how the hand-stepped
// routine stack enters nested routines.
#include "Restaurant/Bot/BotLevelPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "LogLib/Log.h"
#include "Main/Core/Context.h"
#include "Restaurant/Bot/BotClock.h"
#include "Restaurant/Bot/BotError.h"
#include "Restaurant/Bot/Iterator.h"
#include "Restaurant/Domain/CookerModel.h"
#include "Restaurant/Domain/DrinkMakerModel.h"
#include "Restaurant/Domain/SpotModel.h"
#include "Restaurant/Level/Order/OrderController.h"
#include "Restaurant/Level/Order/OrderModel.h"
#include "Restaurant/Managers/GameManager.h"
#include "Restaurant/Support/LevelTestConfig.h"
#include "Restaurant/Support/RecordingBotInput.h"
#include "engine/Tween/Tweens.h"

namespace game {
namespace {

using namespace test;

constexpr const char* kGrill1 = "Level/Table/CookerModule/Grill_1/GrillSteak/GrillSteak";
constexpr const char* kGrill2 = "Level/Table/CookerModule/Grill_2/GrillSteak/GrillSteak";
constexpr const char* kSpot1 = "Level/Table/SpotModule/SteakReady_1";
constexpr const char* kSalad = "Level/Table/Salad";
constexpr const char* kJuiceGlass = "Level/Table/DrinkMakerModule/GlassSupport_1/Glass1";
constexpr const char* kRaw = "Level/Table/RawSteakModule";

const DishInfo kBox = Dish("ChickenBox", {Ingredient::FastFoodChicken, Ingredient::FastFoodSalad});
const DishInfo kJuice = Dish("Juice", {Ingredient::FastFoodJuice});

// Cooker times: 4 s to cook, 6 s from cooked to burnt.
constexpr float kFried = 4;
constexpr float kBurnt = 6;

class BotLevelPlayerKitchenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::ResetForTests();
    engine::Tweens::Reset();
    hub = std::make_shared<GameManager>(CoinsLevel(), *config, DDAValuesModel{});
    context.Install(hub);
    player.CreateStrategy(RestaurantType::FastFood);
  }
  void TearDown() override { engine::Tweens::Reset(); }

  Kitchen& Kitchen1() { return hub->GetKitchen(KitchenType::Kitchen1); }
  // A cooker with that food and time left (none: empty).
  CookerModel& AddCooker(Ingredient food = Ingredient::None, float duration = 0) {
    auto cooker = std::make_shared<CookerModel>(kFried, kBurnt, 2.0f, hub->Model());
    cooker->Ingredient = food;
    cooker->Duration = duration;
    Kitchen1().Cookers.push_back(cooker);
    return *cooker;
  }
  SpotModel& AddSpot(std::vector<Ingredient> bottomUp = {}) {
    auto spot = std::make_shared<SpotModel>(KitchenType::Kitchen1);
    for (Ingredient ingredient : bottomUp) spot->Add(ingredient);
    Kitchen1().Spots.push_back(spot);
    return *spot;
  }
  DrinkMakerModel& AddDrinkMaker(float duration, Ingredient makes = Ingredient::FastFoodJuice) {
    auto maker = std::make_shared<DrinkMakerModel>(duration, makes);
    Kitchen1().DrinkMakers.push_back(maker);
    return *maker;
  }
  // Seats a customer with the dishes and the patience left.
  std::shared_ptr<OrderModel> Seat(int seat, std::vector<DishInfo> dishes, float patience = 20) {
    auto model = std::make_shared<OrderModel>(20.0f, Record(std::move(dishes)), false);
    model->Duration = patience;
    EXPECT_TRUE(hub->Orders().Add(seat, std::make_shared<OrderController>(model, nullptr)));
    return model;
  }
  std::vector<int> Keys() const {
    std::vector<int> keys;
    for (const auto& [key, iterator] : player.ProcessedDishes()) keys.push_back(key);
    return keys;
  }
  // The kitchen's immediate taps of one order scan, the raw food left out.
  std::vector<std::string> Scan() {
    player.ProcessOrders(context);
    return input.Take();
  }

  std::unique_ptr<GameConfig> config = ConfigWithParameters();
  std::shared_ptr<GameManager> hub;
  Context context;
  BotClock clock;
  RecordingBotInput input{clock};
  BotLevelPlayer player{clock, input};
};

TEST_F(BotLevelPlayerKitchenTest, OfTwoOrdersOfOneRecipeTheMoreImpatientIsPreparedFirstAndTheOtherAfterIt) {
  AddCooker(Ingredient::FastFoodChicken, 3);  // cooked
  AddSpot();
  auto patient = Seat(0, {kBox}, 15);
  auto hurried = Seat(2, {kBox}, 5);

  EXPECT_EQ(Scan(), (std::vector<std::string>{kGrill1, kSalad, kSpot1}));
  EXPECT_EQ(Keys(), (std::vector<int>{0})) << "the served routine ended; seat 0 waits for its turn";

  // The plate reached seat 2; seat 0's dish is the one the game would hand the next plate to.
  hub->FinishOrder(2, 0);
  EXPECT_EQ(Scan(), (std::vector<std::string>{kGrill1, kSalad, kSpot1}));
  EXPECT_TRUE(Keys().empty());
  EXPECT_TRUE(hurried->CompletedDishes[0]);
}

TEST_F(BotLevelPlayerKitchenTest, ADishIsReadyByItsCookingIngredientOnAPlateOrCookedOnACookerBurntIncluded) {
  struct Case {
    const char* name;
    std::vector<Ingredient> plate;
    Ingredient food;
    float left;
    bool ready;
  };
  const std::vector<Case> cases = {
      {"on a plate, every cooker empty", {Ingredient::FastFoodChicken}, Ingredient::None, 0, true},
      {"still cooking", {}, Ingredient::FastFoodChicken, kBurnt + 1, false},
      {"cooked", {}, Ingredient::FastFoodChicken, kBurnt, true},
      {"burnt", {}, Ingredient::FastFoodChicken, -1, true},
      {"nothing anywhere", {}, Ingredient::None, 0, false},
      {"another food on the plate", {Ingredient::FastFoodSalad}, Ingredient::None, 0, false},
  };
  for (const Case& c : cases) {
    Kitchen1() = Kitchen();
    AddCooker(c.food, c.left);
    AddCooker();
    AddSpot(c.plate);
    EXPECT_EQ(player.IsAllIngredientsReady(kBox.Ingredients, *hub, KitchenType::Kitchen1), c.ready) << c.name;
  }
}

TEST_F(BotLevelPlayerKitchenTest, ADrinkWaitsForAReadyDrinkMakerAndNoPlateIsTappedForIt) {
  AddCooker(Ingredient::FastFoodChicken, 3);
  AddSpot();
  DrinkMakerModel& maker = AddDrinkMaker(3);
  Seat(1, {kJuice});

  EXPECT_TRUE(Scan().empty()) << "the juice is still running";
  EXPECT_TRUE(Scan().empty());
  maker.IsReady = true;
  EXPECT_EQ(Scan(), (std::vector<std::string>{kJuiceGlass}));
  EXPECT_TRUE(Keys().empty());
  hub->FinishOrder(1, 0);

  // Out of time counts as ready as well.
  Seat(3, {kJuice});
  maker.IsReady = false;
  maker.Duration = 0;
  EXPECT_EQ(Scan(), (std::vector<std::string>{kJuiceGlass}));
}

// The fast-food station holds the juice, potatoes and cheese-stick machines:
// each side dish waits for its own machine, not for whichever is ready; a
// dish no machine of the station makes takes any ready machine.
TEST_F(BotLevelPlayerKitchenTest, InAStationOfSeveralMachinesEachDishWaitsForTheMachineThatMakesIt) {
  using I = Ingredient;
  struct Case {
    const char* name;
    std::vector<I> ready;  // the machines that are ready, of juice, potatoes and cheese sticks
    I dish;
    bool expected;
  };
  const std::vector<Case> cases = {
      {"the juice ready, potatoes ordered", {I::FastFoodJuice}, I::FastFoodBakedPotatoes, false},
      {"the potatoes ready", {I::FastFoodBakedPotatoes}, I::FastFoodBakedPotatoes, true},
      {"the potatoes ready, cheese sticks ordered", {I::FastFoodBakedPotatoes}, I::FastFoodCheeseSticks, false},
      {"every machine ready, juice ordered", {I::FastFoodJuice, I::FastFoodBakedPotatoes, I::FastFoodCheeseSticks},
       I::FastFoodJuice, true},
      {"no machine makes it, one ready", {I::FastFoodCheeseSticks}, I::FastFoodSalad, true},
      {"no machine makes it, none ready", {}, I::FastFoodSalad, false},
  };
  for (const Case& c : cases) {
    Kitchen1() = Kitchen();
    for (I makes : {I::FastFoodJuice, I::FastFoodBakedPotatoes, I::FastFoodCheeseSticks})
      AddDrinkMaker(3, makes).IsReady = std::count(c.ready.begin(), c.ready.end(), makes) > 0;
    EXPECT_EQ(player.IsAllIngredientsReady({c.dish}, *hub, KitchenType::Kitchen1), c.expected) << c.name;
  }
}

TEST_F(BotLevelPlayerKitchenTest, TheGrillTapTakesTheFirstUnburntCookerAndTheSpotTapThePlateHoldingTheDish) {
  AddCooker(Ingredient::FastFoodChicken, -1);  // burnt
  AddCooker();
  AddSpot();
  AddSpot({Ingredient::FastFoodSalad, Ingredient::FastFoodChicken});  // the dish upside down
  player.FinishIngredient(*hub, Ingredient::FastFoodChicken, KitchenType::Kitchen1);
  player.ClickOnSpot(*hub, kBox, KitchenType::Kitchen1);
  EXPECT_EQ(input.Take(), (std::vector<std::string>{kGrill1, kSpot1})) << "none unburnt, none holding the dish";

  AddCooker(Ingredient::FastFoodChicken, 2);  // the third: cooked
  Kitchen1().Cookers[1]->AddFood(Ingredient::FastFoodChicken);  // the second: raw, still cooking
  AddSpot(kBox.Ingredients);
  player.FinishIngredient(*hub, Ingredient::FastFoodChicken, KitchenType::Kitchen1);
  player.ClickOnSpot(*hub, kBox, KitchenType::Kitchen1);
  player.FinishIngredient(*hub, Ingredient::FastFoodSalad, KitchenType::Kitchen1);
  player.ClickOnGrill(-1, KitchenType::Kitchen1);
  player.ClickOnGrill(1, KitchenType::Kitchen1);
  EXPECT_EQ(input.Take(), (std::vector<std::string>{
                              "Level/Table/CookerModule/Grill_3/GrillSteak/GrillSteak",
                              "Level/Table/SpotModule/SteakReady_3",
                              kSalad,
                              kGrill1,
                              kGrill2,
                          }));
}

TEST_F(BotLevelPlayerKitchenTest, RawFoodGoesOnEveryEmptyCookerOfTheKitchensThatHaveCookers) {
  AddCooker();
  AddCooker(Ingredient::FastFoodChicken, 3);
  AddCooker();
  player.TryToPrepareRaw(*hub);
  EXPECT_EQ(input.Take(), (std::vector<std::string>{kRaw, kRaw})) << "the second kitchen has no cookers";
}

TEST_F(BotLevelPlayerKitchenTest, AnOrderThatTookTheSeatOfAnUnfinishedOneGetsItsOwnRoutineAndIsServed) {
  AddSpot();
  DrinkMakerModel& maker = AddDrinkMaker(3);
  Seat(0, {kBox});  // the chicken never gets cooked
  EXPECT_TRUE(Scan().empty());
  EXPECT_EQ(Keys(), (std::vector<int>{0}));

  // The customer gave up; the next one at that seat wants a juice.
  ASSERT_TRUE(hub->Orders().Remove(0));
  EXPECT_TRUE(Scan().empty());
  EXPECT_TRUE(Keys().empty()) << "the routine of an order that left is dropped";
  Seat(0, {kJuice});
  maker.IsReady = true;
  EXPECT_EQ(Scan(), (std::vector<std::string>{kJuiceGlass}));
  hub->FinishOrder(0, 0);

  // The same when the new customer sits down before the next scan.
  Seat(4, {kBox});
  EXPECT_TRUE(Scan().empty());
  ASSERT_TRUE(hub->Orders().Remove(4));
  Seat(4, {kJuice});
  EXPECT_EQ(Scan(), (std::vector<std::string>{kJuiceGlass}));
  EXPECT_TRUE(Keys().empty());
}

TEST_F(BotLevelPlayerKitchenTest, ADishWithAnIngredientTheBotCannotMakeEndsTheRunNamingIt) {
  Seat(0, {Dish("SteakPlate", {Ingredient::SteakHouseSteak})});
  EXPECT_THROW(player.ProcessOrders(context), BotError);
  ASSERT_TRUE(clock.Failed());
  EXPECT_NE(clock.Failure().find("SteakHouseSteak"), std::string::npos) << clock.Failure();
  EXPECT_NE(clock.Failure().find("SteakPlate"), std::string::npos) << clock.Failure();
  EXPECT_TRUE(input.taps.empty());
}

TEST_F(BotLevelPlayerKitchenTest, ANewStrategyOnlyForOneOfTheSevenKinds) {
  AIStrategy* fastFood = player.Strategy();
  ASSERT_NE(fastFood, nullptr);
  player.CreateStrategy(RestaurantType::None);
  EXPECT_EQ(player.Strategy(), fastFood);
  player.CreateStrategy(static_cast<RestaurantType>(8));
  EXPECT_EQ(player.Strategy(), fastFood);
  player.CreateStrategy(RestaurantType::Juices);
  EXPECT_NE(player.Strategy(), fastFood);
}

// Routines for the stepping test: each writes what it does into `trace`.
engine::Routine Leaf(std::vector<std::string>& trace) {
  trace.push_back("leaf 1");
  co_yield nullptr;
  trace.push_back("leaf 2");
  co_yield engine::Wait::Seconds(5);
  trace.push_back("leaf end");
}

engine::Routine Middle(std::vector<std::string>& trace) {
  trace.push_back("middle");
  co_yield Leaf(trace);
  trace.push_back("middle after");
}

engine::Routine Root(std::vector<std::string>& trace) {
  trace.push_back("root");
  co_yield Middle(trace);
  trace.push_back("root after");
  co_yield engine::Wait::Until([] { return false; });
  trace.push_back("root end");
}

TEST(BotIteratorTest, StepEntersNestedRoutinesAtOnceAndAFinishedOneHandsBackAtTheNextStep) {
  std::vector<std::string> trace;
  Iterator iterator(Root(trace));
  struct Expect {
    bool result;
    const char* last;
    size_t depth;
  };
  const std::vector<Expect> steps = {
      {true, "root", 2},          {true, "middle", 3},      {false, "leaf 1", 3}, {false, "leaf 2", 3},
      {false, "leaf end", 2},     {false, "middle after", 1}, {false, "root after", 1},
      {false, "root end", 0},     {false, "root end", 0},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(iterator.Step(), steps[i].result) << "step " << i;
    EXPECT_EQ(trace.back(), steps[i].last) << "step " << i;
    EXPECT_EQ(iterator.Depth(), steps[i].depth) << "step " << i;
  }
  EXPECT_TRUE(iterator.Done());

  // Stepping until false is one plain step: into the leaf's first wait at once.
  trace.clear();
  Iterator again(Root(trace));
  while (again.Step()) {
  }
  EXPECT_EQ(trace, (std::vector<std::string>{"root", "middle", "leaf 1"}));
}

}  // namespace
}  // namespace game
