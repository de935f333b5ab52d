/*
 * Supplies the tables TableAIStrategy answers from for the ribs, waffles, side dishes and juice;
 * there is no logic of its own here. An ingredient's row names its kitchen and shop items, and
 * that kitchen's row gives the paths of raw food, spots and cookers. Uncooked food carries a path
 * in its own row instead.
 */
#include "Restaurant/Bot/Strategies/RibsWafflesAIStrategy.h"

namespace game {

// The two rows marked true are cooked and leave their source empty, so GetPathesMap returns the
// other five. Kitchen rows are matched by position: without its copy of the ribs paths, Kitchen3
// would answer with empty ones. {0} stays in the returned text; filled with 1, the ribs cooker
// path ends in RibsCookingSpot_1/RibsPan_1.
RibsWafflesAIStrategy::RibsWafflesAIStrategy()
    : TableAIStrategy(
          {
              {I::RibsWafflesRibs,
               K::Kitchen2,
               true,
               {T::RibsWafflesRibPans, T::RibsWafflesRibPlates, T::RibsWafflesRawRibs},
               ""},
              {I::RibsWafflesPotatoes,
               K::Kitchen1,
               false,
               {T::RibsWafflesPotatoes},
               "Level/Table/Ribs/PotatoesModule"},
              {I::RibsWafflesSalad,
               K::Kitchen1,
               false,
               {T::RibsWafflesSalad},
               "Level/Table/Ribs/SaladModule"},
              {I::RibsWafflesWaffles,
               K::Kitchen1,
               true,
               {T::RibsWafflesWafflesMaker, T::RibsWafflesRawWaffles, T::RibsWafflesWafflesPlates},
               ""},
              {I::RibsWafflesCream,
               K::Kitchen1,
               false,
               {T::RibsWafflesCream},
               "Level/Table/Waffles/CreamModule"},
              {I::RibsWafflesStrawberry,
               K::Kitchen1,
               false,
               {T::RibsWafflesStrawberries},
               "Level/Table/Waffles/Strawberries"},
              {I::RibsWafflesJuice,
               K::Kitchen1,
               false,
               {T::RibsWafflesJuiceMaker, T::RibsWafflesJuiceGlasses},
               "Level/Table/JuiceMachineModule/JuiceGlasses/Glass_1/Glass"},
          },
          {K::Kitchen1, {T::RibsWafflesJuiceMaker, T::RibsWafflesJuiceGlasses}},
          {{
              // Kitchen1
              {"Level/Table/Waffles/RawWaffleModule",
               "Level/Table/Waffles/WafflesSpotsModule/WafflesSpot_{0}/WafflePlate",
               "Level/Table/Waffles/WafflesCookingModule/WaffleMaker_{0}", ""},
              // Kitchen2
              {"Level/Table/Ribs/RawRibsModule", "Level/Table/Ribs/RibsSpotsModule/RibsSpot_{0}/RibsPlate",
               "Level/Table/Ribs/RibsCookingModule/RibsCookingSpot_{0}/RibsPan_{0}", ""},
              // Kitchen3
              {"Level/Table/Ribs/RawRibsModule", "Level/Table/Ribs/RibsSpotsModule/RibsSpot_{0}/RibsPlate",
               "Level/Table/Ribs/RibsCookingModule/RibsCookingSpot_{0}/RibsPan_{0}", ""},
          }}) {}

}  // namespace game
