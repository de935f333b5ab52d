/*
 * Supplies the tables TableAIStrategy answers from for fish, shrimps, their side dishes, soup and
 * juice; the lookups themselves are all in the base class. An ingredient leads to its kitchen, and
 * the kitchen to its paths for raw food, spots and cookers. Two of the kitchens also name a path
 * for preparing raw food.
 */
#include "Restaurant/Bot/Strategies/SeafoodAIStrategy.h"

namespace game {

// Only fish and shrimps are cooked; the other six rows carry a source path and so make up
// GetPathesMap. Soup shows how the tables join: GetKitchen gives Kitchen3, whose TryToPrepareRaw
// path is the soup module, while its other paths are the fish's. For Kitchen2 that path is empty,
// which means there is nothing to prepare. Spot paths hold {0} twice, and both need the same
// number: 2 gives FishSpot_2/FishSpot_2/SteakPlate.
SeafoodAIStrategy::SeafoodAIStrategy()
    : TableAIStrategy(
          {
              {I::SeafoodFish,
               K::Kitchen2,
               true,
               {T::SeafoodRawFish, T::SeafoodFishPlates, T::SeafoodFishPan},
               ""},
              {I::SeafoodRice,
               K::Kitchen1,
               false,
               {T::SeafoodRice},
               "Level/Table/Fish/RiceModule/RicePot/Rice"},
              {I::SeafoodAsparagus,
               K::Kitchen1,
               false,
               {T::SeafoodAsparagus},
               "Level/Table/Fish/AsparagusModule/Asparagus"},
              {I::SeafoodShrimps,
               K::Kitchen1,
               true,
               {T::SeafoodRawShrimps, T::SeafoodShrimpsPlates, T::SeafoodShrimpsPan},
               ""},
              {I::SeafoodTomatoes,
               K::Kitchen1,
               false,
               {T::SeafoodTomatoesPot, T::SeafoodTomatoesBowl},
               "Level/Table/Shrimps/TomatoesPotModule/TomatoesPot"},
              {I::SeafoodSpaghetti,
               K::Kitchen1,
               false,
               {T::SeafoodSpaghetti},
               "Level/Table/Shrimps/SpaghettiModule/Spaghetti"},
              {I::SeafoodSoup,
               K::Kitchen3,
               false,
               {T::SeafoodSoupPot, T::SeafoodSoupBowl},
               "Level/Table/SoupSpot/SoupSpot_1/SoupBowl"},
              {I::SeafoodOrangeJuice,
               K::Kitchen2,
               false,
               {T::SeafoodOrangeJuiceGlasses, T::SeafoodOrangeJuiceMachine},
               "Level/Table/JuiceGlassesModule/JuiceGlass_1/JuiceGlass"},
          },
          {K::Kitchen1, {T::SeafoodOrangeJuiceGlasses, T::GrillOrangeJuiceMachine}},
          {{
              // Kitchen1
              {"Level/Table/Shrimps/RawShrimpsModule/TapArea",
               "Level/Table/Shrimps/ShrimpsSpots/ShrimpsSpot_{0}/ShrimpsSpot_{0}/ShrimpsPlate",
               "Level/Table/Shrimps/ShrimpsCookingModule/ShrimpsCookingSpot_{0}/Pan/Shrimps",
               "Level/Table/Shrimps/TomatoesPotModule/TomatoesPot"},
              // Kitchen2
              {"Level/Table/Fish/RawSteakModule/RawSteak",
               "Level/Table/Fish/FishSpots/FishSpot_{0}/FishSpot_{0}/SteakPlate",
               "Level/Table/Fish/FishCookingModule/FishCookingSpot_{0}/FishPan/Fish", ""},
              // Kitchen3
              {"Level/Table/Fish/RawSteakModule/RawSteak",
               "Level/Table/Fish/FishSpots/FishSpot_{0}/FishSpot_{0}/SteakPlate",
               "Level/Table/Fish/FishCookingModule/FishCookingSpot_{0}/FishPan/Fish",
               "Level/Table/SoupeModule"},
          }}) {}

}  // namespace game
