/*
 * Plugs the restaurant into services that already run by handing them lists built here and then
 * listening for state changes. The static Create methods only build lists. Initialize passes each
 * list to its service and subscribes to CHANGE_STATE last, so the popups are registered before the
 * first level can attach. From then on GameStateManagerOnCHANGE_STATE drives everything: one state
 * leads to LinkTools, another to a new level module. Missing services are skipped one by one, so a
 * context with just some of them still gets those parts.
 */
#include "Restaurant/Managers/RestaurantInitializationManager.h"

#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Context.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Managers/AchievementsManager/DaysCompleteAchievementTask.h"
#include "Main/Managers/DailyAchievementsManager/Tasks/AskLivesFromUniqPlayersDailyTask.h"
#include "Main/Managers/DailyAchievementsManager/Tasks/CollectApplesDailyTask.h"
#include "Main/Managers/DailyAchievementsManager/Tasks/CollectKeysDailyTasks.h"
#include "Main/Managers/DailyAchievementsManager/Tasks/EarnCoinsDailyTask.h"
#include "Main/Managers/DailyAchievementsManager/Tasks/LoginFacebookDailyTask.h"
#include "Main/Managers/DailyAchievementsManager/Tasks/SendLivesToUniqPlayersDailyTask.h"
#include "Main/Managers/DailyAchievementsManager/Tasks/UpgradeKitchenToolsDailyTask.h"
#include "Main/Managers/DailyAchievementsManager/Tasks/WatchAdsDailyTask.h"
#include "Main/Start/GameStartBehaviour.h"
#include "Main/States/GameInitializeState.h"
#include "Main/States/GamePlayState.h"
#include "Restaurant/Achievements/AppleBoosterAchievementTask.h"
#include "Restaurant/Achievements/CompleteComboX3AchievementTask.h"
#include "Restaurant/Achievements/CompleteComboX4AchievementTask.h"
#include "Restaurant/Achievements/CompleteComboX5AchievementTask.h"
#include "Restaurant/Achievements/Customers3BoosterAchievementTask.h"
#include "Restaurant/Achievements/CustomersMainGoalAchievementTask.h"
#include "Restaurant/Achievements/FastFoodChickenAchievementTask.h"
#include "Restaurant/Achievements/FastFoodJuiceAchievementTask.h"
#include "Restaurant/Achievements/FishesAchievementTask.h"
#include "Restaurant/Achievements/HamburgersAchievementTask.h"
#include "Restaurant/Achievements/IceCreamBoosterAchievementTask.h"
#include "Restaurant/Achievements/OrangeJuiceAchievementTask.h"
#include "Restaurant/Achievements/ReceiveLikesMainGoalAchievementTask.h"
#include "Restaurant/Achievements/SecondChanceBoosterAchievementTask.h"
#include "Restaurant/Achievements/Seconds30BoosterAchievementTask.h"
#include "Restaurant/Achievements/ServeDishesMainGoalAchievementTask.h"
#include "Restaurant/DailyAchievements/CollectLikesDailyTask.h"
#include "Restaurant/DailyAchievements/CompleteX5ComboDailyTask.h"
#include "Restaurant/DailyAchievements/ServeCustomersDailyTask.h"
#include "Restaurant/DailyAchievements/ServeDishesDailyTask.h"
#include "Restaurant/DailyAchievements/UseAnyBoostersDailyTask.h"
#include "Restaurant/DailyAchievements/UseAppleBoosterDailyTask.h"
#include "Restaurant/DailyAchievements/WinLevelsDailyTask.h"
#include "Restaurant/DailyAchievements/WinLevelsInFirstTryDailyTask.h"
#include "Restaurant/Level/UI/Popups/AdsNoInventory/AdsNoInventoryPopupMediator.h"
#include "Restaurant/Level/UI/Popups/AreYouSure/AreYouSurePopupMediator.h"
#include "Restaurant/Level/UI/Popups/BoosterPack/BoosterPackPopupMediator.h"
#include "Restaurant/Level/UI/Popups/LevelFailed/LevelFailedPopupMediator.h"
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/SecondChancePopupMediator.h"
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/ThirtySecondsPopupMediator.h"
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/ThreeCustomersPopupMediator.h"
#include "Restaurant/Level/UI/Popups/LevelPause/LevelPausePopupMediator.h"
#include "Restaurant/Level/UI/Popups/LevelStart/DefaultLevelStartPopupMediator.h"
#include "Restaurant/Level/UI/Popups/LevelStart/LevelRestartPopupMediator.h"
#include "Restaurant/Level/UI/Popups/LevelStartBar/LevelStartBarPopupMediator.h"
#include "Restaurant/Level/UI/Popups/LevelWin/DefaultLevelWinPopupMediator.h"
#include "Restaurant/Level/UI/Popups/TemporaryBoosterShowUp/TemporaryBoosterShowUpPopupMediator.h"
#include "Restaurant/Managers/ToolModuleLinks.h"
#include "Restaurant/States/RestaurantGamePlayState.h"

