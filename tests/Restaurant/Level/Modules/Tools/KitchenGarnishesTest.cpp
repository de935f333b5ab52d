// The garnishes and side tools of the restaurant scenes played by taps at
// the play bot's object paths: a plated dish is built in recipe order (the
// garnish under the cooked food first, then the pan, then the garnishes on
// top) and served by a plate tap; a side dish made by a drink-style tool
// (bowls that fill together) is served by a tap on its source.
#include <gtest/gtest.h>

#include <memory>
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

namespace game::test {
namespace {

std::string At(const std::string& path) { return "Level/Table/" + path; }

// One plated dish: the taps before the raw food (a garnish under the cooked
// food), the raw food and the first pan, the garnish taps after it, the first
// plate and the garnish pictures that must show on it.
struct PlatedDish {
  RestaurantType Kind;
  KitchenType Kitchen;
  const char* Name;
  std::vector<Ingredient> Recipe;
  std::vector<std::string> Before;
  std::string Raw;
  std::string Pan;
  std::vector<std::string> After;
  std::string Plate;
  std::vector<std::string> Pictures;
};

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
};

// One side dish of a drink-style tool: its source (the tap target the bot
// taps) and the bowl that shows when the batch is done.
struct SideDish {
  RestaurantType Kind;
  KitchenType Kitchen;
  const char* Name;
  Ingredient Food;
  std::string Source;
  std::string FirstBowl;
};

const SideDish kSideDishes[] = {
    {RestaurantType::HotdogsMeatballs, KitchenType::Kitchen2, "HM_Salad", Ingredient::HotdogsMeatballsSalad,
     "Meatballs/SaladModule/Salad", "Meatballs/SaladModule/SaladBowl_1"},
    {RestaurantType::Seafood, KitchenType::Kitchen1, "SF_Tomatoes", Ingredient::SeafoodTomatoes,
     "Shrimps/TomatoesPotModule/TomatoesPot", "Shrimps/TomatoesPotModule/TomatoesBowl_1"},
};

class KitchenGarnishesTest : public LevelHarness {
 protected:
  void SetUp() override {
    LevelHarness::SetUp();
    context->Install(std::make_shared<SessionManager>(), std::make_shared<UILinkManager>());
    context->Get<Injector>()->Inject(context->Get<UILinkManager>());
  }

  // The kind's first level, every customer asking for the dish, its tools
  // started in scene order and the start bar over; orders are opened by hand.
  void StartWith(RestaurantType kind, const DishInfo& dish) {
    StartLevel(Level(kind, {Record({dish}), Record({dish}), Record({dish})}), false);
    for (const auto& module : ToolModuleTable::CreateModules(*levelView->GetGameObject(), *hub)) AddModule(module);
    events = std::make_unique<HubRecorder>(hub);
    hub->FireStartBarEnded();
  }
  bool Shown(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
  }

  std::unique_ptr<HubRecorder> events;
};

class PlatedDishTest : public KitchenGarnishesTest, public ::testing::WithParamInterface<PlatedDish> {};

TEST_P(PlatedDishTest, TheDishIsBuiltInRecipeOrderAtTheBotsPathsAndAPlateTapServesIt) {
  const PlatedDish& dish = GetParam();
  StartWith(dish.Kind, Dish(dish.Name, dish.Recipe));
  Frame();
  EXPECT_EQ(CountLogged("has no module"), 0);
  orders->CreateOrder(0);
  for (const std::string& tap : dish.Before) Tap(At(tap));
  Tap(At(dish.Raw));
  Seconds(6.2);
  Tap(At(dish.Pan));
  for (const std::string& tap : dish.After) Tap(At(tap));

  SpotModel& plate = *hub->GetKitchen(dish.Kitchen).Spots.at(0);
  EXPECT_EQ(plate.Dish().ToArray().size(), dish.Recipe.size());
  for (size_t i = 0; i < dish.Recipe.size(); ++i)
    EXPECT_EQ(events->Count("COLLECT_INGREDIENT " + std::string(engine::EnumName(dish.Recipe[i])) + " 0"), 1)
        << engine::EnumName(dish.Recipe[i]);
  for (const std::string& picture : dish.Pictures)
    EXPECT_TRUE(Shown(At(dish.Plate) + "/Dishes/" + picture)) << picture;

  Tap(At(dish.Plate));
  EXPECT_EQ(events->Count("GIVE_DISH"), 1);
  EXPECT_EQ(events->Count("ORDER_COMPLETE 0 FinishAllDishes"), 1);
  EXPECT_TRUE(plate.Dish().Empty());
  for (const std::string& picture : dish.Pictures)
    EXPECT_FALSE(Shown(At(dish.Plate) + "/Dishes/" + picture)) << picture << " stays after the serve";
}

INSTANTIATE_TEST_SUITE_P(Scenes, PlatedDishTest, ::testing::ValuesIn(kPlatedDishes),
                         [](const auto& info) { return std::string(info.param.Name); });

class SideDishTest : public KitchenGarnishesTest, public ::testing::WithParamInterface<SideDish> {};

TEST_P(SideDishTest, TheBowlsFillTogetherRingOnceAndATapOnTheSourceServesTheFirst) {
  const SideDish& side = GetParam();
  StartWith(side.Kind, Dish(side.Name, {side.Food}));
  Kitchen& station = hub->GetKitchen(side.Kitchen);
  ASSERT_EQ(station.DrinkMakers.size(), 1u);
  ReadyBells bells(*audio, station.DrinkMakers);
  EXPECT_TRUE(Shown(At(side.Source)));
  EXPECT_FALSE(Shown(At(side.FirstBowl)));
  orders->CreateOrder(0);
  Tap(At(side.Source));
  EXPECT_EQ(events->Count("GIVE_DISH"), 0) << "nothing is ready yet";

  Seconds(6.2);
  EXPECT_TRUE(station.DrinkMakers[0]->IsReady);
  EXPECT_EQ(bells.Count, 1);
  EXPECT_TRUE(Shown(At(side.FirstBowl)));
  Tap(At(side.Source));
  EXPECT_EQ(events->Count("GIVE_DISH"), 1);
  EXPECT_EQ(events->Count("COLLECT_INGREDIENT " + std::string(engine::EnumName(side.Food)) + " 0"), 1);
  EXPECT_EQ(events->Count("ORDER_COMPLETE 0 FinishAllDishes"), 1);
  EXPECT_FALSE(Shown(At(side.FirstBowl)));
  EXPECT_GT(station.DrinkMakers[0]->Duration, 0) << "the served batch starts the next";
}

INSTANTIATE_TEST_SUITE_P(Scenes, SideDishTest, ::testing::ValuesIn(kSideDishes),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace game::test
