/*
 * Ties the component names used in templates to C++ classes, so that the template loader can find
 * them. One function does it all: a long run of ComponentRegistry::Register calls, each pairing a
 * class with a string, with a few calls among them to helpers that do registrations of their own.
 * No call hands a result to the next; what they share is the registry they fill. The function has
 * to run before a template that uses one of these names is loaded. A new component needs its
 * header among the includes as well as its Register line.
 */
#include "Main/UI/PresentationComponents.h"

#include "Main/Managers/DDA/DDADebugView.h"
#include "Main/UI/AppleAndIceCreamEffectsModuleView.h"
#include "Main/Managers/EffectManager/EffectComponents.h"
#include "Main/Managers/InputManager/OverrideInputModule.h"
#include "Main/Managers/WindowManager/BackgroundView.h"
#include "Main/UI/ApplicationVersionView.h"
#include "Main/UI/BadgeView.h"
#include "Main/UI/BoostersView.h"
#include "Main/UI/Chef/ChefAnimationsRefs.h"
#include "Main/UI/Chef/ChefUIAnimator.h"
#include "Main/UI/Chef/ChefWorldAnimator.h"
#include "Main/UI/ComponentPoolFactory.h"
#include "Main/UI/Cover/CoverWindowView.h"
#include "Main/UI/CurrencyView.h"
#include "Main/UI/LiveOps/LiveOpsLevelGoalFailedView.h"
#include "Main/UI/ExtendedScrollbar.h"
#include "Main/UI/GameView.h"
#include "Main/UI/Hints/BaseHintView.h"
#include "Main/UI/Hints/CircleChestHintView.h"
#include "Main/UI/Hints/HintProductionItemView.h"
#include "Main/UI/Hints/HintRewardEntityView.h"
#include "Main/UI/Hints/HintView.h"
#include "Main/UI/Hints/HintWithItemsView.h"
#include "Main/UI/Hints/WheelHintView.h"
#include "Main/UI/Huds/SampleHudView.h"
#include "Main/UI/Hud/Lobby/LobbyHudComponents.h"
#include "Main/UI/ImageOverride.h"
#include "Main/UI/Loading/LoadingView.h"
#include "Main/UI/MoveableBehaviour.h"
#include "Main/UI/MultiplyComponentPoolFactory.h"
#include "Main/UI/Path/LocalPathView.h"
#include "Main/UI/Path/PathPointView.h"
#include "Main/UI/Path/PathView.h"
#include "Main/UI/Popups/CollectReward/CollectRewardPopupView.h"
#include "Main/UI/Popups/Exit/ExitPopupView.h"
#include "Main/UI/Popups/LevelStart/SelectBoosterView.h"
#include "Main/UI/Popups/LevelStart/SelectTemporaryBoosterView.h"
#include "Main/UI/Bank/BankBoostersTabView.h"
#include "Main/UI/Bank/BankGemsTabView.h"
#include "Main/UI/Bank/BankPackView.h"
#include "Main/UI/Bank/BankPopupView.h"
#include "Main/UI/Bank/FameBucksBankPopupView.h"
#include "Main/UI/Bank/RewardEntityView.h"
#include "Main/UI/Popups/AdsLoading/AdsLoadingPopupView.h"
#include "Main/UI/Popup/LobbyMap/FindJobPopupView.h"
#include "Main/UI/Popup/LobbyMap/GameEndPopupView.h"
#include "Main/UI/Popup/LobbyMap/UnlockChestOnMapPopupView.h"
#include "Main/UI/Popup/MoreLives/MoreLivesPopupView.h"
#include "Main/UI/Popups/NotEnoughCoins/NotEnoughCoinsPopupView.h"
#include "Main/UI/Popups/BuyBooster/BuyBoosterPopupView.h"
#include "Main/UI/Offers/NoAdsPopupView.h"
#include "Main/UI/Offers/PurchaseDealPopupView.h"
#include "Main/UI/Popups/WantMore/WantMoreCoinsPopupView.h"
#include "Main/UI/Popups/WantMore/WantMoreDiamondsPopupView.h"
#include "Main/UI/Popups/OfflineMode/OfflineModePopupView.h"
#include "Main/UI/Popup/Achievements/AchievementNotificationPopupView.h"
#include "Main/UI/Popup/Achievements/AchievementsPopupView.h"
#include "Main/UI/Popup/Achievements/AchievementsTaskView.h"
#include "Main/UI/Popup/DailyAchievements/DailyAchievementsGiftView.h"
#include "Main/UI/Popup/DailyAchievements/DailyAchievementsPopupTaskView.h"
#include "Main/UI/Popup/DailyAchievements/DailyAchievementsPopupView.h"
#include "Main/UI/Popup/NewRestaurant/NewRestaurantOpenedPopupView.h"
#include "Main/UI/Popup/NewRestaurant/NewRestaurantOpenedUnlockView.h"
#include "Main/UI/Shop/ShopItemView.h"
#include "Main/UI/Shop/ShopToolsView.h"
#include "Main/UI/Shop/ShopUpgradeParametersView.h"
#include "Main/UI/Shop/ShopUpgradePopupView.h"
#include "Main/UI/Shop/ShopWindowView.h"
#include "Main/UI/RectResolutionBehaviour.h"
#include "Main/UI/Rewards/PurchaseCompleteView.h"
#include "Main/UI/RectResolutionMoveableBehavior.h"
#include "Main/UI/ScaleResolutionBehaviour.h"
#include "Main/UI/ShimmerEffect.h"
#include "Main/UI/SplashView.h"
#include "Main/UI/Text3DOverride.h"
#include "Main/UI/TextInputOverride.h"
#include "Main/UI/TextOverride.h"
#include "Main/UI/TransformResolutionBehaviour.h"
#include "Main/UI/TransitionBehaviour.h"
#include "Main/UI/UITutorialHand.h"
#include "Main/UI/Windows/Samples/SampleTabPageView.h"
#include "Main/UI/Windows/Samples/SampleTabsPopupView.h"
#include "Main/UI/Windows/Samples/SampleWindowView.h"
#include "Main/UI/Windows/TabItemView.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

