/*
 * Describes a kitchen with three cooked foods, one per kitchen: skewers in Kitchen1, fish in
 * Kitchen2 and chicken in Kitchen3. The garnishes and the juice are not cooked and are picked up
 * directly from their source paths. The constructor hands all of this to the base class as tables,
 * and the inherited methods answer from them.
 */
#include "Restaurant/Bot/Strategies/FishChickenAIStrategy.h"

namespace game {

namespace {

using I = Ingredient;
using K = KitchenType;
using T = ItemUpgradeType;

}  // namespace

// The garnishes belong to Kitchen1 even where their path lies under FishModule or ChickenModule,
// so the kitchen can't be derived from the path. In Kitchen1 the raw food and the cooker are the
// same Grill object, and a number passed to FormatPath changes nothing there. In the other two it
// selects the object: fish cooker 2 is "Level/Table/FishModule/Pans/FishPan_2". The order of tools
// within a row does not affect the locked-tool check, which takes their highest unlock level: fish
// tools unlocking at 1, 4 and 2 make fish available from level 4.
FishChickenAIStrategy::FishChickenAIStrategy()
    : TableAIStrategy(
          {
              {I::FishChickenSkewers, K::Kitchen1, true, {T::FishChickenSkewersMaker}, ""},
              {I::FishChickenPickles,
               K::Kitchen1,
               false,
               {T::FishChickenPicklesGarnish},
               "Level/Table/SkewersModule/PicklesGarnish"},
              {I::FishChickenBread,
               K::Kitchen1,
               false,
               {T::FishChickenBreadGarnish},
               "Level/Table/SkewersModule/BreadGarnish"},
              {I::FishChickenPotatoes,
               K::Kitchen1,
               false,
               {T::FishChickenPotatoesGarnish},
               "Level/Table/SkewersModule/PotatoesGarnish"},
              {I::FishChickenTomatoes,
               K::Kitchen1,
               false,
               {T::FishChickenTomatoesGarnish},
               "Level/Table/SkewersModule/TomatoesGarnish"},
              {I::FishChickenFish,
               K::Kitchen2,
               true,
               {T::FishChickenFishPans, T::FishChickenFishPlates, T::FishChickenRawFish},
               ""},
              {I::FishChickenLemon,
               K::Kitchen1,
               false,
               {T::FishChickenLemonGarnish},
               "Level/Table/FishModule/LemonGarnish"},
              {I::FishChickenVegetables,
               K::Kitchen1,
               false,
               {T::FishChickenVegetablesGarnish},
               "Level/Table/FishModule/VegetablesGarnish"},
              {I::FishChickenChicken,
               K::Kitchen3,
               true,
               {T::FishChickenChickenPans, T::FishChickenRawChicken, T::FishChickenChickenPlates},
               ""},
              {I::FishChickenSalad,
               K::Kitchen1,
               false,
               {T::FishChickenSaladGarnish},
               "Level/Table/ChickenModule/SaladGarnish"},
              {I::FishChickenFries,
               K::Kitchen1,
               false,
               {T::FishChickenFriesGarnish},
               "Level/Table/ChickenModule/FriesGarnish"},
              {I::FishChickenJuice,
               K::Kitchen1,
               false,
               {T::FishChickenJuiceGlasses, T::FishChickenJuiceMaker},
               "Level/Table/JuiceMachineModule/Spots/JuicePlate"},
          },
          {K::Kitchen1, {T::FishChickenJuiceGlasses, T::FishChickenJuiceMaker}},
          {{
              // Kitchen1
              {"Level/Table/SkewersModule/Grill", "Level/Table/SkewersModule/SkewerPlate",
               "Level/Table/SkewersModule/Grill", ""},
              // Kitchen2
              {"Level/Table/FishModule/RawFish", "Level/Table/FishModule/Spots/Plate_{0}/FishPlate",
               "Level/Table/FishModule/Pans/FishPan_{0}", ""},
              // Kitchen3
              {"Level/Table/ChickenModule/RawChicken",
               "Level/Table/ChickenModule/Spots/Plate_{0}/ChickenPlate",
               "Level/Table/ChickenModule/Pans/ChickenPan_{0}", ""},
          }}) {}

}  // namespace game
