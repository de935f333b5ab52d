/*
 * Enters the restaurant's component classes, from the level view to tools, popups and HUDs, into
 * the engine's component registry. Each call pairs a class with a string spelled like the class.
 * The calls pass nothing to each other, and the headers above are there because each class is
 * named as a template argument.
 */
#include "Restaurant/Level/RestaurantComponents.h"

#include "Restaurant/Level/Client/ClientAppearanceView.h"
#include "Restaurant/Level/Client/ClientView.h"
#include "Restaurant/Level/LevelView.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerFoodView.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerTimerView.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerTool1View.h"
#include "Restaurant/Level/Modules/Tools/Cooker/MixerCookerFoodView.h"
#include "Restaurant/Level/Modules/Tools/Cooker/OneAfterAnotherCookerTool1View.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerPizzaView.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerTool3View.h"
#include "Restaurant/Level/Modules/Tools/Cooker/PizzaFoodView.h"
#include "Restaurant/Level/Modules/Tools/Raw/RawPizzaView.h"
#include "Restaurant/Level/Modules/Tools/Spot/SpotPizzaView.h"
#include "Restaurant/Level/Modules/Tools/Bottle/BottleModuleView.h"
#include "Restaurant/Level/Modules/Tools/Bottle/BottleView.h"
#include "Restaurant/Level/Modules/Tools/Drink/BaseGlassView.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic1View.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic2View.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic3View.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic4View.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerView.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerWithTimerView.h"
#include "Restaurant/Level/Modules/Tools/Drink/GlassView.h"
#include "Restaurant/Level/Modules/Tools/Drink/GlassView4.h"
#include "Restaurant/Level/Modules/Tools/Garnish/GarnishLogic1View.h"
#include "Restaurant/Level/Modules/Tools/Garnish/Garnish3View.h"
#include "Restaurant/Level/Modules/Tools/Garnish/Garnish4View.h"
#include "Restaurant/Level/Modules/Tools/Garnish/GarnishLogic2View.h"
#include "Restaurant/Level/Modules/Tools/Garnish/GarnishLogic3View.h"
#include "Restaurant/Level/Modules/Tools/Raw/RawMainFoodLogic1View.h"
#include "Restaurant/Level/Modules/Tools/Soup/SoupLogicView.h"
#include "Restaurant/Level/Modules/Tools/Spot/Spot2View.h"
#include "Restaurant/Level/Modules/Tools/Spot/SpotDishView.h"
#include "Restaurant/Level/Modules/Tools/Spot/SpotView.h"
#include "Restaurant/Level/Modules/Upgrades/UpgradeToolsView.h"
#include "Restaurant/Level/Modules/Upgrades/CookerUpgradeToolsView.h"
#include "Restaurant/Level/Modules/Upgrades/DrinkMakerUpgradeToolsView.h"
#include "Restaurant/Level/Modules/Upgrades/GlassUpgradeToolView.h"
#include "Restaurant/Level/Modules/Upgrades/ItemUpgradeToolsView.h"
#include "Restaurant/Level/Modules/Upgrades/UnlockedToolsView.h"
#include "Restaurant/Level/Modules/Upgrades/EffectUpgradeToolsView.h"
#include "Restaurant/Level/Order/OrderDishView.h"
#include "Restaurant/Level/Order/OrderSyncBehaviour.h"
#include "Restaurant/Level/Order/OrderView.h"
#include "Restaurant/Level/UI/FoodTruck/FoodTruckLevelStartPopupView.h"
#include "Restaurant/Level/UI/FoodTruck/FoodTruckLevelWinPopupView.h"
#include "Restaurant/Level/UI/FoodTruck/FoodTruckProgressTester.h"
#include "Restaurant/Level/UI/FoodTruck/FoodTruckProgressView.h"
#include "Restaurant/Level/UI/Huds/Level/LevelHudView.h"
#include "Restaurant/Level/UI/Huds/Pause/BlackScreenView.h"
#include "Restaurant/Level/UI/Popups/LevelStart/JarView.h"
#include "Restaurant/Level/UI/Popups/LevelStart/LevelStartPopupView.h"
#include "Restaurant/Level/UI/Popups/LevelStart/LevelStartProgressWithPrizesView.h"
#include "Restaurant/Level/UI/Popups/LevelStart/TimeToUpgradeView.h"
#include "Restaurant/Level/UI/Huds/Pause/PauseHudView.h"
#include "Restaurant/Level/UI/Popups/LevelFailed/LevelFailedPopupView.h"
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/LevelGoalFailedPopupView.h"
#include "Restaurant/Level/UI/Popups/LevelStartBar/LevelStartBarPopupView.h"
#include "Restaurant/Level/UI/Popups/LevelWin/LevelWinPopupView.h"
#include "Restaurant/Level/Modules/Effects/AdditionalEffectsModuleView.h"
#include "Restaurant/Level/Modules/Effects/InProgressModuleView.h"
#include "Restaurant/Level/Modules/Effects/ItemSwimAnimation.h"
#include "Restaurant/Level/Modules/Effects/KnifeAnimationEffectView.h"
#include "Restaurant/Level/Modules/Effects/OilAnimationModuleView.h"
#include "Restaurant/Level/Modules/Effects/SpotColliderEnablerModuleView.h"
#include "Restaurant/Level/UI/Huds/ActiveBoosters/ActiveBoosterItemView.h"
#include "Restaurant/Level/UI/Huds/ActiveBoosters/ActiveBoostersHudView.h"
#include "Restaurant/Level/UI/Huds/Combo/ComboHudView.h"
#include "Restaurant/Level/UI/Popups/AdsNoInventory/AdsNoInventoryPopupView.h"
#include "Restaurant/Level/UI/Popups/AreYouSure/AreYouSurePopupView.h"
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/HorizontalLayoutAdaptiveScalerView.h"
#include "Restaurant/Level/UI/Popups/LevelPause/DiscardView.h"
#include "Restaurant/Level/UI/Popups/LevelPause/LevelPausePopupView.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