// Each string is a lookup key that the compiler does not compare with the class beside it: a
// misspelt one still builds, and the class is then missing under the name that templates carry.
// Changing a string also cuts off templates that still hold the old one.
void RegisterPresentationComponents() {
  engine::ComponentRegistry::Register<ImageOverride>("ImageOverride");
  // The popup views hold their labels as TextOverride pointers and skip a null one, so trouble
  // with this entry may show only as labels left unfilled.
  engine::ComponentRegistry::Register<TextOverride>("TextOverride");
  // Flat text, 3D text and text input are three classes with three names; a template has to name
  // the one that the view's field expects.
  engine::ComponentRegistry::Register<Text3DOverride>("Text3DOverride");
  engine::ComponentRegistry::Register<TextInputOverride>("TextInputOverride");
  engine::ComponentRegistry::Register<ComponentPoolFactory>("ComponentPoolFactory");
  engine::ComponentRegistry::Register<MultiplyComponentPoolFactory>("MultiplyComponentPoolFactory");
  engine::ComponentRegistry::Register<GameView>("GameView");
  engine::ComponentRegistry::Register<LoadingView>("LoadingView");
  engine::ComponentRegistry::Register<SampleHudView>("SampleHudView");
  engine::ComponentRegistry::Register<PathPointView>("PathPointView");
  engine::ComponentRegistry::Register<PathView>("PathView");
  engine::ComponentRegistry::Register<LocalPathView>("LocalPathView");
  engine::ComponentRegistry::Register<BoostersView>("BoostersView");
  engine::ComponentRegistry::Register<SelectBoosterView>("SelectBoosterView");
  engine::ComponentRegistry::Register<SelectTemporaryBoosterView>("SelectTemporaryBoosterView");
  engine::ComponentRegistry::Register<BadgeView>("BadgeView");
  engine::ComponentRegistry::Register<CurrencyView>("CurrencyView");
  engine::ComponentRegistry::Register<LiveOpsLevelGoalFailedView>("LiveOpsLevelGoalFailedView");
  engine::ComponentRegistry::Register<ShimmerEffect>("ShimmerEffect");
  engine::ComponentRegistry::Register<UITutorialHand>("UITutorialHand");
  engine::ComponentRegistry::Register<ApplicationVersionView>("ApplicationVersionView");
  // Registered without any build condition, so the debug view's name is known wherever this
  // function runs.
  engine::ComponentRegistry::Register<DDADebugView>("DDADebugView");
  engine::ComponentRegistry::Register<AppleAndIceCreamEffectsModuleView>("AppleAndIceCreamEffectsModuleView");
  engine::ComponentRegistry::Register<ExtendedScrollbar>("ExtendedScrollbar");
  engine::ComponentRegistry::Register<SplashView>("SplashView");
  engine::ComponentRegistry::Register<MoveableBehaviour>("MoveableBehaviour");
  // BaseResolutionBehaviour, on which this class builds, has no entry in this list; templates name
  // the specific behaviours.
  engine::ComponentRegistry::Register<RectResolutionBehaviour>("RectResolutionBehaviour");
  // Spelled "Behavior", unlike the other resolution behaviours around it. Templates must use this
  // exact spelling.
  engine::ComponentRegistry::Register<RectResolutionMoveableBehavior>("RectResolutionMoveableBehavior");
  engine::ComponentRegistry::Register<ScaleResolutionBehaviour>("ScaleResolutionBehaviour");
  engine::ComponentRegistry::Register<TransformResolutionBehaviour>("TransformResolutionBehaviour");
  // Not a view: the list takes other kinds of component too, as long as templates refer to them by
  // name.
  engine::ComponentRegistry::Register<OverrideInputModule>("OverrideInputModule");
  engine::ComponentRegistry::Register<ChefUIAnimator>("ChefUIAnimator");
  engine::ComponentRegistry::Register<ChefWorldAnimator>("ChefWorldAnimator");
  engine::ComponentRegistry::Register<TransitionBehaviour>("TransitionBehaviour");
  engine::ComponentRegistry::Register<BackgroundView>("BackgroundView");
  engine::ComponentRegistry::Register<TabItemView>("TabItemView");
  engine::ComponentRegistry::Register<ExitPopupView>("ExitPopupView");
  // Three names are easy to mix up here. The key is "OfflineModePopupView", the same string as in
  // that view's PD_COMPONENT line, while its PD_TYPE_NAME is the longer
  // "Game.UI.OfflineModePopupView". Keep the two short strings alike. Its mediator has no entry,
  // since only the view is a component.
  engine::ComponentRegistry::Register<OfflineModePopupView>("OfflineModePopupView");
  engine::ComponentRegistry::Register<AdsLoadingPopupView>("AdsLoadingPopupView");
  engine::ComponentRegistry::Register<UnlockChestOnMapPopupView>("UnlockChestOnMapPopupView");
  engine::ComponentRegistry::Register<FindJobPopupView>("FindJobPopupView");
  engine::ComponentRegistry::Register<GameEndPopupView>("GameEndPopupView");
  engine::ComponentRegistry::Register<MoreLivesPopupView>("MoreLivesPopupView");
  // The bank is registered piece by piece: the reward tile, pack, tabs and both popups each have a
  // line, so adding a new kind of tab means adding a line too.
  engine::ComponentRegistry::Register<RewardEntityView>("RewardEntityView");
  engine::ComponentRegistry::Register<BankPackView>("BankPackView");
  engine::ComponentRegistry::Register<BankGemsTabView>("BankGemsTabView");
  engine::ComponentRegistry::Register<BankBoostersTabView>("BankBoostersTabView");
  engine::ComponentRegistry::Register<BankPopupView>("BankPopupView");
  engine::ComponentRegistry::Register<FameBucksBankPopupView>("FameBucksBankPopupView");
  // WantMorePopupView itself is a class template and has no entry; its two concrete views, this
  // one and WantMoreDiamondsPopupView below, are registered separately.
  engine::ComponentRegistry::Register<WantMoreCoinsPopupView>("WantMoreCoinsPopupView");
  engine::ComponentRegistry::Register<NotEnoughCoinsPopupView>("NotEnoughCoinsPopupView");
  engine::ComponentRegistry::Register<BuyBoosterPopupView>("BuyBoosterPopupView");
  engine::ComponentRegistry::Register<NoAdsPopupView>("NoAdsPopupView");
  engine::ComponentRegistry::Register<PurchaseDealPopupView>("PurchaseDealPopupView");
  engine::ComponentRegistry::Register<WantMoreDiamondsPopupView>("WantMoreDiamondsPopupView");
  engine::ComponentRegistry::Register<ShopWindowView>("ShopWindowView");
  engine::ComponentRegistry::Register<ShopToolsView>("ShopToolsView");
  engine::ComponentRegistry::Register<ShopItemView>("ShopItemView");
  engine::ComponentRegistry::Register<ShopUpgradePopupView>("ShopUpgradePopupView");
  engine::ComponentRegistry::Register<ShopUpgradeParametersView>("ShopUpgradeParametersView");
  engine::ComponentRegistry::Register<NewRestaurantOpenedPopupView>("NewRestaurantOpenedPopupView");
  engine::ComponentRegistry::Register<AchievementsPopupView>("AchievementsPopupView");
  engine::ComponentRegistry::Register<AchievementsTaskView>("AchievementsTaskView");
  engine::ComponentRegistry::Register<AchievementNotificationPopupView>("AchievementNotificationPopupView");
  engine::ComponentRegistry::Register<DailyAchievementsPopupView>("DailyAchievementsPopupView");
  // The daily task view has "Popup" in its name, while AchievementsTaskView above does not; the
  // two are separate classes and their keys are not interchangeable.
  engine::ComponentRegistry::Register<DailyAchievementsPopupTaskView>("DailyAchievementsPopupTaskView");
  engine::ComponentRegistry::Register<DailyAchievementsGiftView>("DailyAchievementsGiftView");
  engine::ComponentRegistry::Register<NewRestaurantOpenedUnlockView>("NewRestaurantOpenedUnlockView");
  // A second registration step that belongs to the view just above. It is the only view in this
  // list with one, so keep the two lines together when moving or removing the entry.
  NewRestaurantOpenedUnlockView::RegisterEventMethods();
  engine::ComponentRegistry::Register<CoverWindowView>("CoverWindowView");
  engine::ComponentRegistry::Register<CollectRewardPopupView>("CollectRewardPopupView");
  engine::ComponentRegistry::Register<PurchaseCompleteView>("PurchaseCompleteView");
  // The sample views go through the same unconditional registration as the game's own windows.
  engine::ComponentRegistry::Register<SampleWindowView>("SampleWindowView");
  engine::ComponentRegistry::Register<SampleTabsPopupView>("SampleTabsPopupView");
  engine::ComponentRegistry::Register<SampleTabPageView>("SampleTabPageView");
  // Registers a group through its own function, so those names are not spelled out in this list;
  // look there before adding an effect component here.
  RegisterEffectComponents();
  // The base hint view has a key of its own, so a template can name it directly as well as the
  // more specific hints below.
  engine::ComponentRegistry::Register<BaseHintView>("BaseHintView");
  engine::ComponentRegistry::Register<HintView>("HintView");
  engine::ComponentRegistry::Register<HintWithItemsView>("HintWithItemsView");
  engine::ComponentRegistry::Register<HintProductionItemView>("HintProductionItemView");
  // Distinct from RewardEntityView, registered earlier with the bank views; the "Hint" prefix is
  // the only difference between the keys.
  engine::ComponentRegistry::Register<HintRewardEntityView>("HintRewardEntityView");
  engine::ComponentRegistry::Register<CircleChestHintView>("CircleChestHintView");
  engine::ComponentRegistry::Register<WheelHintView>("WheelHintView");
  // Installs a loader instead of a component: ChefAnimationsRefs has no Register line, so this
  // call is its sole mention in the function.
  ChefAnimationsRefs::RegisterLoader();
  // The lobby HUD's components are also registered as a group by their own function, so a new one
  // belongs there.
  RegisterLobbyHudComponents();
}

}  // namespace game
