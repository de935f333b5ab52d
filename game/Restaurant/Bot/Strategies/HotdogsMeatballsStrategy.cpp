/*
 * Describes a kitchen with two cooked foods, sausages in Kitchen1 and meatballs in Kitchen2, and
 * with soup as the only ingredient of Kitchen3. Soup is not cooked: it is taken as a filled bowl
 * from its source path, while the Kitchen3 preparation path keeps the soup module tapped. The
 * constructor passes the tables to the base class and has no other work.
 */
#include "Restaurant/Bot/Strategies/HotdogsMeatballsStrategy.h"

namespace game {

// The last string of a kitchen entry is the object tapped to prepare raw food. For Kitchen1 and
// Kitchen2 it equals the source path of the bun row, so a renamed bun object has to be changed in
// all three places. Mashed potatoes and salad have paths under Meatballs but belong to Kitchen1,
// as the tomatoes and cheese do. Paths with "_1", such as the soup bowl and the juice glass, are
// fixed and use only the first spot, whereas "MeatballsPan_{0}" with 2 gives "MeatballsPan_2".
HotdogsMeatballsStrategy::HotdogsMeatballsStrategy()
    : TableAIStrategy(
          {
              {I::HotdogsMeatballsHotdogBun,
               K::Kitchen1,
               false,
               {T::HotdogsMeatballsHotdogBuns, T::HotdogsMeatballsHotdogBunsBack},
               "Level/Table/Hotdogs/RawBunsModule/HotdogBun"},
              {I::HotdogsMeatballsSausage,
               K::Kitchen1,
               true,
               {T::HotdogsMeatballsRawSausage, T::HotdogsMeatballsHotdogPans,
                T::HotdogsMeatballsHotdogPlates},
               ""},
              {I::HotdogsMeatballsTomatoes,
               K::Kitchen1,
               false,
               {T::HotdogsMeatballsHotdogTomatoes},
               "Level/Table/Hotdogs/TomatoesModule/Tomatoes"},
              {I::HotdogsMeatballsCheese,
               K::Kitchen1,
               false,
               {T::HotdogsMeatballsCheese},
               "Level/Table/Hotdogs/CheeseModule/Cheese"},
              {I::HotdogsMeatballsMeatballs,
               K::Kitchen2,
               true,
               {T::HotdogsMeatballsMeatballsPans, T::HotdogsMeatballsMeatballsPlates,
                T::HotdogsMeatballsRawMeatballs},
               ""},
              {I::HotdogsMeatballsMashedPotatoes,
               K::Kitchen1,
               false,
               {T::HotdogsMeatballsMashedPotatoes},
               "Level/Table/Meatballs/MashedPotatoesModule/MashedPotatoes"},
              {I::HotdogsMeatballsSalad,
               K::Kitchen1,
               false,
               {T::HotdogsMeatballsSalad},
               "Level/Table/Meatballs/SaladModule/Salad"},
              {I::HotdogsMeatballsSoup,
               K::Kitchen3,
               false,
               {T::HotdogsMeatballsSoupBowl, T::HotdogsMeatballsSoup},
               "Level/Table/Soup/SoupSpot/SoupSpot_1/SoupBowl"},
              {I::HotdogsMeatballsAppleJuice,
               K::Kitchen1,
               false,
               {T::HotdogsMeatballsAppleJuiceGlasses, T::HotdogsMeatballsAppleJuiceMachine},
               "Level/Table/JuiceGlassesModule/Glass_1/JuiceGlass"},
          },
          {K::Kitchen1, {T::HotdogsMeatballsAppleJuiceGlasses, T::HotdogsMeatballsAppleJuiceMachine}},
          {{
              // Kitchen1
              {"Level/Table/Hotdogs/RawMeatModule/RawMeat",
               "Level/Table/Hotdogs/HotdogSpotsModule/HotdogPlate_{0}",
               "Level/Table/Hotdogs/MeatCookingModule/HotdogPan_{0}",
               "Level/Table/Hotdogs/RawBunsModule/HotdogBun"},
              // Kitchen2
              {"Level/Table/Meatballs/RawMeatballsModule/RawMeatballs",
               "Level/Table/Meatballs/MeatballsSpotsModule/MeatballsPlate_{0}",
               "Level/Table/Meatballs/MeatballsCookingModule/MeatballsPan_{0}",
               "Level/Table/Hotdogs/RawBunsModule/HotdogBun"},
              // Kitchen3
              {"Level/Table/Hotdogs/RawMeatModule/RawMeat",
               "Level/Table/Hotdogs/HotdogSpotsModule/HotdogPlate_{0}",
               "Level/Table/Hotdogs/MeatCookingModule/HotdogPan_{0}", "Level/Table/Soup/SoupeModule"},
          }}) {}

}  // namespace game