// A new component needs its header above and a line here. The compiler checks the class but not
// the string, so a misspelt name still builds and only shows when something looks the component
// up.
void RegisterRestaurantComponents() {
  engine::ComponentRegistry::Register<LevelView>("LevelView");
  // Each class has its own call; registering UpgradeToolsView does not enter the classes with
  // longer names built on it.
  engine::ComponentRegistry::Register<UpgradeToolsView>("UpgradeToolsView");
  engine::ComponentRegistry::Register<CookerUpgradeToolsView>("CookerUpgradeToolsView");
  engine::ComponentRegistry::Register<DrinkMakerUpgradeToolsView>("DrinkMakerUpgradeToolsView");
  // "Tool" is singular here, unlike in the neighbouring names; the string has to follow the class.
  engine::ComponentRegistry::Register<GlassUpgradeToolView>("GlassUpgradeToolView");
  engine::ComponentRegistry::Register<ItemUpgradeToolsView>("ItemUpgradeToolsView");
  engine::ComponentRegistry::Register<UnlockedToolsView>("UnlockedToolsView");
  engine::ComponentRegistry::Register<EffectUpgradeToolsView>("EffectUpgradeToolsView");
  // OrderView and OrderSyncBehaviour also have a PD_COMPONENT line with the same name in their own
  // source files, so a rename has to reach both places.
  engine::ComponentRegistry::Register<OrderView>("OrderView");
  // The icon class that OrderView takes from its dish pool, one per dish.
  engine::ComponentRegistry::Register<OrderDishView>("OrderDishView");
  // Order bubbles search their parents for this component when their template names none.
  engine::ComponentRegistry::Register<OrderSyncBehaviour>("OrderSyncBehaviour");
  engine::ComponentRegistry::Register<ClientView>("ClientView");
  engine::ComponentRegistry::Register<ClientAppearanceView>("ClientAppearanceView");
  engine::ComponentRegistry::Register<FoodTruckProgressView>("FoodTruckProgressView");
  // Registered without any build condition, like the rest of the list.
  engine::ComponentRegistry::Register<FoodTruckProgressTester>("FoodTruckProgressTester");
  engine::ComponentRegistry::Register<FoodTruckLevelStartPopupView>("FoodTruckLevelStartPopupView");
  engine::ComponentRegistry::Register<FoodTruckLevelWinPopupView>("FoodTruckLevelWinPopupView");
  engine::ComponentRegistry::Register<PauseHudView>("PauseHudView");
  engine::ComponentRegistry::Register<BlackScreenView>("BlackScreenView");
  engine::ComponentRegistry::Register<LevelHudView>("LevelHudView");
  engine::ComponentRegistry::Register<LevelStartPopupView>("LevelStartPopupView");
  engine::ComponentRegistry::Register<JarView>("JarView");
  engine::ComponentRegistry::Register<TimeToUpgradeView>("TimeToUpgradeView");
  engine::ComponentRegistry::Register<LevelStartProgressWithPrizesView>("LevelStartProgressWithPrizesView");
  // A different class from LevelStartPopupView above, with its own header; the two names differ
  // only by "Bar".
  engine::ComponentRegistry::Register<LevelStartBarPopupView>("LevelStartBarPopupView");
  engine::ComponentRegistry::Register<LevelWinPopupView>("LevelWinPopupView");
  // LevelGoalFailedPopupView and LevelFailedPopupView are two separate popups, so check which one
  // is meant before changing either line.
  engine::ComponentRegistry::Register<LevelGoalFailedPopupView>("LevelGoalFailedPopupView");
  engine::ComponentRegistry::Register<LevelFailedPopupView>("LevelFailedPopupView");
  engine::ComponentRegistry::Register<CookerTool1View>("CookerTool1View");
  engine::ComponentRegistry::Register<OneAfterAnotherCookerTool1View>("OneAfterAnotherCookerTool1View");
  engine::ComponentRegistry::Register<CookerTimerView>("CookerTimerView");
  engine::ComponentRegistry::Register<CookerFoodView>("CookerFoodView");
  engine::ComponentRegistry::Register<MixerCookerFoodView>("MixerCookerFoodView");
  engine::ComponentRegistry::Register<RawMainFoodLogic1View>("RawMainFoodLogic1View");
  engine::ComponentRegistry::Register<SpotView>("SpotView");
  engine::ComponentRegistry::Register<Spot2View>("Spot2View");
  engine::ComponentRegistry::Register<SpotDishView>("SpotDishView");
  engine::ComponentRegistry::Register<DrinkMakerLogic1View>("DrinkMakerLogic1View");
  engine::ComponentRegistry::Register<DrinkMakerView>("DrinkMakerView");
  engine::ComponentRegistry::Register<BaseGlassView>("BaseGlassView");
  engine::ComponentRegistry::Register<GlassView>("GlassView");
  // The list is not sorted by tool: this cooker view stands apart from CookerTool1View, and the
  // pizza views of several tools follow it. Search for the name before adding a class, to avoid
  // entering it twice.
  engine::ComponentRegistry::Register<CookerTool3View>("CookerTool3View");
  engine::ComponentRegistry::Register<RawPizzaView>("RawPizzaView");
  engine::ComponentRegistry::Register<SpotPizzaView>("SpotPizzaView");
  engine::ComponentRegistry::Register<CookerPizzaView>("CookerPizzaView");
  engine::ComponentRegistry::Register<PizzaFoodView>("PizzaFoodView");
  // Continues the numbered drink maker views, whose first one is registered further up beside
  // DrinkMakerView.
  engine::ComponentRegistry::Register<DrinkMakerLogic2View>("DrinkMakerLogic2View");
  engine::ComponentRegistry::Register<DrinkMakerLogic3View>("DrinkMakerLogic3View");
  engine::ComponentRegistry::Register<DrinkMakerLogic4View>("DrinkMakerLogic4View");
  engine::ComponentRegistry::Register<DrinkMakerWithTimerView>("DrinkMakerWithTimerView");
  engine::ComponentRegistry::Register<BottleModuleView>("BottleModuleView");
  engine::ComponentRegistry::Register<BottleView>("BottleView");
  // The digit comes last here, while Spot2View has it in the middle; the strings copy the class
  // names and follow no common pattern.
  engine::ComponentRegistry::Register<GlassView4>("GlassView4");
  engine::ComponentRegistry::Register<SoupLogicView>("SoupLogicView");
  engine::ComponentRegistry::Register<GarnishLogic1View>("GarnishLogic1View");
  engine::ComponentRegistry::Register<GarnishLogic2View>("GarnishLogic2View");
  // GarnishLogic3View and Garnish3View are distinct classes, each with its own header and name,
  // and neither entry stands in for the other.
  engine::ComponentRegistry::Register<GarnishLogic3View>("GarnishLogic3View");
  engine::ComponentRegistry::Register<Garnish3View>("Garnish3View");
  engine::ComponentRegistry::Register<Garnish4View>("Garnish4View");
  engine::ComponentRegistry::Register<AdditionalEffectsModuleView>("AdditionalEffectsModuleView");
  engine::ComponentRegistry::Register<SpotColliderEnablerModuleView>("SpotColliderEnablerModuleView");
  engine::ComponentRegistry::Register<InProgressModuleView>("InProgressModuleView");
  engine::ComponentRegistry::Register<OilAnimationModuleView>("OilAnimationModuleView");
  // Has no "View" ending, so the string must not get one either.
  engine::ComponentRegistry::Register<ItemSwimAnimation>("ItemSwimAnimation");
  engine::ComponentRegistry::Register<KnifeAnimationEffectView>("KnifeAnimationEffectView");
  engine::ComponentRegistry::Register<AreYouSurePopupView>("AreYouSurePopupView");
  engine::ComponentRegistry::Register<AdsNoInventoryPopupView>("AdsNoInventoryPopupView");
  engine::ComponentRegistry::Register<ComboHudView>("ComboHudView");
  engine::ComponentRegistry::Register<ActiveBoostersHudView>("ActiveBoostersHudView");
  engine::ComponentRegistry::Register<ActiveBoosterItemView>("ActiveBoosterItemView");
  // Its header lies in the folder of the LevelGoalFailed popup, although the two are registered
  // far apart.
  engine::ComponentRegistry::Register<HorizontalLayoutAdaptiveScalerView>("HorizontalLayoutAdaptiveScalerView");
  engine::ComponentRegistry::Register<LevelPausePopupView>("LevelPausePopupView");
  engine::ComponentRegistry::Register<DiscardView>("DiscardView");
}

}  // namespace game
