/*
 * Listens to the level's game manager, the storage and the window manager, and turns their signals
 * into analytics events. Each start, failure and win handler asks IsMandatory which family of
 * events to raise, and the extra family carries no details. A failure is put together in two
 * steps: a continue popup leaves its goal in _endReason, and OnShowLevelFailed later reads it, so
 * the popup has to open first. The services may be null: a missing one costs its subscriptions or
 * leaves default values in an event.
 */
#include "Restaurant/Level/Modules/Analytics/GameAnalyticModule.h"

#include <exception>
#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Callback.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/AnalyticManager/AnalyticManager.h"
#include "Main/Managers/MapManager/MapManager.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/StorageManager/EntityExtension.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Core/EnumNames.h"

namespace game {

void GameAnalyticModule::Initialize() {
  BaseAnalyticModule::Initialize();
  if (_gameManager != nullptr) {
    _gameManager->GAME_END.Add({this, &GameAnalyticModule::OnGameEnd});
    _gameManager->SHOW_LEVEL_FAILED.Add({this, &GameAnalyticModule::OnShowLevelFailed});
    _gameManager->START_BAR_ENDED.Add({this, &GameAnalyticModule::OnStartBarEnded});
  }
  if (_storageManager != nullptr) {
    _storageManager->ENTITY_CHANGED_WITH_DELTA.Add({this, &GameAnalyticModule::OnLevelEntityChanged});
  }
  if (_windowManager != nullptr) {
    _windowManager->WINDOW_POPUP_OPEN.Add({this, &GameAnalyticModule::OnLevelWindowOpen});
  }
}

void GameAnalyticModule::Dispose() {
  BaseAnalyticModule::Dispose();
  // The fail and win events read this count, so clearing it keeps one level's boosters out of the
  // next level's events.
  if (_sessionManager != nullptr) _sessionManager->ResetBoostersCount();
  if (_gameManager != nullptr) {
    // After a win OnGameEnd has already taken this handler off, so Remove must accept a handler
    // that is no longer there.
    _gameManager->GAME_END.Remove({this, &GameAnalyticModule::OnGameEnd});
    _gameManager->SHOW_LEVEL_FAILED.Remove({this, &GameAnalyticModule::OnShowLevelFailed});
    _gameManager->START_BAR_ENDED.Remove({this, &GameAnalyticModule::OnStartBarEnded});
  }
  if (_storageManager != nullptr) {
    _storageManager->ENTITY_CHANGED_WITH_DELTA.Remove({this, &GameAnalyticModule::OnLevelEntityChanged});
  }
  if (_windowManager != nullptr) {
    _windowManager->WINDOW_POPUP_OPEN.Remove({this, &GameAnalyticModule::OnLevelWindowOpen});
  }
}

int GameAnalyticModule::LevelIndex() const {
  return _gameManager != nullptr ? _gameManager->Model().LevelIndex : 0;
}

// Without a user manager the level counts as not mandatory, so the handlers raise the extra
// events.
bool GameAnalyticModule::IsMandatory() const {
  return _userManager != nullptr && _userManager->IsMandatoryLevel(LevelIndex());
}

void GameAnalyticModule::OnStartBarEnded() {
  if (_analyticManager == nullptr) return;
  if (!IsMandatory()) {
    _analyticManager->EventLevelExtraStart();
    return;
  }
  int gems = 0;
  int coins = 0;
  if (_storageManager != nullptr) {
    gems = _storageManager->Gems();
    // A coin lookup that throws is logged and coins stays 0; the start event is still sent, with
    // the gems already read.
    try {
      if (_mapManager != nullptr) coins = _storageManager->GetCoins(_mapManager->GetCurrentCoinsType());
    } catch (const std::exception& e) {
      Log::Exception(Channel::Core, e);
    }
  }
  _analyticManager->EventLevelStart(LevelIndex(), gems, coins);
}

// Remembers the goal the latest continue popup was about; any other window leaves the earlier
// answer alone.
void GameAnalyticModule::OnLevelWindowOpen(WindowPopUp window) {
  switch (window) {
    case WindowPopUp::SecondChancePopup:
      _endReason = GameEndReason::FailSecondGoal;
      break;
    case WindowPopUp::ThirtySecondsPopup:
    case WindowPopUp::ThreeCustomersPopup:
      _endReason = GameEndReason::FailMainGoal;
      break;
    default:
      break;
  }
}

void GameAnalyticModule::OnShowLevelFailed() {
  if (_analyticManager == nullptr) return;
  if (!IsMandatory()) {
    _analyticManager->EventLevelExtraFail();
    return;
  }
  // Stays empty when no continue popup was seen, since _endReason is then still None. Otherwise it
  // is the name of the level's own goal, not of the end reason.
  std::string reason;
  if (_gameManager != nullptr) {
    const LevelInfo& info = _gameManager->Model().Info;
    if (_endReason == GameEndReason::FailSecondGoal) {
      reason = engine::EnumName(info.SecondaryGoal);
    } else if (_endReason == GameEndReason::FailMainGoal) {
      reason = engine::EnumName(info.MainGoal);
    }
  }
  const int boosters = _sessionManager != nullptr ? _sessionManager->BoosterCount() : 0;
  // Reports a bracket instead of the number: 0 gives ZeroBooster, 1 gives OneBooster and 3 gives
  // MoreThanOneBooster.
  const std::string_view boostersUsed = boosters == 0   ? kZeroBooster
                                        : boosters == 1 ? kOneBooster
                                                        : kMoreThanOneBooster;
  _analyticManager->EventLevelFail(LevelIndex(), reason, boostersUsed);
  // Comes after the event and is reached by mandatory levels only, because the extra branch has
  // returned above.
  if (_sessionManager != nullptr) _sessionManager->AddAttemptsToWin();
}

// Takes itself off GAME_END at the first win, before the checks that may return early, so a second
// win signal is not reported for extra levels either.
void GameAnalyticModule::OnGameEnd(GameEndReason reason) {
  // The failures are reported when the failed-level popup is about to show.
  if (reason != GameEndReason::Win) return;
  // One win a level at most.
  if (_gameManager != nullptr) _gameManager->GAME_END.Remove({this, &GameAnalyticModule::OnGameEnd});
  if (_analyticManager == nullptr) return;
  if (!IsMandatory()) {
    _analyticManager->EventLevelExtraWin();
    return;
  }
  const int attempts = _sessionManager != nullptr ? _sessionManager->AttemptsToWin() : 0;
  const int boosters = _sessionManager != nullptr ? _sessionManager->BoosterCount() : 0;
  _analyticManager->EventLevelWin(LevelIndex(), attempts, boosters);
}

// The sign of delta separates spending from earning: a booster entity at -1 raises the booster
// event, a coin entity at +25 raises the coins event with 25. A booster granted with +3 raises
// neither.
void GameAnalyticModule::OnLevelEntityChanged(EntityType type, int delta) {
  if (_analyticManager == nullptr) return;
  if (type != EntityType::None && delta <= 0 && EntityExtension::ToBooster(type) != BoosterType::None &&
      EntityExtension::IsEntityEqualBooster(type)) {
    _analyticManager->EventBoosterUsed(type, LevelIndex());
  }
  if (EntityExtension::IsEntityEqualCoins(type) && delta >= 1 && _userManager != nullptr) {
    _analyticManager->EventCoinsEarned(LevelIndex(), _userManager->LevelInfo().Type, delta);
  }
}

}  // namespace game
