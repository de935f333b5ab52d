/*
 * Extends the base module with the signals that matter in the lobby: lives, achievements,
 * customers and coins gained, the rating and like prompts, and chests. Its handlers keep no state
 * and forward each signal at once, mostly with the player's level attached. The storage's change
 * signal reaches both this module and its base, which divide the work: spending and gems belong to
 * the base, coin gains and customers are handled here.
 */
#include "Main/Managers/AnalyticManager/LobbyAnalyticModule.h"

#include <exception>

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Config/GameParam.h"
#include "Main/Core/Callback.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/AchievementsManager/AchievementsManager.h"
#include "Main/Managers/AnalyticManager/AnalyticManager.h"
#include "Main/Managers/FacebookLikeUsManager/FacebookLikeUsManager.h"
#include "Main/Managers/LivesManager/LivesManager.h"
#include "Main/Managers/MapManager/MapManager.h"
#include "Main/Managers/RateUsManager/RateUsManager.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/StorageManager/EntityExtension.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UserManager/UserManager.h"

namespace game {

// The base call collects the services shared by the modules; without it the inherited pointers,
// _analyticManager among them, would stay null and the handlers would do nothing.
void LobbyAnalyticModule::CollectInjectFields(Inject& inject) const {
  BaseAnalyticModule::CollectInjectFields(inject);
  inject.Fields(&LobbyAnalyticModule::_livesManager, &LobbyAnalyticModule::_achievementsManager,
                &LobbyAnalyticModule::_rateUsManager, &LobbyAnalyticModule::_facebookLikeUsManager);
}

void LobbyAnalyticModule::Initialize() {
  BaseAnalyticModule::Initialize();
  // The attempt and booster counters start afresh whenever the module is added.
  if (_sessionManager != nullptr) {
    _sessionManager->ResetAttemptsToWin();
    _sessionManager->ResetBoostersCount();
  }
  if (_livesManager != nullptr) {
    _livesManager->LIVES_COUNT_CHANGED.Add({this, &LobbyAnalyticModule::OnLivesCountChanged});
  }
  if (_achievementsManager != nullptr) {
    _achievementsManager->COLLECT_TASK.Add({this, &LobbyAnalyticModule::OnCollectTask});
  }
  // A second handler on a signal the base module already listens to. It has its own name and its
  // own subscription, so Dispose has to remove both, one through the base call and one here.
  if (_storageManager != nullptr) {
    _storageManager->ENTITY_CHANGED_WITH_DELTA.Add({this, &LobbyAnalyticModule::OnLobbyEntityChanged});
  }
  if (_rateUsManager != nullptr) {
    _rateUsManager->CLOSE_CLICK.Add({this, &LobbyAnalyticModule::OnRateUsCloseClick});
    _rateUsManager->LIKE_CLICK.Add({this, &LobbyAnalyticModule::OnRateUsLikeClick});
    _rateUsManager->DONT_LIKE_CLICK.Add({this, &LobbyAnalyticModule::OnRateUsDontLikeClick});
  }
  if (_facebookLikeUsManager != nullptr) {
    _facebookLikeUsManager->LIKE_CLICK.Add({this, &LobbyAnalyticModule::OnLikeUsClick});
  }
  if (_mapManager != nullptr) _mapManager->OPEN_CHEST.Add({this, &LobbyAnalyticModule::OnOpenChest});
}

void LobbyAnalyticModule::Dispose() {
  BaseAnalyticModule::Dispose();
  if (_livesManager != nullptr) {
    _livesManager->LIVES_COUNT_CHANGED.Remove({this, &LobbyAnalyticModule::OnLivesCountChanged});
  }
  if (_achievementsManager != nullptr) {
    _achievementsManager->COLLECT_TASK.Remove({this, &LobbyAnalyticModule::OnCollectTask});
  }
  if (_storageManager != nullptr) {
    _storageManager->ENTITY_CHANGED_WITH_DELTA.Remove({this, &LobbyAnalyticModule::OnLobbyEntityChanged});
  }
  if (_rateUsManager != nullptr) {
    _rateUsManager->CLOSE_CLICK.Remove({this, &LobbyAnalyticModule::OnRateUsCloseClick});
    _rateUsManager->LIKE_CLICK.Remove({this, &LobbyAnalyticModule::OnRateUsLikeClick});
    _rateUsManager->DONT_LIKE_CLICK.Remove({this, &LobbyAnalyticModule::OnRateUsDontLikeClick});
  }
  if (_facebookLikeUsManager != nullptr) {
    _facebookLikeUsManager->LIKE_CLICK.Remove({this, &LobbyAnalyticModule::OnLikeUsClick});
  }
  if (_mapManager != nullptr) _mapManager->OPEN_CHEST.Remove({this, &LobbyAnalyticModule::OnOpenChest});
}

// Raises the event only when the new count equals the configured maximum: with a maximum of 5, a
// change to 5 is reported and a change to 4 is not.
void LobbyAnalyticModule::OnLivesCountChanged(int count) {
  if (_analyticManager == nullptr || _gameConfig == nullptr) return;
  int maxLives = 0;
  // If the config lookup throws, the error is logged and the event dropped, so that it does not
  // escape into the code that raised the signal.
  try {
    maxLives = static_cast<int>(_gameConfig->GetValue(GameParam::MaxLives));
  } catch (const std::exception& e) {
    Log::Exception(Channel::Core, e);
    return;
  }
  // Whatever refilled them.
  if (count == maxLives) _analyticManager->EventLivesRefiledWithGems(Level());
}

void LobbyAnalyticModule::OnCollectTask(std::string name) {
  if (_analyticManager != nullptr) _analyticManager->EventAchievementCompleted(name, Level());
}

void LobbyAnalyticModule::OnLobbyEntityChanged(EntityType type, int delta) {
  if (_analyticManager == nullptr) return;
  if (EntityExtension::IsCustomer(type)) _analyticManager->EventCustomerAcquired(type, Level());
  // Takes gains only, while the base handler takes losses, so a coin change is never reported by
  // both: +50 is raised here as 50 earned, -50 there as 50 spent, and 0 by neither. The restaurant
  // type comes from the user service, so without it the event is skipped instead of being sent
  // with a fallback as Level() does.
  if (EntityExtension::IsEntityEqualCoins(type) && delta >= 1 && _userManager != nullptr) {
    _analyticManager->EventCoinsEarned(Level(), _userManager->LevelInfo().Type, delta);
  }
}

void LobbyAnalyticModule::OnRateUsCloseClick() {
  if (_analyticManager != nullptr) _analyticManager->EventFeedbackCloseClick(Level());
}

void LobbyAnalyticModule::OnRateUsLikeClick() {
  if (_analyticManager != nullptr) _analyticManager->EventFeedbackLikeClick(Level());
}

void LobbyAnalyticModule::OnRateUsDontLikeClick() {
  if (_analyticManager != nullptr) _analyticManager->EventFeedbackDontLikeClick(Level());
}

void LobbyAnalyticModule::OnLikeUsClick() {
  if (_analyticManager != nullptr) _analyticManager->EventSocialSharing();
}

// A chest always reports its group, and the flag adds the restaurant event after it. Restaurant 2,
// group 4 with the flag set gives the group event for 2 and 4, then the restaurant event for 2.
void LobbyAnalyticModule::OnOpenChest(int restaurantIndex, int groupIndex, bool isLastInGroup) {
  if (_analyticManager == nullptr) return;
  _analyticManager->EventGroupComplete(restaurantIndex, groupIndex);
  if (isLastInGroup) _analyticManager->EventRestaurantComplete(restaurantIndex);
}

}  // namespace game
