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
#include "Main/Start/GameStartBehaviour.h"
#include "Main/States/GameInitializeState.h"
#include "Main/States/GamePlayState.h"
#include "Restaurant/Level/UI/Popups/AdsNoInventory/AdsNoInventoryPopupMediator.h"
#include "Restaurant/Level/UI/Popups/AreYouSure/AreYouSurePopupMediator.h"
#include "Restaurant/Level/UI/Popups/BoosterPack/BoosterPackPopupMediator.h"
#include "Restaurant/Level/UI/Popups/LevelFailed/LevelFailedPopupMediator.h"
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/SecondChancePopupMediator.h"
#include "Restaurant/Level/UI/Popups/LevelPause/LevelPausePopupMediator.h"
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/ThirtySecondsPopupMediator.h"
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/ThreeCustomersPopupMediator.h"
#include "Restaurant/Level/UI/Popups/LevelStart/DefaultLevelStartPopupMediator.h"
#include "Restaurant/Level/UI/Popups/LevelStart/LevelRestartPopupMediator.h"
#include "Restaurant/Level/UI/Popups/LevelStartBar/LevelStartBarPopupMediator.h"
#include "Restaurant/Level/UI/Popups/LevelWin/DefaultLevelWinPopupMediator.h"
#include "Restaurant/Level/UI/Popups/TemporaryBoosterShowUp/TemporaryBoosterShowUpPopupMediator.h"
#include "Restaurant/Managers/ToolModuleLinks.h"
#include "Restaurant/States/RestaurantGamePlayState.h"

namespace game {

void RestaurantInitializationManager::CollectInjectFields(Inject& inject) const {
  Manager::CollectInjectFields(inject);
  inject.Fields(&RestaurantInitializationManager::_windowManager,
            &RestaurantInitializationManager::_gameStateManager, &RestaurantInitializationManager::_context);
}

void RestaurantInitializationManager::TryAddToModule() {
  GameStartBehaviour::InitializedManagers().push_back(std::make_shared<RestaurantInitializationManager>());
}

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

void RestaurantInitializationManager::Initialize(const GameConfig* gameConfig) {
  Manager::Initialize(gameConfig);
  if (_windowManager != nullptr) _windowManager->AddPopups(CreatePopups());
  if (_gameStateManager != nullptr && !_listening) {
    _listening = true;
    _gameStateManager->CHANGE_STATE.Add({this, &RestaurantInitializationManager::GameStateManagerOnCHANGE_STATE});
  }
}

void RestaurantInitializationManager::Dispose() {
  if (!_listening) return;
  _listening = false;
  _gameStateManager->CHANGE_STATE.Remove({this, &RestaurantInitializationManager::GameStateManagerOnCHANGE_STATE});
}

void RestaurantInitializationManager::GameStateManagerOnCHANGE_STATE(GameState* state) {
  if (state == nullptr) return;
  if (typeid(*state) == typeid(GameInitializeState)) {
    LinkTools();
  } else if (typeid(*state) == typeid(GamePlayState)) {
    static_cast<GamePlayState*>(state)->LinkModule<RestaurantGamePlayState>();
  }
}

void RestaurantInitializationManager::LinkTools() {
  if (_context == nullptr || !_context->Contains<GameConfig>()) return;
  try {
    ToolModuleLinks::Fill(*_context->Get<GameConfig>());
  } catch (const std::exception& e) {
    Log::Exception(Channel::Start, e);
  }
}

}  // namespace game