namespace game {

// The base class registers its own fields first. The two achievement services are left out of the
// list on purpose, because Initialize fetches them from _context, which therefore has to be
// injected before Initialize runs.
void RestaurantInitializationManager::CollectInjectFields(Inject& inject) const {
  Manager::CollectInjectFields(inject);
  inject.Fields(&RestaurantInitializationManager::_windowManager, &RestaurantInitializationManager::_gameStateManager,
                &RestaurantInitializationManager::_context);
}

// Each call appends another manager without looking for an earlier one. _listening belongs to one
// instance and does not guard against a second manager, so the hook has to run once.
void RestaurantInitializationManager::TryAddToModule() {
  GameStartBehaviour::InitializedManagers().push_back(std::make_shared<RestaurantInitializationManager>());
}

namespace {

// Wraps a task class in a function that makes a new tracker on each call. The daily service can so
// create trackers when it needs them, while the achievement trackers below are built at once.
template <class T>
DailyAchievementsManager::TaskFactory Factory() {
  return [] { return std::make_shared<T>(); };
}

}  // namespace

// Builds new tracker objects on every call and keeps no reference to them. They are owned through
// the returned shared pointers, so progress held in a tracker is not shared between two calls.
AchievementsManager::TaskList RestaurantInitializationManager::CreateAchievementTasks() {
  return {
      std::make_shared<FastFoodChickenAchievementTask>(),
      std::make_shared<FastFoodJuiceAchievementTask>(),
      std::make_shared<HamburgersAchievementTask>(),
      std::make_shared<FishesAchievementTask>(),
      std::make_shared<OrangeJuiceAchievementTask>(),
      std::make_shared<CustomersMainGoalAchievementTask>(),
      std::make_shared<DaysCompleteAchievementTask>(),
      std::make_shared<Customers3BoosterAchievementTask>(),
      std::make_shared<Seconds30BoosterAchievementTask>(),
      std::make_shared<ServeDishesMainGoalAchievementTask>(),
      std::make_shared<SecondChanceBoosterAchievementTask>(),
      std::make_shared<AppleBoosterAchievementTask>(),
      std::make_shared<IceCreamBoosterAchievementTask>(),
      std::make_shared<ReceiveLikesMainGoalAchievementTask>(),
      std::make_shared<CompleteComboX3AchievementTask>(),
      std::make_shared<CompleteComboX4AchievementTask>(),
      std::make_shared<CompleteComboX5AchievementTask>(),
  };
}

// Pairs each task kind with the factory of its tracker; no tracker is made until a factory is
// called. A new kind needs its line here, or the daily service gets no factory for it.
DailyAchievementsManager::TaskFactories RestaurantInitializationManager::CreateDailyTasks() {
  using Type = DailyAchievementsTaskType;
  // The class is not always named after its kind: AskLives maps to
  // AskLivesFromUniqPlayersDailyTask and CollectKeys to the plural CollectKeysDailyTasks.
  return {
      {Type::ServeCustomers, Factory<ServeCustomersDailyTask>()},
      {Type::UseAnyBoosters, Factory<UseAnyBoostersDailyTask>()},
      {Type::WinLevelsInFirstTry, Factory<WinLevelsInFirstTryDailyTask>()},
      {Type::UpgradeKitchenTools, Factory<UpgradeKitchenToolsDailyTask>()},
      {Type::CompleteX5Combo, Factory<CompleteX5ComboDailyTask>()},
      {Type::CollectLikes, Factory<CollectLikesDailyTask>()},
      {Type::ServeDishes, Factory<ServeDishesDailyTask>()},
      {Type::WinLevels, Factory<WinLevelsDailyTask>()},
      {Type::AskLives, Factory<AskLivesFromUniqPlayersDailyTask>()},
      {Type::SendLives, Factory<SendLivesToUniqPlayersDailyTask>()},
      {Type::EarnCoins, Factory<EarnCoinsDailyTask>()},
      {Type::WatchAds, Factory<WatchAdsDailyTask>()},
      {Type::LoginFacebook, Factory<LoginFacebookDailyTask>()},
      {Type::CollectKeys, Factory<CollectKeysDailyTasks>()},
      {Type::UseAppleBooster, Factory<UseAppleBoosterDailyTask>()},
      {Type::CollectApples, Factory<CollectApplesDailyTask>()},
  };
}

// Makes one mediator per popup id straight away, not when the popup opens. RestaurantGamePlayState
// opens several of these by id, such as the start bar, the pause popup and the continue offers, so
// they have to be registered before a level runs.
WindowManager::MediatorList RestaurantInitializationManager::CreatePopups() {
  return {
      {WindowPopUp::LevelStartPopup, std::make_shared<DefaultLevelStartPopupMediator>()},
      {WindowPopUp::LevelWinPopUp, std::make_shared<DefaultLevelWinPopupMediator>()},
      {WindowPopUp::LevelFailedPopup, std::make_shared<LevelFailedPopupMediator>()},
      {WindowPopUp::LevelPausePopUp, std::make_shared<LevelPausePopupMediator>()},
      {WindowPopUp::AreYouSurePopup, std::make_shared<AreYouSurePopupMediator>()},
      {WindowPopUp::SecondChancePopup, std::make_shared<SecondChancePopupMediator>()},
      {WindowPopUp::ThirtySecondsPopup, std::make_shared<ThirtySecondsPopupMediator>()},
      {WindowPopUp::ThreeCustomersPopup, std::make_shared<ThreeCustomersPopupMediator>()},
      {WindowPopUp::LevelRestartPopUp, std::make_shared<LevelRestartPopupMediator>()},
      {WindowPopUp::LevelStartBarPopup, std::make_shared<LevelStartBarPopupMediator>()},
      {WindowPopUp::BoosterPackPopup, std::make_shared<BoosterPackPopupMediator>()},
      {WindowPopUp::AdsNoInventory, std::make_shared<AdsNoInventoryPopupMediator>()},
      {WindowPopUp::TemporaryBoosterShowUp, std::make_shared<TemporaryBoosterShowUpPopupMediator>()},
  };
}

// The configuration is passed on to the base class and not used otherwise, so a null one does not
// matter to the steps here. LinkTools later takes the configuration from the context.
void RestaurantInitializationManager::Initialize(const GameConfig* gameConfig) {
  Manager::Initialize(gameConfig);
  // Looked up rather than injected: a test context may hold no achievement services.
  if (_context != nullptr && _context->Contains<AchievementsManager>())
    _achievementsManager = _context->Get<AchievementsManager>();
  // Checked separately from the achievements service, so a context that holds one of the two still
  // gets that one filled.
  if (_context != nullptr && _context->Contains<DailyAchievementsManager>())
    _dailyAchievementsManager = _context->Get<DailyAchievementsManager>();
  // The pointer is still null when the context had no such service, and the list is then not built
  // at all.
  if (_achievementsManager != nullptr) _achievementsManager->SetTasks(CreateAchievementTasks());
  if (_dailyAchievementsManager != nullptr) _dailyAchievementsManager->SetTasks(CreateDailyTasks());
  if (_windowManager != nullptr) _windowManager->AddPopups(CreatePopups());
  // The flag keeps a second Initialize from subscribing again. With two subscriptions each entry
  // into GamePlayState would link two levels to the same play state.
  if (_gameStateManager != nullptr && !_listening) {
    _listening = true;
    _gameStateManager->CHANGE_STATE.Add(
        {this, &RestaurantInitializationManager::GameStateManagerOnCHANGE_STATE});
  }
}

// _listening is set only where _gameStateManager was found non-null, so the pointer needs no check
// of its own after this test. A second Dispose does nothing, and a later Initialize can subscribe
// again.
void RestaurantInitializationManager::Dispose() {
  if (!_listening) return;
  _listening = false;
  _gameStateManager->CHANGE_STATE.Remove(
      {this, &RestaurantInitializationManager::GameStateManagerOnCHANGE_STATE});
}

void RestaurantInitializationManager::GameStateManagerOnCHANGE_STATE(GameState* state) {
  // Without this test, typeid of a dereferenced null pointer would throw std::bad_typeid.
  if (state == nullptr) return;
  // typeid compares the dynamic class itself, so a class derived from either state matches neither
  // branch. Other states, such as the interstitial between two levels, pass through without
  // effect.
  if (typeid(*state) == typeid(GameInitializeState)) {
    LinkTools();
  } else if (typeid(*state) == typeid(GamePlayState)) {
    // The exact class was just compared, so the static_cast cannot hit a wrong type.
    static_cast<GamePlayState*>(state)->LinkModule<RestaurantGamePlayState>();
  }
}

// Runs again on each entry into GameInitializeState; the table is keyed by view class, so a repeat
// overwrites its entries and adds no duplicates.
void RestaurantInitializationManager::LinkTools() {
  if (_context == nullptr || !_context->Contains<GameConfig>()) return;
  // An exception from filling the table is logged and does not reach the code that raised
  // CHANGE_STATE. Entries written before it stay, and the level gives no module to views without
  // an entry.
  try {
    ToolModuleLinks::Fill(*_context->Get<GameConfig>());
  } catch (const std::exception& e) {
    Log::Exception(Channel::Start, e);
  }
}

}  // namespace game
