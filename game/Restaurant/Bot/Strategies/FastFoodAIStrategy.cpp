/*
 * Supplies the FastFood tables to the base class constructor; the class adds no behaviour of its
 * own. Chicken is the one cooked ingredient, and the others are picked up at a fixed scene path.
 */
#include "Restaurant/Bot/Strategies/FastFoodAIStrategy.h"

namespace game {

// A row gives ingredient, kitchen, cooked or not, tools and source path; a cooked row leaves the
// path empty. The rows all name Kitchen1, while the path table still needs an entry for each of
// the three kitchens. Cooker 2 resolves to
// "Level/Table/CookerModule/Grill_2/GrillSteak/GrillSteak".
FastFoodAIStrategy::FastFoodAIStrategy()
    : TableAIStrategy(
          {
              {I::FastFoodChicken,
               K::Kitchen1,
               true,
               {T::FastFoodPlate, T::FastFoodChicken, T::FastFoodFrier},
               ""},
              {I::FastFoodSalad, K::Kitchen1, false, {T::FastFoodSalad}, "Level/Table/Salad"},
              {I::FastFoodTomatoSauce, K::Kitchen1, false, {T::FastFoodTomatoSauce}, "Level/Table/Tomatoes"},
              {I::FastFoodBakedPotatoes,
               K::Kitchen1,
               false,
               {T::FastFoodBakedPotatoes},
               "Level/Table/Potatoes"},
              {I::FastFoodCheeseSticks,
               K::Kitchen1,
               false,
               {T::FastFoodCheeseSticks},
               "Level/Table/CheeseSticks"},
              {I::FastFoodJuice,
               K::Kitchen1,
               false,
               {T::FastFoodJuiceGlass, T::FastFoodJuiceMaker},
               "Level/Table/DrinkMakerModule/GlassSupport_1/Glass1"},
          },
          {K::Kitchen1, {T::FastFoodJuiceGlass, T::FastFoodJuiceMaker}},
          {{
              // Kitchen1
              {"Level/Table/RawSteakModule", "Level/Table/SpotModule/SteakReady_{0}",
               "Level/Table/CookerModule/Grill_{0}/GrillSteak/GrillSteak", ""},
              // Kitchen2
              {"Level/Table/RawSteakModule", "Level/Table/SpotModule/SteakReady_{0}",
               "Level/Table/CookerModule/Grill_{0}/GrillSteak/GrillSteak", ""},
              // Kitchen3
              {"Level/Table/RawSteakModule", "Level/Table/SpotModule/SteakReady_{0}",
               "Level/Table/CookerModule/Grill_{0}/GrillSteak/GrillSteak", ""},
          }}) {}

}  // namespace game
