#pragma once
// The session statistics: when the player first started the game, how many
// sessions and distinct play dates there were, the retention day reached
// (1, 3 or 7), rewarded ads watched, dollars spent, failures per level, the
// counters of the running session (LocalInfo) and the analytics context that
// other services set just before a currency changes.
//
//   _sessionManager->Initialize();                  // once per start or reload: counts this session
//   if (_sessionManager->IsFirstSession()) ...
//   _sessionManager->GemsEarned = GemsEarned::LevelWin;   // before the gems are added
//   _sessionManager->SESSION_MINUTES.Add({this, &Module::OnSessionMinutes});
//
// Saved in profile slots Sessions (SessionInfo) and RetentionDay (an int).
// Every start of the service set is a session, a reload included. Dates are
// game-clock times, except the retention day, which compares the device's
// clock with FirstEnterGame. A slot that is missing or unreadable is a first
// run. SESSION_MINUTES announces 30 and 45, each at most once a session, on
// the first one-second tick on which the minutes component of the session
// time equals it (so a session that missed minute 30 announces it at 90).
//
// Injected: DataManager, DateTimeManager, Timer. Main thread only.
#include <array>
#include <vector>

#include "Main/Config/RestaurantType.h"
#include "Main/Core/IDisposable.h"
#include "Main/Core/IInjectable.h"
#include "Main/Core/Inject.h"
#include "Main/Core/OneListener.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/DateTimeManager/DateTimeManager.h"
#include "Main/Managers/LocalizationManager/ISessionCountProvider.h"
#include "Main/Managers/SessionManager/GemsEarned.h"
#include "Main/Managers/SessionManager/GemsSpent.h"
#include "Main/Managers/SessionManager/SessionInfo.h"
#include "Main/Managers/SessionManager/SessionLocalInfo.h"
#include "engine/Core/DateTime.h"

namespace game {

class SessionManager : public virtual IInjectable, public virtual IDisposable, public ISessionCountProvider {
 public:
  static constexpr std::array<int, 3> kRetentionDays{1, 3, 7};

  // The minute mark reached (30 or 45).
  OneListener<int> SESSION_MINUTES;

  // The running session's counters.
  SessionLocalInfo LocalInfo;
  // Set by the consent flow when its form loaded without error this session.
  bool IsShowedAgreement = false;
  // The analytics context: the restaurant whose shop was opened last (None
  // before any), where the next gems come from and where they go. The
  // analytics modules clear the gem values once they report them.
  RestaurantType CoinsSpent = RestaurantType::None;
  game::GemsEarned GemsEarned = game::GemsEarned::None;
  game::GemsSpent GemsSpent = game::GemsSpent::None;

  SessionManager() = default;
  SessionManager(const SessionManager&) = delete;
  SessionManager& operator=(const SessionManager&) = delete;

  // Loads and updates the record, counts this session, saves, starts the
  // minute clock. Needs the profile and time services initialised.
  void Initialize();
  // Stops the minute clock.
  void Dispose() override;

  engine::DateTime FirstEnterGame() const { return _model.FirstEnterGame; }
  // Sessions before this one: 0 during the first run.
  int CountSession() const { return _model.CountSession; }
  bool IsFirstSession() const { return _model.CountSession == 0; }
  // This session is the first on a new calendar date.
  bool IsNewDay() const { return _isNewDay; }
  // The minutes component (0 to 59) of the time since Initialize, not the total.
  int TimeInGame() const;
  int AttemptsToWin() const { return LocalInfo.AttemptsToWin; }
  int BoosterCount() const { return LocalInfo.BoostersCountInLevel; }
  int CountRewardAdsWatched() const { return _model.CountRewardAdsWatched; }
  int UniqDatesPlayerEnterGameCount() const { return _model.UniqDatesPlayerEnterGameCount; }
  float BalanceDollars() const { return _model.BalanceDollars; }
  engine::DateTime LastDatePlayerEnterGame() const { return _model.LastDatePlayerEnterGame; }

  // The localisation service's question: the stored session count.
  int SessionsCount() const override { return CountSession(); }

  // These save the record.
  void AddCountRewardAdsWatched();
  void AddDollarBalance(float count);
  // A level ended in failure: its counter + 1.
  void TrackLevelFailure(int levelIndex);
  // A level was won: its counter goes (saved also when it had none).
  void ClearLevelFailureCounter(int levelIndex);
  int GetFailureCount(int levelIndex) const;

  // These change LocalInfo only and save nothing.
  void ResetAttemptsToWin() { LocalInfo.AttemptsToWin = 0; }
  void AddAttemptsToWin() { ++LocalInfo.AttemptsToWin; }
  void AddBoostersCount() { ++LocalInfo.BoostersCountInLevel; }
  void ResetBoostersCount() { LocalInfo.BoostersCountInLevel = 0; }
  void ResetTutorialHintDontBurnAndThrowAwayLose(int value) { LocalInfo.TutorialHintDontBurnLose = value; }
  void ResetTutorialHintCoinsLose(int value) { LocalInfo.TutorialHintCoinsLose = value; }
  void ResetTutorialHintLikesLose(int value) { LocalInfo.TutorialHintLikesLose = value; }
  void ResetTutorialHintDishesLose(int value) { LocalInfo.TutorialHintDishesLose = value; }
  void ResetLoseCountTutorial() { LocalInfo.TutorialLoseCount = 0; }
  void AddShowLosePurchaseDeal() { ++LocalInfo.ShowLosePurchaseDealCount; }

  // Writes the record to slot Sessions.
  void Save();
  // Writes the day to slot RetentionDay.
  void SaveRetentionDay(int day);

 protected:
  PD_INJECT(IInjectable, &SessionManager::_dataManager, &SessionManager::_dateTimeManager,
            &SessionManager::_timer)

 private:
  engine::DateTime Now() const;
  void CheckRetentionDay();
  void OnOneSecondTick();

  DataManager* _dataManager = nullptr;
  DateTimeManager* _dateTimeManager = nullptr;
  Timer* _timer = nullptr;

  SessionInfo _model;
  // Minute marks still to announce this session.
  std::vector<int> _timeSession{30, 45};
  // Game-clock time of Initialize.
  engine::DateTime _timeInGame;
  bool _isNewDay = false;
  bool _subscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SessionManager, "Game.Managers.SessionManager")
