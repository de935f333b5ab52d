/*
 * Describes a kitchen where each of the three kitchens also has something to prepare by tapping:
 * dragon fruit in Kitchen1, watermelon in Kitchen2 and oranges in Kitchen3. Those three are not
 * cooked and are collected from a source path, while lemonade and strawberry juice go through the
 * numbered makers. The decorations are ingredients of their own, each with one tool and one tray
 * or bowl.
 */
#include "Restaurant/Bot/Strategies/JuicesAiStrategy.h"

namespace game {

// Several patterns hold the slot twice, and both must get the same number: lemonade spot 2 is
// "Level/Table/Lemonade/LemonadeSpots/glass_stand_2/LemonadeJuiceSpot_2". Long paths are split
// into adjacent literals, which the language joins with nothing between them, so the first piece
// has to keep its closing slash. The watermelon row says Kitchen2, but the default entry after the
// rows pairs the same tools with Kitchen1; changing one does not change the other. The source
// paths of watermelon, dragon fruit and orange juice name the first spot only.
JuicesAiStrategy::JuicesAiStrategy()
    : TableAIStrategy(
          {
              {I::JuicesWatermelon,
               K::Kitchen2,
               false,
               {T::JuicesWatermelonGlass, T::JuicesWatermelonMaker},
               "Level/Table/Watermelon/WatermelonPlateSpotsModule/WatermelonPlateSpot_1/WatermelonPlate"},
              {I::JuicesDragonFruit,
               K::Kitchen1,
               false,
               {T::JuicesRawDragonFruit, T::JuicesDragonFruitPlate},
               "Level/Table/DragonFruit/DragonFruitPlateSpotsModule/DragonFruitPlateSpot_1/DragonFruitPlate"},
              {I::JuicesLemonade,
               K::Kitchen1,
               true,
               {T::JuicesLemonadeJuiceMaker, T::JuicesRawLemon, T::JuicesLemonGlass},
               ""},
              {I::JuicesLemonadeGlassDeco,
               K::Kitchen1,
               false,
               {T::JuicesLemonGarnish},
               "Level/Table/Lemonade/LemonGarnishModule/LemonGarnishBowl"},
              {I::JuicesStrawberry,
               K::Kitchen2,
               true,
               {T::JuicesStrawberryJuiceMaker, T::JuicesRawStrawberries, T::JuicesStrawberriesPlate},
               ""},
              {I::JuicesStrawberryGlassDeco,
               K::Kitchen1,
               false,
               {T::JuicesStrawberriesGarnish},
               "Level/Table/Strawberry/StrawberriesGarnishTrayModule/StrawberriesGarnishTray"},
              {I::JuicesStrawberryGlassUmbrella,
               K::Kitchen1,
               false,
               {T::JuicesStrawberriesUmbrella},
               "Level/Table/Strawberry/StrawberriesUmbrelasGarnish/UmbrellaGarnishTray"},
              {I::JuicesOrangeJuice,
               K::Kitchen3,
               false,
               {T::JuicesOrangesJuiceMaker, T::JuicesRawOranges},
               "Level/Table/Orange/OrangeJuiceMachineModule/OrangeJuiceMachineSpot_1/"
               "OrangeJuiceCup_delivery"},
          },
          {K::Kitchen1, {T::JuicesWatermelonGlass, T::JuicesWatermelonMaker}},
          {{
              // Kitchen1
              {"Level/Table/Lemonade/RawLemonModule/RawLemons",
               "Level/Table/Lemonade/LemonadeSpots/glass_stand_{0}/LemonadeJuiceSpot_{0}",
               "Level/Table/Lemonade/LemonadeMakerModule/LemonadeMakerSpot_{0}/JuiceMaker",
               "Level/Table/DragonFruit/RawDragonFruit"},
              // Kitchen2
              {"Level/Table/Strawberry/RawStrawberryModule/RawStrawberries",
               "Level/Table/Strawberry/StrawberryJuiceSpots/strawberry_stand_{0}/StrawberryJuiceSpot_{0}",
               "Level/Table/Strawberry/StrawberryJuiceMakerModule/StrawberryJuiceMakerSpot_{0}/"
               "StrawberryJuiceMaker",
               "Level/Table/Watermelon/WatermelonMakerModule/WatermelonMaker/WatermelonMaker"},
              // Kitchen3
              {"Level/Table/Lemonade/RawLemonModule/RawLemons",
               "Level/Table/Lemonade/LemonadeSpots/glass_stand_{0}/LemonadeJuiceSpot_{0}",
               "Level/Table/Lemonade/LemonadeMakerModule/LemonadeMakerSpot_{0}/JuiceMaker",
               "Level/Table/Orange/RawOrangesTrayModule/RawOrangesJuiceTray"},
          }}) {}

}  // namespace game
