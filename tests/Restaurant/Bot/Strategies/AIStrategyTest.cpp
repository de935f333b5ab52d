// The bot's restaurant strategies: every row of the seven kinds' tables, the
// row for other ingredients, the kitchens' paths, and the rules around them.
#include "Restaurant/Bot/Strategies/AIStrategy.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "Main/Config/DishInfo.h"
#include "Restaurant/Bot/Strategies/FastFoodAIStrategy.h"
#include "Restaurant/Bot/Strategies/FishChickenAIStrategy.h"
#include "Restaurant/Bot/Strategies/HotdogsMeatballsStrategy.h"
#include "Restaurant/Bot/Strategies/JuicesAiStrategy.h"
#include "Restaurant/Bot/Strategies/MexicanAIStrategy.h"
#include "Restaurant/Bot/Strategies/RibsWafflesAIStrategy.h"
#include "Restaurant/Bot/Strategies/SeafoodAIStrategy.h"
#include "Restaurant/Domain/Kitchen.h"
#include "engine/Core/EnumNames.h"

namespace game {
namespace {

using R = RestaurantType;
using K = KitchenType;

// One expected row of a strategy's ingredient table. The enum values are held as text, so a
// failure shows readable names, and a name that does not parse is reported by Parse instead of
// stopping the build.
struct IngredientCase {
  R kind;
  const char* ingredient;
  // Compared with the enum name of what GetKitchen returns, so it must be spelled exactly like the
  // enumerator.
  const char* kitchen;
  // The expected answer of IsCookingIngredient. In this table a cooked row has an empty source and
  // an uncooked one has a path; keep that pairing when adding rows, since a test below counts the
  // sources.
  bool cooked;
  // Order matters because the joined text is compared as a whole: the same tools in another order
  // fail.
  const char* tools;  // in the table's order, joined by ","
  // The scene path expected under this ingredient in GetPathesMap. An empty string means the map
  // must have no entry for it.
  const char* source;
};

// The four paths a strategy gives for one kitchen. They are the raw templates, with "{0}" still in
// place of the spot or pan number, because the row test compares them before FormatPath runs.
struct KitchenCase {
  R kind;
  K kitchen;
  // Expected from GetRawModuleName. No row has a "{0}" here: a kitchen has one raw source, whereas
  // spots and grills are mostly numbered.
  const char* raw;
  const char* spot;
  const char* grill;
  // Expected from TryToPrepareRaw: the object to tap beforehand, or an empty string when the
  // kitchen needs no such tap.
  const char* prepareRaw;
};

// What a strategy answers for an ingredient outside its own table. There are no fields for cooked
// or source, since the test expects "not cooked" and "no source" of all kinds alike.
struct OtherCase {
  R kind;
  const char* kitchen;
  const char* tools;
};

// Rows are grouped by kind for reading only; the tests filter on the kind field, so the order of
// rows is free. A new ingredient with a source needs its row here, or the size check on the paths
// map fails for its kind.
const IngredientCase kIngredients[] = {
    {R::FastFood, "FastFoodChicken", "Kitchen1", true, "FastFoodPlate,FastFoodChicken,FastFoodFrier", ""},
    {R::FastFood, "FastFoodSalad", "Kitchen1", false, "FastFoodSalad", "Level/Table/Salad"},
    {R::FastFood, "FastFoodTomatoSauce", "Kitchen1", false, "FastFoodTomatoSauce", "Level/Table/Tomatoes"},
    {R::FastFood, "FastFoodBakedPotatoes", "Kitchen1", false, "FastFoodBakedPotatoes",
     "Level/Table/Potatoes"},
    {R::FastFood, "FastFoodCheeseSticks", "Kitchen1", false, "FastFoodCheeseSticks",
     "Level/Table/CheeseSticks"},
    {R::FastFood, "FastFoodJuice", "Kitchen1", false, "FastFoodJuiceGlass,FastFoodJuiceMaker",
     "Level/Table/DrinkMakerModule/GlassSupport_1/Glass1"},
    {R::HotdogsMeatballs, "HotdogsMeatballsHotdogBun", "Kitchen1", false,
     "HotdogsMeatballsHotdogBuns,HotdogsMeatballsHotdogBunsBack",
     "Level/Table/Hotdogs/RawBunsModule/HotdogBun"},
    {R::HotdogsMeatballs, "HotdogsMeatballsSausage", "Kitchen1", true,
     "HotdogsMeatballsRawSausage,HotdogsMeatballsHotdogPans,HotdogsMeatballsHotdogPlates", ""},
    {R::HotdogsMeatballs, "HotdogsMeatballsTomatoes", "Kitchen1", false, "HotdogsMeatballsHotdogTomatoes",
     "Level/Table/Hotdogs/TomatoesModule/Tomatoes"},
    {R::HotdogsMeatballs, "HotdogsMeatballsCheese", "Kitchen1", false, "HotdogsMeatballsCheese",
     "Level/Table/Hotdogs/CheeseModule/Cheese"},
    {R::HotdogsMeatballs, "HotdogsMeatballsMeatballs", "Kitchen2", true,
     "HotdogsMeatballsMeatballsPans,HotdogsMeatballsMeatballsPlates,HotdogsMeatballsRawMeatballs", ""},
    {R::HotdogsMeatballs, "HotdogsMeatballsMashedPotatoes", "Kitchen1", false,
     "HotdogsMeatballsMashedPotatoes", "Level/Table/Meatballs/MashedPotatoesModule/MashedPotatoes"},
    {R::HotdogsMeatballs, "HotdogsMeatballsSalad", "Kitchen1", false, "HotdogsMeatballsSalad",
     "Level/Table/Meatballs/SaladModule/Salad"},
    {R::HotdogsMeatballs, "HotdogsMeatballsSoup", "Kitchen3", false,
     "HotdogsMeatballsSoupBowl,HotdogsMeatballsSoup", "Level/Table/Soup/SoupSpot/SoupSpot_1/SoupBowl"},
    {R::HotdogsMeatballs, "HotdogsMeatballsAppleJuice", "Kitchen1", false,
     "HotdogsMeatballsAppleJuiceGlasses,HotdogsMeatballsAppleJuiceMachine",
     "Level/Table/JuiceGlassesModule/Glass_1/JuiceGlass"},
    {R::Seafood, "SeafoodFish", "Kitchen2", true, "SeafoodRawFish,SeafoodFishPlates,SeafoodFishPan", ""},
    {R::Seafood, "SeafoodRice", "Kitchen1", false, "SeafoodRice", "Level/Table/Fish/RiceModule/RicePot/Rice"},
    {R::Seafood, "SeafoodAsparagus", "Kitchen1", false, "SeafoodAsparagus",
     "Level/Table/Fish/AsparagusModule/Asparagus"},
    {R::Seafood, "SeafoodShrimps", "Kitchen1", true,
     "SeafoodRawShrimps,SeafoodShrimpsPlates,SeafoodShrimpsPan", ""},
    {R::Seafood, "SeafoodTomatoes", "Kitchen1", false, "SeafoodTomatoesPot,SeafoodTomatoesBowl",
     "Level/Table/Shrimps/TomatoesPotModule/TomatoesPot"},
    {R::Seafood, "SeafoodSpaghetti", "Kitchen1", false, "SeafoodSpaghetti",
     "Level/Table/Shrimps/SpaghettiModule/Spaghetti"},
    {R::Seafood, "SeafoodSoup", "Kitchen3", false, "SeafoodSoupPot,SeafoodSoupBowl",
     "Level/Table/SoupSpot/SoupSpot_1/SoupBowl"},
    {R::Seafood, "SeafoodOrangeJuice", "Kitchen2", false,
     "SeafoodOrangeJuiceGlasses,SeafoodOrangeJuiceMachine",
     "Level/Table/JuiceGlassesModule/JuiceGlass_1/JuiceGlass"},
    {R::Juices, "JuicesWatermelon", "Kitchen2", false, "JuicesWatermelonGlass,JuicesWatermelonMaker",
     "Level/Table/Watermelon/WatermelonPlateSpotsModule/WatermelonPlateSpot_1/WatermelonPlate"},
    {R::Juices, "JuicesDragonFruit", "Kitchen1", false, "JuicesRawDragonFruit,JuicesDragonFruitPlate",
     "Level/Table/DragonFruit/DragonFruitPlateSpotsModule/DragonFruitPlateSpot_1/DragonFruitPlate"},
    {R::Juices, "JuicesLemonade", "Kitchen1", true,
     "JuicesLemonadeJuiceMaker,JuicesRawLemon,JuicesLemonGlass", ""},
    {R::Juices, "JuicesLemonadeGlassDeco", "Kitchen1", false, "JuicesLemonGarnish",
     "Level/Table/Lemonade/LemonGarnishModule/LemonGarnishBowl"},
    {R::Juices, "JuicesStrawberry", "Kitchen2", true,
     "JuicesStrawberryJuiceMaker,JuicesRawStrawberries,JuicesStrawberriesPlate", ""},
    {R::Juices, "JuicesStrawberryGlassDeco", "Kitchen1", false, "JuicesStrawberriesGarnish",
     "Level/Table/Strawberry/StrawberriesGarnishTrayModule/StrawberriesGarnishTray"},
    {R::Juices, "JuicesStrawberryGlassUmbrella", "Kitchen1", false, "JuicesStrawberriesUmbrella",
     "Level/Table/Strawberry/StrawberriesUmbrelasGarnish/UmbrellaGarnishTray"},
    {R::Juices, "JuicesOrangeJuice", "Kitchen3", false, "JuicesOrangesJuiceMaker,JuicesRawOranges",
     "Level/Table/Orange/OrangeJuiceMachineModule/OrangeJuiceMachineSpot_1/OrangeJuiceCup_delivery"},
    {R::RibsWaffles, "RibsWafflesRibs", "Kitchen2", true,
     "RibsWafflesRibPans,RibsWafflesRibPlates,RibsWafflesRawRibs", ""},
    {R::RibsWaffles, "RibsWafflesPotatoes", "Kitchen1", false, "RibsWafflesPotatoes",
     "Level/Table/Ribs/PotatoesModule"},
    {R::RibsWaffles, "RibsWafflesSalad", "Kitchen1", false, "RibsWafflesSalad",
     "Level/Table/Ribs/SaladModule"},
    {R::RibsWaffles, "RibsWafflesWaffles", "Kitchen1", true,
     "RibsWafflesWafflesMaker,RibsWafflesRawWaffles,RibsWafflesWafflesPlates", ""},
    {R::RibsWaffles, "RibsWafflesCream", "Kitchen1", false, "RibsWafflesCream",
     "Level/Table/Waffles/CreamModule"},
    {R::RibsWaffles, "RibsWafflesStrawberry", "Kitchen1", false, "RibsWafflesStrawberries",
     "Level/Table/Waffles/Strawberries"},
    {R::RibsWaffles, "RibsWafflesJuice", "Kitchen1", false, "RibsWafflesJuiceMaker,RibsWafflesJuiceGlasses",
     "Level/Table/JuiceMachineModule/JuiceGlasses/Glass_1/Glass"},
    {R::Mexican, "MexicanNachos", "Kitchen2", true, "MexicanNachosPlates,MexicanNachosPans,MexicanRawNachos",
     ""},
    {R::Mexican, "MexicanCheeseSauce", "Kitchen1", false, "MexicanCheeseSauce",
     "Level/Table/Nachos/CheeseSauceModule"},
    {R::Mexican, "MexicanRedSauce", "Kitchen1", false, "MexicanRedSauce",
     "Level/Table/Nachos/RedSauceModule"},
    {R::Mexican, "MexicanMozzarellaSticks", "Kitchen1", true,
     "MexicanMozzarellaPlates,MexicanRawMozzarellaSticks,MexicanMozzarellaPans", ""},
    {R::Mexican, "MexicanRice", "Kitchen1", false, "MexicanRice", "Level/Table/MozzarellaSticks/RiceModule"},
    {R::Mexican, "MexicanGuacamole", "Kitchen1", false, "MexicanGuacamole",
     "Level/Table/MozzarellaSticks/GuacamoleModule"},
    {R::Mexican, "MexicanWraps", "Kitchen1", false, "MexicanWrapsPlates,MexicanWrapsMakers",
     "Level/Table/MexicanWraps/WrapsSpotsModule/WrapsPlate/Wrap"},
    {R::Mexican, "MexicanJuice", "Kitchen1", false, "MexicanJuiceMaker,MexicanJuiceGlasses",
     "Level/Table/Juice/DrinkGlassSpotsModule/GlassSpot_1/Glass"},
    {R::FishChicken, "FishChickenSkewers", "Kitchen1", true, "FishChickenSkewersMaker", ""},
    {R::FishChicken, "FishChickenPickles", "Kitchen1", false, "FishChickenPicklesGarnish",
     "Level/Table/SkewersModule/PicklesGarnish"},
    {R::FishChicken, "FishChickenBread", "Kitchen1", false, "FishChickenBreadGarnish",
     "Level/Table/SkewersModule/BreadGarnish"},
    {R::FishChicken, "FishChickenPotatoes", "Kitchen1", false, "FishChickenPotatoesGarnish",
     "Level/Table/SkewersModule/PotatoesGarnish"},
    {R::FishChicken, "FishChickenTomatoes", "Kitchen1", false, "FishChickenTomatoesGarnish",
     "Level/Table/SkewersModule/TomatoesGarnish"},
    {R::FishChicken, "FishChickenFish", "Kitchen2", true,
     "FishChickenFishPans,FishChickenFishPlates,FishChickenRawFish", ""},
    {R::FishChicken, "FishChickenLemon", "Kitchen1", false, "FishChickenLemonGarnish",
     "Level/Table/FishModule/LemonGarnish"},
    {R::FishChicken, "FishChickenVegetables", "Kitchen1", false, "FishChickenVegetablesGarnish",
     "Level/Table/FishModule/VegetablesGarnish"},
    {R::FishChicken, "FishChickenChicken", "Kitchen3", true,
     "FishChickenChickenPans,FishChickenRawChicken,FishChickenChickenPlates", ""},
    {R::FishChicken, "FishChickenSalad", "Kitchen1", false, "FishChickenSaladGarnish",
     "Level/Table/ChickenModule/SaladGarnish"},
    {R::FishChicken, "FishChickenFries", "Kitchen1", false, "FishChickenFriesGarnish",
     "Level/Table/ChickenModule/FriesGarnish"},
    {R::FishChicken, "FishChickenJuice", "Kitchen1", false, "FishChickenJuiceGlasses,FishChickenJuiceMaker",
     "Level/Table/JuiceMachineModule/Spots/JuicePlate"},
};
// Three rows for each of the seven kinds, 21 in all. Many kinds reuse another kitchen's paths for
// Kitchen3: Seafood and RibsWaffles take those of Kitchen2, HotdogsMeatballs, Juices and Mexican
// those of Kitchen1. FastFood has one set for all three, and FishChicken has three different sets.
// Where paths are shared, prepareRaw may still differ, as with the soup module of HotdogsMeatballs
// in Kitchen3.
const KitchenCase kKitchens[] = {
    {R::FastFood, K::Kitchen1, "Level/Table/RawSteakModule", "Level/Table/SpotModule/SteakReady_{0}",
     "Level/Table/CookerModule/Grill_{0}/GrillSteak/GrillSteak", ""},
    {R::FastFood, K::Kitchen2, "Level/Table/RawSteakModule", "Level/Table/SpotModule/SteakReady_{0}",
     "Level/Table/CookerModule/Grill_{0}/GrillSteak/GrillSteak", ""},
    {R::FastFood, K::Kitchen3, "Level/Table/RawSteakModule", "Level/Table/SpotModule/SteakReady_{0}",
     "Level/Table/CookerModule/Grill_{0}/GrillSteak/GrillSteak", ""},
    {R::HotdogsMeatballs, K::Kitchen1, "Level/Table/Hotdogs/RawMeatModule/RawMeat",
     "Level/Table/Hotdogs/HotdogSpotsModule/HotdogPlate_{0}",
     "Level/Table/Hotdogs/MeatCookingModule/HotdogPan_{0}", "Level/Table/Hotdogs/RawBunsModule/HotdogBun"},
    {R::HotdogsMeatballs, K::Kitchen2, "Level/Table/Meatballs/RawMeatballsModule/RawMeatballs",
     "Level/Table/Meatballs/MeatballsSpotsModule/MeatballsPlate_{0}",
     "Level/Table/Meatballs/MeatballsCookingModule/MeatballsPan_{0}",
     "Level/Table/Hotdogs/RawBunsModule/HotdogBun"},
    {R::HotdogsMeatballs, K::Kitchen3, "Level/Table/Hotdogs/RawMeatModule/RawMeat",
     "Level/Table/Hotdogs/HotdogSpotsModule/HotdogPlate_{0}",
     "Level/Table/Hotdogs/MeatCookingModule/HotdogPan_{0}", "Level/Table/Soup/SoupeModule"},
    {R::Seafood, K::Kitchen1, "Level/Table/Shrimps/RawShrimpsModule/TapArea",
     "Level/Table/Shrimps/ShrimpsSpots/ShrimpsSpot_{0}/ShrimpsSpot_{0}/ShrimpsPlate",
     "Level/Table/Shrimps/ShrimpsCookingModule/ShrimpsCookingSpot_{0}/Pan/Shrimps",
     "Level/Table/Shrimps/TomatoesPotModule/TomatoesPot"},
    {R::Seafood, K::Kitchen2, "Level/Table/Fish/RawSteakModule/RawSteak",
     "Level/Table/Fish/FishSpots/FishSpot_{0}/FishSpot_{0}/SteakPlate",
     "Level/Table/Fish/FishCookingModule/FishCookingSpot_{0}/FishPan/Fish", ""},
    {R::Seafood, K::Kitchen3, "Level/Table/Fish/RawSteakModule/RawSteak",
     "Level/Table/Fish/FishSpots/FishSpot_{0}/FishSpot_{0}/SteakPlate",
     "Level/Table/Fish/FishCookingModule/FishCookingSpot_{0}/FishPan/Fish", "Level/Table/SoupeModule"},
    {R::Juices, K::Kitchen1, "Level/Table/Lemonade/RawLemonModule/RawLemons",
     "Level/Table/Lemonade/LemonadeSpots/glass_stand_{0}/LemonadeJuiceSpot_{0}",
     "Level/Table/Lemonade/LemonadeMakerModule/LemonadeMakerSpot_{0}/JuiceMaker",
     "Level/Table/DragonFruit/RawDragonFruit"},
    {R::Juices, K::Kitchen2, "Level/Table/Strawberry/RawStrawberryModule/RawStrawberries",
     "Level/Table/Strawberry/StrawberryJuiceSpots/strawberry_stand_{0}/StrawberryJuiceSpot_{0}",
     "Level/Table/Strawberry/StrawberryJuiceMakerModule/StrawberryJuiceMakerSpot_{0}/StrawberryJuiceMaker",
     "Level/Table/Watermelon/WatermelonMakerModule/WatermelonMaker/WatermelonMaker"},
    {R::Juices, K::Kitchen3, "Level/Table/Lemonade/RawLemonModule/RawLemons",
     "Level/Table/Lemonade/LemonadeSpots/glass_stand_{0}/LemonadeJuiceSpot_{0}",
     "Level/Table/Lemonade/LemonadeMakerModule/LemonadeMakerSpot_{0}/JuiceMaker",
     "Level/Table/Orange/RawOrangesTrayModule/RawOrangesJuiceTray"},
    {R::RibsWaffles, K::Kitchen1, "Level/Table/Waffles/RawWaffleModule",
     "Level/Table/Waffles/WafflesSpotsModule/WafflesSpot_{0}/WafflePlate",
     "Level/Table/Waffles/WafflesCookingModule/WaffleMaker_{0}", ""},
    {R::RibsWaffles, K::Kitchen2, "Level/Table/Ribs/RawRibsModule",
     "Level/Table/Ribs/RibsSpotsModule/RibsSpot_{0}/RibsPlate",
     "Level/Table/Ribs/RibsCookingModule/RibsCookingSpot_{0}/RibsPan_{0}", ""},
    {R::RibsWaffles, K::Kitchen3, "Level/Table/Ribs/RawRibsModule",
     "Level/Table/Ribs/RibsSpotsModule/RibsSpot_{0}/RibsPlate",
     "Level/Table/Ribs/RibsCookingModule/RibsCookingSpot_{0}/RibsPan_{0}", ""},
    {R::Mexican, K::Kitchen1, "Level/Table/MozzarellaSticks/RawMozzarelaModule",
     "Level/Table/MozzarellaSticks/MozzarellaSpotsModule/Spot_{0}/Spot_{0}/StickPlate",
     "Level/Table/MozzarellaSticks/MozzarellaCookingModule/Cooker{0}/MozzarellaPan", ""},
    {R::Mexican, K::Kitchen2, "Level/Table/Nachos/RawNachosModule",
     "Level/Table/Nachos/NachosSpotsModule/Spot_{0}/NachosPlate",
     "Level/Table/Nachos/NachosCookingModule/NachosCookingSpot_{0}/NachosPan_{0}", ""},
    {R::Mexican, K::Kitchen3, "Level/Table/MozzarellaSticks/RawMozzarelaModule",
     "Level/Table/MozzarellaSticks/MozzarellaSpotsModule/Spot_{0}/Spot_{0}/StickPlate",
     "Level/Table/MozzarellaSticks/MozzarellaCookingModule/Cooker{0}/MozzarellaPan",
     "Level/Table/MexicanWraps/MexicanWrapsOvenModule/Oven"},
    {R::FishChicken, K::Kitchen1, "Level/Table/SkewersModule/Grill", "Level/Table/SkewersModule/SkewerPlate",
     "Level/Table/SkewersModule/Grill", ""},
    {R::FishChicken, K::Kitchen2, "Level/Table/FishModule/RawFish",
     "Level/Table/FishModule/Spots/Plate_{0}/FishPlate", "Level/Table/FishModule/Pans/FishPan_{0}", ""},
    {R::FishChicken, K::Kitchen3, "Level/Table/ChickenModule/RawChicken",
     "Level/Table/ChickenModule/Spots/Plate_{0}/ChickenPlate",
     "Level/Table/ChickenModule/Pans/ChickenPan_{0}", ""},
};
// These rows can't be derived from the juice or drink rows above. Juices, for example, names the
// watermelon's tools but Kitchen1, while the watermelon's own row says Kitchen2; Seafood names
// GrillOrangeJuiceMachine where its orange juice row has SeafoodOrangeJuiceMachine.
const OtherCase kOthers[] = {
    {R::FastFood, "Kitchen1", "FastFoodJuiceGlass,FastFoodJuiceMaker"},
    {R::HotdogsMeatballs, "Kitchen1", "HotdogsMeatballsAppleJuiceGlasses,HotdogsMeatballsAppleJuiceMachine"},
    {R::Seafood, "Kitchen1", "SeafoodOrangeJuiceGlasses,GrillOrangeJuiceMachine"},
    {R::Juices, "Kitchen1", "JuicesWatermelonGlass,JuicesWatermelonMaker"},
    {R::RibsWaffles, "Kitchen1", "RibsWafflesJuiceMaker,RibsWafflesJuiceGlasses"},
    {R::Mexican, "Kitchen1", "MexicanJuiceMaker,MexicanJuiceGlasses"},
    {R::FishChicken, "Kitchen1", "FishChickenJuiceGlasses,FishChickenJuiceMaker"},
};

// Turns a table or sheet name into its enumerator. It uses EXPECT because GoogleTest's ASSERT
// macros return without a value and so can't be used in a function that returns one.
Ingredient Parse(const char* name) {
  auto ingredient = engine::EnumParseName<Ingredient>(name);
  EXPECT_TRUE(ingredient.has_value()) << name;
  // After a failed parse the caller goes on with None, which a strategy treats as an ingredient
  // outside its table. Further failures on the same row may therefore be only a result of the
  // misspelled name; read the parse failure first.
  return ingredient.value_or(Ingredient::None);
}

// Builds the text that the tables' tools fields are compared with, keeping the order of the list.
// Three tools give "FastFoodPlate,FastFoodChicken,FastFoodFrier"; an empty list gives an empty
// string.
std::string Joined(const std::vector<ItemUpgradeType>& tools) {
  std::string out;
  // The parentheses are needed: + binds tighter than ?:, so without them the first pass would
  // append only the empty string, out would stay empty, and the result would be empty for any
  // list.
  for (ItemUpgradeType tool : tools) out += (out.empty() ? "" : ",") + engine::EnumName(tool);
  return out;
}

// The kinds that the loops below run over. A kind added to the tables but not here would miss the
// map size check and the booster check.
const R kKinds[] = {R::FastFood,    R::HotdogsMeatballs, R::Seafood,    R::Juices,
                    R::RibsWaffles, R::Mexican,          R::FishChicken};

// The concrete class is checked as well as the pointer, because two kinds swapped inside Create
// would still give non-null strategies.
TEST(AIStrategyTest, CreateMakesTheStrategyOfEachKindAndNothingForOtherValues) {
  // Holds pointers because std::type_info can't be copied. The objects that typeid refers to last
  // until the program ends, so the pointers stay valid.
  const std::pair<R, const std::type_info*> cases[] = {
      {R::FastFood, &typeid(FastFoodAIStrategy)},
      {R::HotdogsMeatballs, &typeid(HotdogsMeatballsStrategy)},
      {R::Seafood, &typeid(SeafoodAIStrategy)},
      {R::Juices, &typeid(JuicesAiStrategy)},
      {R::RibsWaffles, &typeid(RibsWafflesAIStrategy)},
      {R::Mexican, &typeid(MexicanAIStrategy)},
      {R::FishChicken, &typeid(FishChickenAIStrategy)}};
  for (const auto& [kind, type] : cases) {
    auto strategy = AIStrategy::Create(kind);
    // Has to be an ASSERT: the next check dereferences the pointer, and typeid on a dereferenced
    // null pointer throws std::bad_typeid.
    ASSERT_NE(strategy, nullptr) << engine::EnumName(kind);
    // typeid of the dereferenced pointer gives the class of the object actually made, not the base
    // class that Create's return type names.
    EXPECT_EQ(typeid(*strategy), *type) << engine::EnumName(kind);
  }
  EXPECT_EQ(AIStrategy::Create(R::None), nullptr);
  // The cast makes a number that belongs to none of the seven kinds. Create has to answer null for
  // it, just as for None, and not fall back to some default strategy.
  EXPECT_EQ(AIStrategy::Create(static_cast<R>(8)), nullptr);
}

// Checks the four answers a strategy gives about one ingredient against its row. The strategy is
// used without a null check, so a row's kind must be one that Create knows, which the test above
// covers.
TEST(AIStrategyTest, EveryIngredientRowOfEveryKind) {
  for (const IngredientCase& c : kIngredients) {
    auto strategy = AIStrategy::Create(c.kind);
    const Ingredient ingredient = Parse(c.ingredient);
    // The checks below run once per row, so without the trace a failure would not tell which
    // ingredient it was about. It lasts until the end of this pass of the loop.
    SCOPED_TRACE(c.ingredient);
    EXPECT_EQ(engine::EnumName(strategy->GetKitchen(ingredient)), c.kitchen);
    EXPECT_EQ(strategy->IsCookingIngredient(ingredient), c.cooked);
    EXPECT_EQ(Joined(strategy->GetToolsByIngredient(ingredient)), c.tools)
        << "in the table's order, not sorted";
    // Kept in a local so that find() and end() belong to the same map. Iterators from two separate
    // calls could belong to two maps and must not be compared.
    const auto sources = strategy->GetPathesMap();
    const auto found = sources.find(ingredient);
    // A missing entry is read as an empty string, which matches the empty source of cooked rows.
    // An entry stored with an empty path would match too; the size check in the next test is what
    // catches that.
    EXPECT_EQ(found != sources.end() ? found->second : std::string(), c.source);
  }
}

// Complements the row test, which looks up only listed ingredients: comparing sizes also finds an
// entry that no row lists.
TEST(AIStrategyTest, ThePathesMapHoldsExactlyTheUncookedIngredientsWithASource) {
  for (R kind : kKinds) {
    size_t withSource = 0;
    // Groups as (same kind && source not empty) ? 1 : 0, and that is added. FastFood has six rows,
    // and the chicken's source is empty, so its map must hold five entries; HotdogsMeatballs has
    // nine rows with two cooked, so seven.
    for (const IngredientCase& c : kIngredients) withSource += c.kind == kind && *c.source != '\0' ? 1 : 0;
    auto strategy = AIStrategy::Create(kind);
    EXPECT_EQ(strategy->GetPathesMap().size(), withSource) << engine::EnumName(kind);
    auto map = strategy->GetPathesMap();
    map.clear();
    // Asks the same strategy again after the earlier result was emptied: the full count must come
    // back, so a caller may change the map it received.
    EXPECT_EQ(strategy->GetPathesMap().size(), withSource) << "a new map on every call";
  }
}

// An unknown ingredient is no error for these getters: they answer with a fixed row. To learn
// whether a strategy really knows an ingredient, use FindUnmakeableIngredient, which is tested
// further down.
TEST(AIStrategyTest, AnyOtherIngredientTakesTheOtherRowAndHasNoSource) {
  for (const OtherCase& c : kOthers) {
    auto strategy = AIStrategy::Create(c.kind);
    // Ingredients of a pizza kitchen belong to none of the seven tables.
    for (Ingredient other : {Ingredient::Pizza, Ingredient::None}) {
      SCOPED_TRACE(engine::EnumName(c.kind));
      EXPECT_EQ(engine::EnumName(strategy->GetKitchen(other)), c.kitchen);
      EXPECT_FALSE(strategy->IsCookingIngredient(other));
      EXPECT_EQ(Joined(strategy->GetToolsByIngredient(other)), c.tools);
      // Unlike the kitchen and the tools, the source has no fallback. Code that looks up the map
      // must be ready to find nothing.
      EXPECT_EQ(strategy->GetPathesMap().count(other), 0u);
    }
  }
}

// Compares the templates letter by letter, so a changed object name in a scene path has to be
// changed in the strategy and in the table together.
TEST(AIStrategyTest, EveryKitchenRowOfEveryKind) {
  for (const KitchenCase& c : kKitchens) {
    auto strategy = AIStrategy::Create(c.kind);
    // Names both kind and kitchen, since the kind alone would leave three possible rows.
    SCOPED_TRACE(engine::EnumName(c.kind) + " " + engine::EnumName(c.kitchen));
    EXPECT_EQ(strategy->GetRawModuleName(c.kitchen), c.raw);
    EXPECT_EQ(strategy->GetSpotModuleName(c.kitchen), c.spot);
    EXPECT_EQ(strategy->GetGrillModuleName(c.kitchen), c.grill);
    EXPECT_EQ(strategy->TryToPrepareRaw(c.kitchen), c.prepareRaw);
  }
}

// States the relations between kitchens directly, where the table only repeats equal strings. If
// one kitchen's path is changed in both strategy and table but its alias is forgotten, the row
// test still passes and this one fails.
TEST(AIStrategyTest, KitchenAliasesAndRawPreparation) {
  const K all[] = {K::Kitchen1, K::Kitchen2, K::Kitchen3};
  SeafoodAIStrategy seafood;
  MexicanAIStrategy mexican;
  HotdogsMeatballsStrategy hotdogs;
  // Kitchen3 of Seafood works with the fish spots, pans and raw fish of Kitchen2; only its
  // prepareRaw differs, being the soup module where Kitchen2 has none.
  EXPECT_EQ(seafood.GetSpotModuleName(K::Kitchen3), seafood.GetSpotModuleName(K::Kitchen2));
  EXPECT_EQ(seafood.GetGrillModuleName(K::Kitchen3), seafood.GetGrillModuleName(K::Kitchen2));
  EXPECT_EQ(seafood.GetRawModuleName(K::Kitchen3), seafood.GetRawModuleName(K::Kitchen2));
  // Here Kitchen3 goes with Kitchen1, not Kitchen2 as in Seafood, so the alias can't be handled by
  // one common rule for all kinds.
  EXPECT_EQ(mexican.GetSpotModuleName(K::Kitchen3), mexican.GetSpotModuleName(K::Kitchen1));
  EXPECT_EQ(mexican.GetGrillModuleName(K::Kitchen3), mexican.GetGrillModuleName(K::Kitchen1));
  EXPECT_EQ(hotdogs.TryToPrepareRaw(K::Kitchen1), hotdogs.TryToPrepareRaw(K::Kitchen2))
      << "the hot-dog bun is tapped for both kitchens";
  JuicesAiStrategy juices;
  // Juices has something to prepare in all its kitchens: the raw dragon fruit, the watermelon
  // maker and the raw oranges, in that order.
  for (K k : all) EXPECT_FALSE(juices.TryToPrepareRaw(k).empty());
  // Only the kinds with no preparation in any kitchen are listed. Seafood and Mexican also return
  // an empty string for some kitchens, but not for all three, so they are left to the table.
  for (R kind : {R::FastFood, R::RibsWaffles, R::FishChicken}) {
    auto strategy = AIStrategy::Create(kind);
    for (K k : all) EXPECT_EQ(strategy->TryToPrepareRaw(k), "") << engine::EnumName(kind);
  }
}

// FormatPath has to replace all the "{0}" in a template, not just the first: several spot paths
// repeat the number at two levels, as in ShrimpsSpot_{0}/ShrimpsSpot_{0}.
TEST(AIStrategyTest, FormatPathsTakeTheNumberAtEverySlotAndTheSkewersHaveNone) {
  SeafoodAIStrategy seafood;
  EXPECT_EQ(AIStrategy::FormatPath(seafood.GetSpotModuleName(K::Kitchen1), 2),
            "Level/Table/Shrimps/ShrimpsSpots/ShrimpsSpot_2/ShrimpsSpot_2/ShrimpsPlate");
  FishChickenAIStrategy fishChicken;
  // The skewers' plate and grill have no "{0}", so different numbers must give the same unchanged
  // path. A caller that walks numbered spots gets the one object again and again here.
  for (int n : {1, 3}) {
    EXPECT_EQ(AIStrategy::FormatPath(fishChicken.GetSpotModuleName(K::Kitchen1), n),
              "Level/Table/SkewersModule/SkewerPlate");
    EXPECT_EQ(AIStrategy::FormatPath(fishChicken.GetGrillModuleName(K::Kitchen1), n),
              "Level/Table/SkewersModule/Grill");
  }
  // Adjacent slots and a number of two digits: both leading slots become 12 and give "1212", then
  // "/x" stays and the last slot adds "12".
  EXPECT_EQ(AIStrategy::FormatPath("{0}{0}/x{0}", 12), "1212/x12");
}

TEST(AIStrategyTest, ContainsCookingIngredientTakesTheFirstCookedOneInOrder) {
  HotdogsMeatballsStrategy hotdogs;
  // Starts as a value that none of the calls below should give, so a call that forgets to write
  // its output can't pass by chance.
  Ingredient cooking = Ingredient::Pizza;
  EXPECT_TRUE(hotdogs.IsContainsCookingIngredient(
      {Ingredient::HotdogsMeatballsHotdogBun, Ingredient::HotdogsMeatballsSausage,
       Ingredient::HotdogsMeatballsCheese},
      cooking));
  // The bun comes first in the list but is not cooked, so it is passed over. The cheese after the
  // sausage plays no part.
  EXPECT_EQ(cooking, Ingredient::HotdogsMeatballsSausage);
  EXPECT_TRUE(hotdogs.IsContainsCookingIngredient(
      {Ingredient::HotdogsMeatballsMeatballs, Ingredient::HotdogsMeatballsSausage}, cooking));
  // The order that counts is the one of the list passed in, not of the strategy's table: the
  // sausage's row stands before the meatballs', yet the meatballs win because they come first in
  // the call.
  EXPECT_EQ(cooking, Ingredient::HotdogsMeatballsMeatballs);
  FastFoodAIStrategy fastFood;
  EXPECT_FALSE(
      fastFood.IsContainsCookingIngredient({Ingredient::FastFoodSalad, Ingredient::FastFoodJuice}, cooking));
  // The variable still held the meatballs from the call before, so this shows that a search
  // without a result resets the output to None and leaves no stale ingredient.
  EXPECT_EQ(cooking, Ingredient::None);
}

// Holds for all kinds alike, so a kind that is to start with another booster, or to wait for
// something of its own, needs a separate expectation here.
TEST(AIStrategyTest, EveryKindTapsTheBurnProoferAndAddsNoReadinessCondition) {
  Kitchen kitchen;
  for (R kind : kKinds) {
    auto strategy = AIStrategy::Create(kind);
    // Compares the whole list, so a second button fails as well as a different path.
    EXPECT_EQ(strategy->GetLevelStartBoosterButtons(),
              std::vector<std::string>{
                  "CanvasUI/WindowLayer/LevelStart(Clone)/PopupAnimator/Content/back/BoostersPanel/"
                  "BoostersHolder/BoosterBurn"});
    // With an empty first argument and a newly made kitchen there is nothing to wait for, and the
    // answer must be true.
    EXPECT_TRUE(strategy->IsAllIngredientsReady({}, kitchen));
  }
}

// An empty optional means that the strategy knows all the ingredients. The fallback row does not
// count as knowing: Pizza would get a kitchen and tools from the getters, yet it is unmakeable
// here.
TEST(AIStrategyTest, ADishWithAnIngredientTheStrategyCannotMakeIsReportedByName) {
  FastFoodAIStrategy fastFood;
  EXPECT_EQ(fastFood.FindUnmakeableIngredient(
                {Ingredient::FastFoodChicken, Ingredient::FastFoodSalad, Ingredient::FastFoodJuice}),
            std::nullopt);
  // Two ingredients are foreign to FastFood, the rice and the pizza, so that the test can tell
  // which of them is reported.
  DishInfo dish{"Chicken_Rice", {Ingredient::FastFoodChicken, Ingredient::SeafoodRice, Ingredient::Pizza}};
  const auto missing = fastFood.FindUnmakeableIngredient(dish.Ingredients);
  // Must stop the test on failure, since reading the value of an empty optional below is undefined
  // behaviour.
  ASSERT_TRUE(missing.has_value());
  EXPECT_EQ(*missing, Ingredient::SeafoodRice) << "the first one in recipe order";
  const std::string message = AIStrategy::UnmakeableDishMessage(dish, *missing);
  // The two searches can't satisfy each other: "SeafoodRice" does not occur in "Chicken_Rice", nor
  // the other way round. Only the names are required, so the wording of the message may change.
  EXPECT_NE(message.find("SeafoodRice"), std::string::npos) << message;
  EXPECT_NE(message.find("Chicken_Rice"), std::string::npos) << message;
}

// Runs the check on the real dish sheet, so a dish whose ingredient belongs to another kind's
// table fails here and not first in a bot run.
TEST(AIStrategyTest, EveryShippedDishCanBeMadeByItsKindsStrategy) {
  std::ifstream sheet(std::string(PD_SOURCE_DIR) + "/data/Config/Sheets/Dishes.csv");
  // Without this stop, a sheet that can't be opened would give no rows, and only the count at the
  // end would fail, hiding the cause.
  ASSERT_TRUE(sheet);
  std::string line;
  std::getline(sheet, line);  // Restaurant,Name,Ingredient 1,...
  int dishes = 0;
  while (std::getline(sheet, line)) {
    // getline splits at the newline only, so a sheet with Windows line ends leaves a carriage
    // return on the last cell. Its name would then not parse, or an empty last cell would no
    // longer count as empty.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> cells;
    std::stringstream row(line);
    // Plain split at commas, with no support for quoted cells. An empty cell between commas is
    // kept as an empty string, while one after the last comma is dropped: "a,b,c,," gives four
    // cells, the last of them empty.
    for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
    // Skips blank lines and rows without an ingredient column; they don't count as dishes. The
    // check also makes the reads of cells 0 and 1 below valid.
    if (cells.size() < 3) continue;
    const auto kind = engine::EnumParseName<R>(cells[0]);
    ASSERT_TRUE(kind.has_value()) << line;
    DishInfo dish{cells[1], {}};
    // Ingredients start at the third cell, after restaurant and name. Dishes with fewer
    // ingredients than there are columns leave cells empty; those must be skipped, as Parse would
    // report an empty name as a failure.
    for (size_t i = 2; i < cells.size(); ++i)
      if (!cells[i].empty()) dish.Ingredients.push_back(Parse(cells[i].c_str()));
    // The strategy is a temporary that is gone after this statement. That is fine because the
    // result holds the ingredient itself and refers to nothing in the strategy.
    const auto missing = AIStrategy::Create(*kind)->FindUnmakeableIngredient(dish.Ingredients);
    EXPECT_FALSE(missing.has_value())
        << AIStrategy::UnmakeableDishMessage(dish, missing.value_or(Ingredient::None));
    ++dishes;
  }
  // Keeps the test from passing on a sheet with little or nothing in it: with only a header the
  // loop would check no dish at all. At least eight dishes must have been read.
  EXPECT_GT(dishes, 7);
}

}  // namespace
}  // namespace game
