#pragma once
// How a player makes every dish of the Dishes sheet in its kind's shipped
// scene: taps at the play bot's object paths (under "Level/Table/"), each
// followed by a wait. A plated dish is built in recipe order (a garnish under
// the cooked food first, the raw food, the wait while it cooks, the pan, the
// garnishes on top) and served by a plate tap; a dish of a drink-style tool
// (machines, bowls and glasses that fill by themselves, pots, fruit that
// starts its boards) is served by a tap on its source once it is full.
//
//   for (const RecipeStep& step : FindRecipe("HM_Hotdog")->Steps) { Tap(...); Seconds(step.Wait); }
#include <string>
#include <vector>

#include "Main/Config/RestaurantType.h"

namespace game::test {

// A tap at `Tap` (none when empty), then `Wait` seconds of play.
struct RecipeStep {
  std::string Tap;
  double Wait = 0;
};

struct Recipe {
  RestaurantType Kind;
  std::string Dish;
  std::vector<RecipeStep> Steps;
};

// Long enough for any first-level cooker, machine or pot to finish, short of burning.
inline constexpr double kCook = 6.2;

inline const std::vector<Recipe>& Recipes() {
  using R = RestaurantType;
  static const std::vector<Recipe> recipes = {
      // The burger bar: chicken from the grill, garnishes linked to it; potatoes,
      // cheese sticks and juice fill by themselves.
      {R::FastFood,
       "FF_Chicken",
       {{"RawSteakModule", kCook},
        {"CookerModule/Grill_1/GrillSteak/GrillSteak"},
        {"SpotModule/SteakReady_1"}}},
      {R::FastFood,
       "FF_ChickenSauce",
       {{"RawSteakModule", kCook},
        {"CookerModule/Grill_1/GrillSteak/GrillSteak"},
        {"Tomatoes"},
        {"SpotModule/SteakReady_1"}}},
      {R::FastFood,
       "FF_ChickenSalad",
       {{"RawSteakModule", kCook},
        {"CookerModule/Grill_1/GrillSteak/GrillSteak"},
        {"Salad"},
        {"SpotModule/SteakReady_1"}}},
      {R::FastFood, "FF_Juice", {{"", kCook}, {"DrinkMakerModule/GlassSupport_1/Glass1"}}},
      {R::FastFood, "FF_Potatoes", {{"Potatoes", kCook}, {"Potatoes"}}},
      {R::FastFood, "FF_CheeseSticks", {{"CheeseSticks", kCook}, {"CheeseSticks"}}},

      {R::HotdogsMeatballs,
       "HM_Hotdog",
       {{"Hotdogs/RawBunsModule/HotdogBun"},
        {"Hotdogs/RawMeatModule/RawMeat", kCook},
        {"Hotdogs/MeatCookingModule/HotdogPan_1"},
        {"Hotdogs/HotdogSpotsModule/HotdogPlate_1"}}},
      {R::HotdogsMeatballs,
       "HM_HotdogTomatoes",
       {{"Hotdogs/RawBunsModule/HotdogBun"},
        {"Hotdogs/RawMeatModule/RawMeat", kCook},
        {"Hotdogs/MeatCookingModule/HotdogPan_1"},
        {"Hotdogs/TomatoesModule/Tomatoes"},
        {"Hotdogs/HotdogSpotsModule/HotdogPlate_1"}}},
      {R::HotdogsMeatballs,
       "HM_HotdogCheese",
       {{"Hotdogs/RawBunsModule/HotdogBun"},
        {"Hotdogs/RawMeatModule/RawMeat", kCook},
        {"Hotdogs/MeatCookingModule/HotdogPan_1"},
        {"Hotdogs/CheeseModule/Cheese"},
        {"Hotdogs/HotdogSpotsModule/HotdogPlate_1"}}},
      {R::HotdogsMeatballs,
       "HM_Meatballs",
       {{"Meatballs/RawMeatballsModule/RawMeatballs", kCook},
        {"Meatballs/MeatballsCookingModule/MeatballsPan_1"},
        {"Meatballs/MashedPotatoesModule/MashedPotatoes"},
        {"Meatballs/MeatballsSpotsModule/MeatballsPlate_1"}}},
      {R::HotdogsMeatballs, "HM_Juice", {{"", kCook}, {"JuiceGlassesModule/Glass_1/JuiceGlass"}}},
      {R::HotdogsMeatballs,
       "HM_Salad",
       {{"Meatballs/SaladModule/Salad", kCook}, {"Meatballs/SaladModule/Salad"}}},
      // The manual pot cooks a batch when tapped.
      {R::HotdogsMeatballs, "HM_Soup", {{"Soup/SoupeModule", kCook}, {"Soup/SoupSpot/SoupSpot_1/SoupBowl"}}},

      {R::Seafood,
       "SF_Shrimps",
       {{"Shrimps/RawShrimpsModule/TapArea", kCook},
        {"Shrimps/ShrimpsCookingModule/ShrimpsCookingSpot_1/Pan/Shrimps"},
        {"Shrimps/SpaghettiModule/Spaghetti"},
        {"Shrimps/ShrimpsSpots/ShrimpsSpot_1/ShrimpsSpot_1/ShrimpsPlate"}}},
      {R::Seafood,
       "SF_FishRice",
       {{"Fish/RawSteakModule/RawSteak", kCook},
        {"Fish/FishCookingModule/FishCookingSpot_1/FishPan/Fish"},
        {"Fish/RiceModule/RicePot/Rice"},
        {"Fish/FishSpots/FishSpot_1/FishSpot_1/SteakPlate"}}},
      {R::Seafood,
       "SF_FishAsparagus",
       {{"Fish/RawSteakModule/RawSteak", kCook},
        {"Fish/FishCookingModule/FishCookingSpot_1/FishPan/Fish"},
        {"Fish/AsparagusModule/Asparagus"},
        {"Fish/FishSpots/FishSpot_1/FishSpot_1/SteakPlate"}}},
      {R::Seafood,
       "SF_Tomatoes",
       {{"Shrimps/TomatoesPotModule/TomatoesPot", kCook}, {"Shrimps/TomatoesPotModule/TomatoesPot"}}},
      // The bottle refills the glasses by itself.
      {R::Seafood, "SF_Juice", {{"", kCook}, {"JuiceGlassesModule/JuiceGlass_1/JuiceGlass"}}},
      // The automatic pot starts by itself.
      {R::Seafood, "SF_Soup", {{"", kCook}, {"SoupSpot/SoupSpot_1/SoupBowl"}}},

      {R::Juices,
       "JU_Lemonade",
       {{"Lemonade/RawLemonModule/RawLemons", kCook},
        {"Lemonade/LemonadeMakerModule/LemonadeMakerSpot_1/JuiceMaker"},
        {"Lemonade/LemonGarnishModule/LemonGarnishBowl"},
        {"Lemonade/LemonadeSpots/glass_stand_1/LemonadeJuiceSpot_1"}}},
      {R::Juices,
       "JU_Strawberry",
       {{"Strawberry/RawStrawberryModule/RawStrawberries", kCook},
        {"Strawberry/StrawberryJuiceMakerModule/StrawberryJuiceMakerSpot_1/StrawberryJuiceMaker"},
        {"Strawberry/StrawberriesGarnishTrayModule/StrawberriesGarnishTray"},
        {"Strawberry/StrawberryJuiceSpots/strawberry_stand_1/StrawberryJuiceSpot_1"}}},
      {R::Juices,
       "JU_StrawberryUmbrella",
       {{"Strawberry/RawStrawberryModule/RawStrawberries", kCook},
        {"Strawberry/StrawberryJuiceMakerModule/StrawberryJuiceMakerSpot_1/StrawberryJuiceMaker"},
        {"Strawberry/StrawberriesUmbrelasGarnish/UmbrellaGarnishTray"},
        {"Strawberry/StrawberryJuiceSpots/strawberry_stand_1/StrawberryJuiceSpot_1"}}},
      // The watermelon glasses fill together; a tap on a glass lands on the machine.
      {R::Juices,
       "JU_Watermelon",
       {{"", kCook}, {"Watermelon/WatermelonPlateSpotsModule/WatermelonPlateSpot_1/WatermelonPlate"}}},
      // Fruit starts every idle board; a tap on a plate serves the first full one.
      {R::Juices,
       "JU_DragonFruit",
       {{"DragonFruit/RawDragonFruit", kCook},
        {"DragonFruit/DragonFruitPlateSpotsModule/DragonFruitPlateSpot_1/DragonFruitPlate"}}},
      {R::Juices,
       "JU_Orange",
       {{"Orange/RawOrangesTrayModule/RawOrangesJuiceTray", kCook},
        {"Orange/OrangeJuiceMachineModule/OrangeJuiceMachineSpot_1/OrangeJuiceCup_delivery"}}},

      {R::RibsWaffles,
       "RW_Waffles",
       {{"Waffles/RawWaffleModule", kCook},
        {"Waffles/WafflesCookingModule/WaffleMaker_1"},
        {"Waffles/CreamModule"},
        {"Waffles/WafflesSpotsModule/WafflesSpot_1/WafflePlate"}}},
      {R::RibsWaffles,
       "RW_WafflesStrawberry",
       {{"Waffles/RawWaffleModule", kCook},
        {"Waffles/WafflesCookingModule/WaffleMaker_1"},
        {"Waffles/CreamModule"},
        {"Waffles/Strawberries"},
        {"Waffles/WafflesSpotsModule/WafflesSpot_1/WafflePlate"}}},
      {R::RibsWaffles,
       "RW_Ribs",
       {{"Ribs/RawRibsModule", kCook},
        {"Ribs/RibsCookingModule/RibsCookingSpot_1/RibsPan_1"},
        {"Ribs/PotatoesModule"},
        {"Ribs/RibsSpotsModule/RibsSpot_1/RibsPlate"}}},
      {R::RibsWaffles,
       "RW_RibsSalad",
       {{"Ribs/RawRibsModule", kCook},
        {"Ribs/RibsCookingModule/RibsCookingSpot_1/RibsPan_1"},
        {"Ribs/SaladModule"},
        {"Ribs/RibsSpotsModule/RibsSpot_1/RibsPlate"}}},
      {R::RibsWaffles, "RW_Juice", {{"", kCook}, {"JuiceMachineModule/JuiceGlasses/Glass_1/Glass"}}},

      {R::Mexican,
       "MX_NachosCheese",
       {{"Nachos/RawNachosModule", kCook},
        {"Nachos/NachosCookingModule/NachosCookingSpot_1/NachosPan_1"},
        {"Nachos/CheeseSauceModule"},
        {"Nachos/NachosSpotsModule/Spot_1/NachosPlate"}}},
      {R::Mexican,
       "MX_NachosRed",
       {{"Nachos/RawNachosModule", kCook},
        {"Nachos/NachosCookingModule/NachosCookingSpot_1/NachosPan_1"},
        {"Nachos/RedSauceModule"},
        {"Nachos/NachosSpotsModule/Spot_1/NachosPlate"}}},
      {R::Mexican,
       "MX_Mozzarella",
       {{"MozzarellaSticks/RawMozzarelaModule", kCook},
        {"MozzarellaSticks/MozzarellaCookingModule/Cooker1/MozzarellaPan"},
        {"MozzarellaSticks/MozzarellaSpotsModule/Spot_1/Spot_1/StickPlate"}}},
      // The batch oven puts a wrap on every plate; the wrap lies over plate 1
      // with no tap target of its own, so a tap on it serves the plate.
      {R::Mexican,
       "MX_Wrap",
       {{"MexicanWraps/MexicanWrapsOvenModule/Oven", kCook},
        {"MozzarellaSticks/RiceModule"},
        {"MexicanWraps/WrapsSpotsModule/WrapsPlate/Wrap"}}},
      {R::Mexican,
       "MX_WrapGuacamole",
       {{"MexicanWraps/MexicanWrapsOvenModule/Oven", kCook},
        {"MozzarellaSticks/GuacamoleModule"},
        {"MexicanWraps/WrapsSpotsModule/WrapsPlate/Wrap"}}},
      {R::Mexican, "MX_Juice", {{"", kCook}, {"Juice/DrinkGlassSpotsModule/GlassSpot_1/Glass"}}},

      {R::FishChicken,
       "FC_Fish",
       {{"FishModule/RawFish", kCook},
        {"FishModule/Pans/FishPan_1"},
        {"FishModule/LemonGarnish"},
        {"FishModule/Spots/Plate_1/FishPlate"}}},
      {R::FishChicken,
       "FC_FishVegetables",
       {{"FishModule/RawFish", kCook},
        {"FishModule/Pans/FishPan_1"},
        {"FishModule/VegetablesGarnish"},
        {"FishModule/Spots/Plate_1/FishPlate"}}},
      {R::FishChicken,
       "FC_Chicken",
       {{"ChickenModule/RawChicken", kCook},
        {"ChickenModule/Pans/ChickenPan_1"},
        {"ChickenModule/FriesGarnish"},
        {"ChickenModule/Spots/Plate_1/ChickenPlate"}}},
      {R::FishChicken,
       "FC_ChickenSalad",
       {{"ChickenModule/RawChicken", kCook},
        {"ChickenModule/Pans/ChickenPan_1"},
        {"ChickenModule/SaladGarnish"},
        {"ChickenModule/Spots/Plate_1/ChickenPlate"}}},
      {R::FishChicken,
       "FC_Skewers",
       {{"SkewersModule/Grill", kCook}, {"SkewersModule/BreadGarnish"}, {"SkewersModule/SkewerPlate"}}},
      {R::FishChicken, "FC_Juice", {{"", kCook}, {"JuiceMachineModule/Spots/JuicePlate"}}},
      // Three uncooked garnishes stacked on an empty chicken plate (no customer orders it).
      {R::FishChicken,
       "FC_PotatoesPickles",
       {{"SkewersModule/PotatoesGarnish"},
        {"SkewersModule/PicklesGarnish"},
        {"SkewersModule/TomatoesGarnish"},
        {"ChickenModule/Spots/Plate_1/ChickenPlate"}}},
  };
  return recipes;
}

// The recipe of the dish; null when the table has none.
inline const Recipe* FindRecipe(const std::string& dish) {
  for (const Recipe& recipe : Recipes())
    if (recipe.Dish == dish) return &recipe;
  return nullptr;
}

}  // namespace game::test
