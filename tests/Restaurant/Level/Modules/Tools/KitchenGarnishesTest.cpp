// The garnishes and side tools of the restaurant scenes played by taps at
// the play bot's object paths: a plated dish is built in recipe order (the
// garnish under the cooked food first, then the pan, then the garnishes on
// top) and served by a plate tap; a side dish made by a drink-style tool
// (bowls that fill together) is served by a tap on its source.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Restaurant/Domain/SpotModel.h"
#include "Restaurant/Level/Modules/Tools/ToolModuleTable.h"
#include "Restaurant/Support/HubRecorder.h"
#include "Restaurant/Support/LevelHarness.h"
#include "Restaurant/Support/ReadyBells.h"
#include "engine/Core/EnumNames.h"
#include "engine/Render/RenderSystem.h"

namespace game::test {
namespace {

// Plays restaurant kitchens from tables of rows, where a row holds the object paths to tap and the
// result to expect. StartWith opens a level whose customers want one dish, creates the tool
// modules, attaches an event recorder and ends the start bar; after that the tests open orders,
// tap and let time pass. Results are read in three places: the kitchen models, the recorded events
// and the visible scene objects. The picture tests walk the same tables without opening orders, so
// finished dishes stay on their plates for a screenshot. Paths in the tables are relative to
// "Level/Table/", which this helper puts in front.
std::string At(const std::string& path) { return "Level/Table/" + path; }

// One plated dish: the taps before the raw food (a garnish under the cooked
// food), the raw food (or a batch machine) and the first pan (none for a
// batch), the garnish taps after it, the first plate, the garnish pictures
// that must show on it and the tap that serves it (the plate unless given).
struct PlatedDish {
  RestaurantType Kind;
  KitchenType Kitchen;
  // Serves as the dish's name in the order and as the end of the test's name, so it must be unique
  // in the table and use only letters, digits and underscores, as GoogleTest demands.
  const char* Name;
  // Listed from the bottom of the plate to the top. The finished stack is compared with it in
  // order, so it must agree with the sequence of taps.
  std::vector<Ingredient> Recipe;
  std::vector<std::string> Before;
  // When empty, nothing is cooked: both the tap and the 6.2 second wait are skipped.
  std::string Raw;
  // Empty together with a filled Raw marks a batch machine, whose food reaches the plate without a
  // pan tap and without a collect event.
  std::string Pan;
  std::vector<std::string> After;
  // Also the parent of the "Dishes" object under which the pictures are looked up, so it must be
  // the plate's own path even when Serve names another tap target.
  std::string Plate;
  // Names of children of "Dishes". The list may be shorter than the recipe: the wrap rows name
  // just the garnish.
  std::vector<std::string> Pictures;
  // The default lets a row stop after Pictures; an empty value falls back to Plate.
  std::string Serve = "";
};

// GoogleTest finds this through the argument's namespace and prints the name in failure messages
// in place of the raw bytes of the struct. It has to stay in the same namespace as PlatedDish.
void PrintTo(const PlatedDish& dish, std::ostream* out) { *out << dish.Name; }

// Recipe, Before, Pan and After have to tell the same story. In "HM_HotdogTomatoes" the bun is
// tapped before cooking, the sausage comes from the pan and the tomatoes follow, which gives bun,
// sausage, tomatoes from the bottom up. Row order matters as well to the picture test, which
// builds the dishes of one restaurant in this order on successive free plates.
const PlatedDish kPlatedDishes[] = {
    {RestaurantType::HotdogsMeatballs,
     KitchenType::Kitchen1,
     "HM_HotdogTomatoes",
     {Ingredient::HotdogsMeatballsHotdogBun, Ingredient::HotdogsMeatballsSausage,
      Ingredient::HotdogsMeatballsTomatoes},
     {"Hotdogs/RawBunsModule/HotdogBun"},
     "Hotdogs/RawMeatModule/RawMeat",
     "Hotdogs/MeatCookingModule/HotdogPan_1",
     {"Hotdogs/TomatoesModule/Tomatoes"},
     "Hotdogs/HotdogSpotsModule/HotdogPlate_1",
     {"Bun", "Sausage", "Tomatoes"}},
    {RestaurantType::HotdogsMeatballs,
     KitchenType::Kitchen1,
     "HM_HotdogCheese",
     {Ingredient::HotdogsMeatballsHotdogBun, Ingredient::HotdogsMeatballsSausage, Ingredient::HotdogsMeatballsCheese},
     {"Hotdogs/RawBunsModule/HotdogBun"},
     "Hotdogs/RawMeatModule/RawMeat",
     "Hotdogs/MeatCookingModule/HotdogPan_1",
     {"Hotdogs/CheeseModule/Cheese"},
     "Hotdogs/HotdogSpotsModule/HotdogPlate_1",
     {"Bun", "Sausage", "Cheese"}},
    {RestaurantType::HotdogsMeatballs,
     KitchenType::Kitchen2,
     "HM_Meatballs",
     {Ingredient::HotdogsMeatballsMeatballs, Ingredient::HotdogsMeatballsMashedPotatoes},
     {},
     "Meatballs/RawMeatballsModule/RawMeatballs",
     "Meatballs/MeatballsCookingModule/MeatballsPan_1",
     {"Meatballs/MashedPotatoesModule/MashedPotatoes"},
     "Meatballs/MeatballsSpotsModule/MeatballsPlate_1",
     {"Meatballs", "MashedPotatoes"}},
    {RestaurantType::Seafood,
     KitchenType::Kitchen1,
     "SF_Shrimps",
     {Ingredient::SeafoodShrimps, Ingredient::SeafoodSpaghetti},
     {},
     "Shrimps/RawShrimpsModule/TapArea",
     "Shrimps/ShrimpsCookingModule/ShrimpsCookingSpot_1/Pan/Shrimps",
     {"Shrimps/SpaghettiModule/Spaghetti"},
     "Shrimps/ShrimpsSpots/ShrimpsSpot_1/ShrimpsSpot_1/ShrimpsPlate",
     {"Shrimps", "Spaghetti"}},
    {RestaurantType::Seafood,
     KitchenType::Kitchen2,
     "SF_FishRice",
     {Ingredient::SeafoodFish, Ingredient::SeafoodRice},
     {},
     "Fish/RawSteakModule/RawSteak",
     "Fish/FishCookingModule/FishCookingSpot_1/FishPan/Fish",
     {"Fish/RiceModule/RicePot/Rice"},
     "Fish/FishSpots/FishSpot_1/FishSpot_1/SteakPlate",
     {"Fish", "Rice"}},
    {RestaurantType::Seafood,
     KitchenType::Kitchen2,
     "SF_FishAsparagus",
     {Ingredient::SeafoodFish, Ingredient::SeafoodAsparagus},
     {},
     "Fish/RawSteakModule/RawSteak",
     "Fish/FishCookingModule/FishCookingSpot_1/FishPan/Fish",
     {"Fish/AsparagusModule/Asparagus"},
     "Fish/FishSpots/FishSpot_1/FishSpot_1/SteakPlate",
     {"Fish", "Asparagus"}},
    {RestaurantType::RibsWaffles,
     KitchenType::Kitchen1,
     "RW_WafflesStrawberry",
     {Ingredient::RibsWafflesWaffles, Ingredient::RibsWafflesCream, Ingredient::RibsWafflesStrawberry},
     {},
     "Waffles/RawWaffleModule",
     "Waffles/WafflesCookingModule/WaffleMaker_1",
     {"Waffles/CreamModule", "Waffles/Strawberries"},
     "Waffles/WafflesSpotsModule/WafflesSpot_1/WafflePlate",
     {"Waffles", "Cream", "Strawberry"}},
    {RestaurantType::RibsWaffles,
     KitchenType::Kitchen2,
     "RW_Ribs",
     {Ingredient::RibsWafflesRibs, Ingredient::RibsWafflesPotatoes},
     {},
     "Ribs/RawRibsModule",
     "Ribs/RibsCookingModule/RibsCookingSpot_1/RibsPan_1",
     {"Ribs/PotatoesModule"},
     "Ribs/RibsSpotsModule/RibsSpot_1/RibsPlate",
     {"Ribs", "Potatoes"}},
    {RestaurantType::RibsWaffles,
     KitchenType::Kitchen2,
     "RW_RibsSalad",
     {Ingredient::RibsWafflesRibs, Ingredient::RibsWafflesSalad},
     {},
     "Ribs/RawRibsModule",
     "Ribs/RibsCookingModule/RibsCookingSpot_1/RibsPan_1",
     {"Ribs/SaladModule"},
     "Ribs/RibsSpotsModule/RibsSpot_1/RibsPlate",
     {"Ribs", "Salad"}},
    {RestaurantType::Mexican,
     KitchenType::Kitchen2,
     "MX_NachosCheese",
     {Ingredient::MexicanNachos, Ingredient::MexicanCheeseSauce},
     {},
     "Nachos/RawNachosModule",
     "Nachos/NachosCookingModule/NachosCookingSpot_1/NachosPan_1",
     {"Nachos/CheeseSauceModule"},
     "Nachos/NachosSpotsModule/Spot_1/NachosPlate",
     {"Nachos", "CheeseSauce"}},
    {RestaurantType::Mexican,
     KitchenType::Kitchen2,
     "MX_NachosRed",
     {Ingredient::MexicanNachos, Ingredient::MexicanRedSauce},
     {},
     "Nachos/RawNachosModule",
     "Nachos/NachosCookingModule/NachosCookingSpot_1/NachosPan_1",
     {"Nachos/RedSauceModule"},
     "Nachos/NachosSpotsModule/Spot_1/NachosPlate",
     {"Nachos", "RedSauce"}},
    // The wrap lies over plate 1 with no tap target of its own: a tap on it serves the plate.
    {RestaurantType::Mexican,
     KitchenType::Kitchen3,
     "MX_Wrap",
     {Ingredient::MexicanWraps, Ingredient::MexicanRice},
     {},
     "MexicanWraps/MexicanWrapsOvenModule/Oven",
     "",
     {"MozzarellaSticks/RiceModule"},
     "MexicanWraps/WrapsSpotsModule/WrapsPlate",
     {"Rice"},
     "MexicanWraps/WrapsSpotsModule/WrapsPlate/Wrap"},
    {RestaurantType::Mexican,
     KitchenType::Kitchen3,
     "MX_WrapGuacamole",
     {Ingredient::MexicanWraps, Ingredient::MexicanGuacamole},
     {},
     "MexicanWraps/MexicanWrapsOvenModule/Oven",
     "",
     {"MozzarellaSticks/GuacamoleModule"},
     "MexicanWraps/WrapsSpotsModule/WrapsPlate",
     {"Guacamole"},
     "MexicanWraps/WrapsSpotsModule/WrapsPlate/Wrap"},
    {RestaurantType::FishChicken,
     KitchenType::Kitchen1,
     "FC_Skewers",
     {Ingredient::FishChickenSkewers, Ingredient::FishChickenBread},
     {},
     "SkewersModule/Grill",
     "",
     {"SkewersModule/BreadGarnish"},
     "SkewersModule/SkewerPlate",
     {"Skewers", "Bread"}},
    {RestaurantType::FishChicken,
     KitchenType::Kitchen2,
     "FC_Fish",
     {Ingredient::FishChickenFish, Ingredient::FishChickenLemon},
     {},
     "FishModule/RawFish",
     "FishModule/Pans/FishPan_1",
     {"FishModule/LemonGarnish"},
     "FishModule/Spots/Plate_1/FishPlate",
     {"Fish", "Lemon"}},
    {RestaurantType::FishChicken,
     KitchenType::Kitchen2,
     "FC_FishVegetables",
     {Ingredient::FishChickenFish, Ingredient::FishChickenVegetables},
     {},
     "FishModule/RawFish",
     "FishModule/Pans/FishPan_1",
     {"FishModule/VegetablesGarnish"},
     "FishModule/Spots/Plate_1/FishPlate",
     {"Fish", "Vegetables"}},
    {RestaurantType::FishChicken,
     KitchenType::Kitchen3,
     "FC_Chicken",
     {Ingredient::FishChickenChicken, Ingredient::FishChickenFries},
     {},
     "ChickenModule/RawChicken",
     "ChickenModule/Pans/ChickenPan_1",
     {"ChickenModule/FriesGarnish"},
     "ChickenModule/Spots/Plate_1/ChickenPlate",
     {"Chicken", "Fries"}},
    {RestaurantType::FishChicken,
     KitchenType::Kitchen3,
     "FC_ChickenSalad",
     {Ingredient::FishChickenChicken, Ingredient::FishChickenSalad},
     {},
     "ChickenModule/RawChicken",
     "ChickenModule/Pans/ChickenPan_1",
     {"ChickenModule/SaladGarnish"},
     "ChickenModule/Spots/Plate_1/ChickenPlate",
     {"Chicken", "Salad"}},
    {RestaurantType::Juices,
     KitchenType::Kitchen1,
     "JU_Lemonade",
     {Ingredient::JuicesLemonade, Ingredient::JuicesLemonadeGlassDeco},
     {},
     "Lemonade/RawLemonModule/RawLemons",
     "Lemonade/LemonadeMakerModule/LemonadeMakerSpot_1/JuiceMaker",
     {"Lemonade/LemonGarnishModule/LemonGarnishBowl"},
     "Lemonade/LemonadeSpots/glass_stand_1/LemonadeJuiceSpot_1",
     {"LemonadeDecorated"}},
    {RestaurantType::Juices,
     KitchenType::Kitchen2,
     "JU_Strawberry",
     {Ingredient::JuicesStrawberry, Ingredient::JuicesStrawberryGlassDeco},
     {},
     "Strawberry/RawStrawberryModule/RawStrawberries",
     "Strawberry/StrawberryJuiceMakerModule/StrawberryJuiceMakerSpot_1/StrawberryJuiceMaker",
     {"Strawberry/StrawberriesGarnishTrayModule/StrawberriesGarnishTray"},
     "Strawberry/StrawberryJuiceSpots/strawberry_stand_1/StrawberryJuiceSpot_1",
     {"Strawberry", "Deco"}},
    {RestaurantType::Juices,
     KitchenType::Kitchen2,
     "JU_StrawberryUmbrella",
     {Ingredient::JuicesStrawberry, Ingredient::JuicesStrawberryGlassUmbrella},
     {},
     "Strawberry/RawStrawberryModule/RawStrawberries",
     "Strawberry/StrawberryJuiceMakerModule/StrawberryJuiceMakerSpot_1/StrawberryJuiceMaker",
     {"Strawberry/StrawberriesUmbrelasGarnish/UmbrellaGarnishTray"},
     "Strawberry/StrawberryJuiceSpots/strawberry_stand_1/StrawberryJuiceSpot_1",
     {"Strawberry", "Umbrella"}},
    // Three uncooked garnishes stacked on an empty chicken plate (no customer orders it).
    {RestaurantType::FishChicken,
     KitchenType::Kitchen3,
     "FC_PotatoesPickles",
     {Ingredient::FishChickenPotatoes, Ingredient::FishChickenPickles, Ingredient::FishChickenTomatoes},
     {"SkewersModule/PotatoesGarnish", "SkewersModule/PicklesGarnish", "SkewersModule/TomatoesGarnish"},
     "",
     "",
     {},
     "ChickenModule/Spots/Plate_1/ChickenPlate",
     {"Potatoes", "Pickles", "Tomatoes"}},
};

// One side dish of a drink-style tool: its source (the tap target the bot
// taps) and the bowl that shows when the batch is done.
struct SideDish {
  RestaurantType Kind;
  KitchenType Kitchen;
  const char* Name;
  // Picks the side dish's machine out of the kitchen's drink makers and forms the text of the
  // expected collect event.
  Ingredient Food;
  // Tapped twice in the test: once too early, which must give nothing, and once when the batch is
  // done.
  std::string Source;
  std::string FirstBowl;
};

void PrintTo(const SideDish& side, std::ostream* out) { *out << side.Name; }

// The kitchen named in a row must hold exactly one drink maker for its food, which the test
// asserts before going on.
const SideDish kSideDishes[] = {
    {RestaurantType::HotdogsMeatballs, KitchenType::Kitchen2, "HM_Salad", Ingredient::HotdogsMeatballsSalad,
     "Meatballs/SaladModule/Salad", "Meatballs/SaladModule/SaladBowl_1"},
    {RestaurantType::Seafood, KitchenType::Kitchen1, "SF_Tomatoes", Ingredient::SeafoodTomatoes,
     "Shrimps/TomatoesPotModule/TomatoesPot", "Shrimps/TomatoesPotModule/TomatoesBowl_1"},
    {RestaurantType::FastFood, KitchenType::Kitchen1, "FF_Potatoes", Ingredient::FastFoodBakedPotatoes, "Potatoes",
     "Potatoes/Portion_1"},
    {RestaurantType::FastFood, KitchenType::Kitchen1, "FF_CheeseSticks", Ingredient::FastFoodCheeseSticks,
     "CheeseSticks", "CheeseSticks/Portion_1"},
};

class KitchenGarnishesTest : public LevelHarness {
 protected:
  void SetUp() override {
    LevelHarness::SetUp();
    // Both managers are in the context before the injector fills the link manager, so they are
    // already installed when its dependencies are looked up.
    context->Install(std::make_shared<SessionManager>(), std::make_shared<UILinkManager>());
    context->Get<Injector>()->Inject(context->Get<UILinkManager>());
  }

