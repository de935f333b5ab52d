/*
 * Describes a kitchen with two cooked foods, mozzarella sticks in Kitchen1 and nachos in Kitchen2.
 * Wraps, juice, rice and the sauces are picked up from fixed source paths. No ingredient row names
 * Kitchen3; its entry repeats the Kitchen1 paths and adds the oven as the object to tap for
 * preparation.
 */
#include "Restaurant/Bot/Strategies/MexicanAIStrategy.h"

namespace game {

// The wraps row belongs to Kitchen1, yet the oven is found only by asking for the preparation path
// of Kitchen3. Number slots differ between the foods: mozzarella cooker 2 is
// "Cooker2/MozzarellaPan" with no underscore, while nachos cooker 2 is
// "NachosCookingSpot_2/NachosPan_2". The strings are scene paths, so their spelling, such as
// "RawMozzarelaModule", has to stay equal to the object names.
MexicanAIStrategy::MexicanAIStrategy()
    : TableAIStrategy(
          {
              {I::MexicanNachos,
               K::Kitchen2,
               true,
               {T::MexicanNachosPlates, T::MexicanNachosPans, T::MexicanRawNachos},
               ""},
              {I::MexicanCheeseSauce,
               K::Kitchen1,
               false,
               {T::MexicanCheeseSauce},
               "Level/Table/Nachos/CheeseSauceModule"},
              {I::MexicanRedSauce,
               K::Kitchen1,
               false,
               {T::MexicanRedSauce},
               "Level/Table/Nachos/RedSauceModule"},
              {I::MexicanMozzarellaSticks,
               K::Kitchen1,
               true,
               {T::MexicanMozzarellaPlates, T::MexicanRawMozzarellaSticks, T::MexicanMozzarellaPans},
               ""},
              {I::MexicanRice,
               K::Kitchen1,
               false,
               {T::MexicanRice},
               "Level/Table/MozzarellaSticks/RiceModule"},
              {I::MexicanGuacamole,
               K::Kitchen1,
               false,
               {T::MexicanGuacamole},
               "Level/Table/MozzarellaSticks/GuacamoleModule"},
              {I::MexicanWraps,
               K::Kitchen1,
               false,
               {T::MexicanWrapsPlates, T::MexicanWrapsMakers},
               "Level/Table/MexicanWraps/WrapsSpotsModule/WrapsPlate/Wrap"},
              {I::MexicanJuice,
               K::Kitchen1,
               false,
               {T::MexicanJuiceMaker, T::MexicanJuiceGlasses},
               "Level/Table/Juice/DrinkGlassSpotsModule/GlassSpot_1/Glass"},
          },
          {K::Kitchen1, {T::MexicanJuiceMaker, T::MexicanJuiceGlasses}},
          {{
              // Kitchen1
              {"Level/Table/MozzarellaSticks/RawMozzarelaModule",
               "Level/Table/MozzarellaSticks/MozzarellaSpotsModule/Spot_{0}/Spot_{0}/StickPlate",
               "Level/Table/MozzarellaSticks/MozzarellaCookingModule/Cooker{0}/MozzarellaPan", ""},
              // Kitchen2
              {"Level/Table/Nachos/RawNachosModule",
               "Level/Table/Nachos/NachosSpotsModule/Spot_{0}/NachosPlate",
               "Level/Table/Nachos/NachosCookingModule/NachosCookingSpot_{0}/NachosPan_{0}", ""},
              // Kitchen3
              {"Level/Table/MozzarellaSticks/RawMozzarelaModule",
               "Level/Table/MozzarellaSticks/MozzarellaSpotsModule/Spot_{0}/Spot_{0}/StickPlate",
               "Level/Table/MozzarellaSticks/MozzarellaCookingModule/Cooker{0}/MozzarellaPan",
               "Level/Table/MexicanWraps/MexicanWrapsOvenModule/Oven"},
          }}) {}

}  // namespace game