  // The kind's first level, every customer asking for the dish, its tools
  // started in scene order and the start bar over; orders are opened by hand.
  void StartWith(RestaurantType kind, const DishInfo& dish) {
    // Three identical records give three customers, enough for a test that opens orders at seats 0
    // and 1.
    StartLevel(Level(kind, {Record({dish}), Record({dish}), Record({dish})}), false);
    for (const auto& module : ToolModuleTable::CreateModules(*levelView->GetGameObject(), *hub)) AddModule(module);
    // The recorder is attached before the start bar ends, so whatever the hub reports from that
    // moment on is counted.
    events = std::make_unique<HubRecorder>(hub);
    hub->FireStartBarEnded();
  }
  // Unlike a check of the object's own flag, this also needs active parents. A missing object
  // reads as false just like a hidden one; the dish test therefore sees a picture shown before it
  // expects it gone.
  bool Shown(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
  }

  // Null until StartWith runs. The picture test starts its level by itself and must not use it.
  std::unique_ptr<HubRecorder> events;
};

class PlatedDishTest : public KitchenGarnishesTest, public ::testing::WithParamInterface<PlatedDish> {};

// Follows one row from raw food to served order. The stack on the plate, the collect events and
// the pictures are checked before the serve, then the emptied plate and the hidden pictures after
// it.
TEST_P(PlatedDishTest, TheDishIsBuiltInRecipeOrderAtTheBotsPathsAndAPlateTapServesIt) {
  const PlatedDish& dish = GetParam();
  StartWith(dish.Kind, Dish(dish.Name, dish.Recipe));
  Frame();
  // Counted before the first tap, so it covers the level's start, the module set-up and one frame.
  EXPECT_EQ(CountLogged("has no module"), 0);
  // The order is open at seat 0 before anything is cooked, so the last tap has a customer to
  // serve.
  orders->CreateOrder(0);
  for (const std::string& tap : dish.Before) Tap(At(tap));
  if (!dish.Raw.empty()) {
    Tap(At(dish.Raw));
    // The wait must outlast the cooking time of the foods in the table, or the pan tap would come
    // too early. For a batch machine it is also the time after which the food lies on the plates.
    Seconds(6.2);
  }
  if (!dish.Pan.empty()) Tap(At(dish.Pan));
  // These come after the cooked food is on the plate and keep their order: for the waffles, cream
  // first and then strawberries.
  for (const std::string& tap : dish.After) Tap(At(tap));

  // Spot 0 in the model is the plate whose path ends in 1, and the closing 0 of the collect events
  // means the same spot. The reference is kept across the serve so the same plate can be checked
  // for being empty.
  SpotModel& plate = *hub->GetKitchen(dish.Kitchen).Spots.at(0);
  // The stack is copied into a vector to compare it with the recipe element by element; the right
  // ingredients in the wrong order fail.
  const auto stacked = plate.Dish().BottomUp();
  EXPECT_EQ(std::vector<Ingredient>(stacked.begin(), stacked.end()), dish.Recipe);
  // Every tapped garnish is collected once, onto plate 1 (a batch machine collects nothing).
  for (size_t i = dish.Pan.empty() && !dish.Raw.empty() ? 1 : 0; i < dish.Recipe.size(); ++i)
    EXPECT_EQ(events->Count("COLLECT_INGREDIENT " + std::string(engine::EnumName(dish.Recipe[i])) + " 0"), 1)
        << engine::EnumName(dish.Recipe[i]);
  // For "SF_FishRice" this looks up the plate's path followed by "/Dishes/Fish" and
  // "/Dishes/Rice".
  for (const std::string& picture : dish.Pictures)
    EXPECT_TRUE(Shown(At(dish.Plate) + "/Dishes/" + picture)) << picture;

  // For most rows this is the plate; the two wrap rows tap the wrap that lies over it.
  Tap(At(dish.Serve.empty() ? dish.Plate : dish.Serve));
  EXPECT_EQ(events->Count("GIVE_DISH"), 1);
  // The order holds a single dish, so giving that one dish must also finish the order at seat 0.
  EXPECT_EQ(events->Count("ORDER_COMPLETE 0 FinishAllDishes"), 1);
  // Model and scene are checked apart: an emptied plate model does not by itself prove that the
  // pictures were hidden.
  EXPECT_TRUE(plate.Dish().Empty());
  for (const std::string& picture : dish.Pictures)
    EXPECT_FALSE(Shown(At(dish.Plate) + "/Dishes/" + picture)) << picture << " stays after the serve";
}

// The row's name ends the test name, so the filter "*HM_Meatballs" runs that one dish.
INSTANTIATE_TEST_SUITE_P(Scenes, PlatedDishTest, ::testing::ValuesIn(kPlatedDishes),
                         [](const auto& info) { return std::string(info.param.Name); });

class SideDishTest : public KitchenGarnishesTest, public ::testing::WithParamInterface<SideDish> {};

// One source object plays two parts: tapped during the fill it gives nothing, tapped after it
// serves a portion. The order is opened before the early tap, so the refusal is due to the
// unfinished batch and not to a lack of customers.
TEST_P(SideDishTest, TheBowlsFillTogetherRingOnceAndATapOnTheSourceServesTheFirst) {
  const SideDish& side = GetParam();
  StartWith(side.Kind, Dish(side.Name, {side.Food}));
  // The fast-food station also holds the juice machine: the side dish's own machine is the one that rings.
  std::vector<std::shared_ptr<DrinkMakerModel>> own;
  // Matches by ingredient, not by position, so other machines in the kitchen's list do not matter.
  for (const auto& maker : hub->GetKitchen(side.Kitchen).DrinkMakers)
    if (maker->Ingredient == side.Food) own.push_back(maker);
  // Stops the test here, since the next line reads element 0.
  ASSERT_EQ(own.size(), 1u);
  DrinkMakerModel& machine = *own[0];
  // Created before the wait, so the single ring counted afterwards covers the whole fill.
  ReadyBells bells(*audio, own);
  EXPECT_TRUE(Shown(At(side.Source)));
  EXPECT_FALSE(Shown(At(side.FirstBowl)));
  orders->CreateOrder(0);
  Tap(At(side.Source));
  EXPECT_EQ(events->Count("GIVE_DISH"), 0) << "nothing is ready yet";

  Seconds(6.2);
  // The flag is still set after the batch is done and waits for the serving tap, unlike a cut
  // garnish, which is ready just within its completing step.
  EXPECT_TRUE(machine.IsReady);
  EXPECT_EQ(bells.Count, 1);
  EXPECT_TRUE(Shown(At(side.FirstBowl)));
  Tap(At(side.Source));
  EXPECT_EQ(events->Count("GIVE_DISH"), 1);
  EXPECT_EQ(events->Count("COLLECT_INGREDIENT " + std::string(engine::EnumName(side.Food)) + " 0"), 1);
  EXPECT_EQ(events->Count("ORDER_COMPLETE 0 FinishAllDishes"), 1);
  EXPECT_FALSE(Shown(At(side.FirstBowl)));
  // A time above zero means the machine is filling again, with no further tap on the source.
  EXPECT_GT(machine.Duration, 0) << "the served batch starts the next";
}

INSTANTIATE_TEST_SUITE_P(Scenes, SideDishTest, ::testing::ValuesIn(kSideDishes),
                         [](const auto& info) { return std::string(info.param.Name); });

// Two glasses share one tap target, the plate they stand on. They fill during the same wait, and
// then one tap serves one glass.
TEST_F(KitchenGarnishesTest, TheFishAndChickenJuiceFillsItsGlassesTogetherAndTheJuicePlateServesThem) {
  StartWith(RestaurantType::FishChicken, Dish("FC_Juice", {Ingredient::FishChickenJuice}));
  Frame();
  EXPECT_EQ(CountLogged("has no module"), 0);
  const std::string source = At("JuiceMachineModule/Spots/JuicePlate");
  auto& makers = hub->GetKitchen(KitchenType::Kitchen1).DrinkMakers;
  // The glasses come first in the list, so indexes 0 and 1 below are glasses and index 2 is the
  // machine. A wrong size ends the test before those indexes are used.
  ASSERT_EQ(makers.size(), 3u) << "two glasses, then the machine";
  EXPECT_TRUE(Shown(At("JuiceMachineModule/Spots/JuiceGlass_2")));
  EXPECT_FALSE(Shown(At("JuiceMachineModule/Spots/JuiceGlass_3")));
  // Two open orders, so both serving taps find a customer.
  for (int seat : {0, 1}) orders->CreateOrder(seat);
  Tap(source);
  EXPECT_EQ(events->Count("GIVE_DISH"), 0) << "still filling";
  Seconds(6.2);
  EXPECT_TRUE(makers[0]->IsReady);
  EXPECT_TRUE(makers[1]->IsReady);
  Tap(source);
  Tap(source);
  // Comparing the whole list checks the order of the two collects and also rules out a third.
  EXPECT_EQ(events->Starting("COLLECT_INGREDIENT"),
            (std::vector<std::string>{"COLLECT_INGREDIENT FishChickenJuice 0", "COLLECT_INGREDIENT FishChickenJuice 1"}));
  EXPECT_EQ(events->Count("ORDER_COMPLETE 0 FinishAllDishes"), 1);
  EXPECT_EQ(events->Count("ORDER_COMPLETE 1 FinishAllDishes"), 1);
}

// A picture of each kitchen with every plated dish of the table built side by
// side (each on the next free plate) and its side bars full, as a player sees
// it before serving.
class GarnishedKitchenPictureTest : public KitchenGarnishesTest,
                                    public ::testing::WithParamInterface<RestaurantType> {};

// Builds the kitchen's dishes with the same sequence of taps as the dish test, so a change in what
// the table's fields mean must be made in both places. No order is opened, which keeps the
// finished dishes on their plates.
TEST_P(GarnishedKitchenPictureTest, EveryDishOfTheKitchenBuiltSideBySide) {
  const RestaurantType kind = GetParam();
  // One record for each table row of this restaurant, so the level asks for the plated dishes and
  // the side dishes alike.
  std::vector<CustomerRestaurantInfo> records;
  for (const PlatedDish& dish : kPlatedDishes)
    if (dish.Kind == kind) records.push_back(Record({Dish(dish.Name, dish.Recipe)}));
  for (const SideDish& side : kSideDishes)
    if (side.Kind == kind) records.push_back(Record({Dish(side.Name, {side.Food})}));
  // Catches a restaurant that is listed for pictures but has no row in either table. Fast food
  // passes on its side dishes alone and gets no plated dish.
  ASSERT_FALSE(records.empty());
  StartLevel(Level(kind, records), false);
  for (const auto& module : ToolModuleTable::CreateModules(*levelView->GetGameObject(), *hub)) AddModule(module);
  hub->FireStartBarEnded();
  for (const PlatedDish& dish : kPlatedDishes) {
    // Turning one side into a std::string makes this compare the text and not two pointers. The
    // skipped row would put its uncooked garnishes on a chicken plate of their own.
    if (dish.Kind != kind || dish.Name == std::string("FC_PotatoesPickles")) continue;
    for (const std::string& tap : dish.Before) Tap(At(tap));
    if (!dish.Raw.empty()) {
      Tap(At(dish.Raw));
      Seconds(6.2);
    }
    if (!dish.Pan.empty()) Tap(At(dish.Pan));
    for (const std::string& tap : dish.After) Tap(At(tap));
  }
  Seconds(6.2);  // the side bars fill
  engine::RenderSystem renderer(nullptr);
  // A frame has to be drawn before there is a picture to save.
  renderer.RenderFrame();
  // The restaurant's name is part of the file name, as in "garnished_Seafood.png", so the
  // instances do not overwrite one another. The files land one folder above the test data.
  const std::string file =
      std::string(PD_TEST_DATA_DIR) + "/../garnished_" + std::string(engine::EnumName(kind)) + ".png";
  // The test checks that saving works; what the picture shows is not compared with anything.
  EXPECT_TRUE(renderer.SaveScreenshot(file));
}

// A new restaurant needs an entry here besides its table rows, or no picture of it is made.
INSTANTIATE_TEST_SUITE_P(Scenes, GarnishedKitchenPictureTest,
                         ::testing::Values(RestaurantType::FastFood, RestaurantType::HotdogsMeatballs,
                                           RestaurantType::Seafood, RestaurantType::Juices,
                                           RestaurantType::RibsWaffles, RestaurantType::Mexican,
                                           RestaurantType::FishChicken),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

}  // namespace
}  // namespace game::test
