/*
 * Keeps the saved session record and a minute clock for the running session. Initialize loads the
 * record, fills its gaps, counts the session and subscribes to the one-second tick; later changes
 * are made in memory and written out through Save as a whole record. Initialize must run first,
 * since it sets the start time that TimeInGame measures from.
 */
#include "Main/Managers/SessionManager/SessionManager.h"

#include <algorithm>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/DataManager/DataType.h"
#include "Main/Utils/MathUtil.h"

namespace game {

void SessionManager::Initialize() {
  bool isExists = false;
  _model = _dataManager->Load<SessionInfo>(DataType::Sessions, isExists);

  _timeInGame = Now();
  const engine::DateTime now = Now();

  if (isExists && _model.FirstEnterGame == engine::DateTime::MinValue()) {
    // A record from before the first start was kept: it starts now.
    _model.FirstEnterGame = now;
    Log::Info(Channel::Core, "The session record had no first start; counting from this session");
  }

  // A count of zero means no date was counted yet. Setting the last date to now keeps the check
  // below from counting today twice.
  if (_model.UniqDatesPlayerEnterGameCount == 0) {
    _model.UniqDatesPlayerEnterGameCount = 1;
    _model.LastDatePlayerEnterGame = now;
  }

  if (isExists) {
    CheckRetentionDay();
    // Calendar dates are compared, not elapsed hours: a session at 23:50 and the next at 00:10
    // fall on two dates.
    if (_model.LastDatePlayerEnterGame.Date() != now.Date()) {
      _isNewDay = true;
      _model.UniqDatesPlayerEnterGameCount = MathUtil::SaturatingAdd(_model.UniqDatesPlayerEnterGameCount, 1);
      _model.LastDatePlayerEnterGame = now.Date();
    }
    _model.CountSession = MathUtil::SaturatingAdd(_model.CountSession, 1);
    Save();
  } else {
    _model.FirstEnterGame = now;
    _model.CountSession = 0;
  }

  Save();
  if (!_subscribed) {
    _timer->ONE_SECOND_TICK.Add({this, &SessionManager::OnOneSecondTick});
    _subscribed = true;
  }
}

void SessionManager::CheckRetentionDay() {
  // The device's clock, not the game clock.
  const int days = (engine::DateTime::Now() - _model.FirstEnterGame).Days();
  // Only an exact day matches: 3 days and 5 hours after the first start gives 3, saved if the
  // stored day is lower, while day 4 changes nothing.
  for (int retentionDay : kRetentionDays) {
    if (retentionDay != days) continue;
    if (_dataManager->LoadInt(DataType::RetentionDay) < days) {
      SaveRetentionDay(days);
      return;
    }
  }
}

void SessionManager::Dispose() {
  if (_subscribed && _timer != nullptr)
    _timer->ONE_SECOND_TICK.Remove({this, &SessionManager::OnOneSecondTick});
  _subscribed = false;
}

int SessionManager::TimeInGame() const {
  return (Now() - _timeInGame).Minutes();
}

void SessionManager::AddCountRewardAdsWatched() {
  _model.CountRewardAdsWatched = MathUtil::SaturatingAdd(_model.CountRewardAdsWatched, 1);
  Save();
}

void SessionManager::AddDollarBalance(float count) {
  _model.BalanceDollars += count;
  Save();
}

void SessionManager::TrackLevelFailure(int levelIndex) {
  // The lookup inserts a zero for a level without failures, so its first failure stores 1.
  int& failures = _model.LevelFailedCounters[levelIndex];
  failures = MathUtil::SaturatingAdd(failures, 1);
  Save();
}

void SessionManager::ClearLevelFailureCounter(int levelIndex) {
  _model.LevelFailedCounters.erase(levelIndex);
  Save();
}

int SessionManager::GetFailureCount(int levelIndex) const {
  auto it = _model.LevelFailedCounters.find(levelIndex);
  return it == _model.LevelFailedCounters.end() ? 0 : it->second;
}

void SessionManager::Save() {
  _dataManager->Save(DataType::Sessions, _model);
}

void SessionManager::SaveRetentionDay(int day) {
  _dataManager->SaveInt(DataType::RetentionDay, day);
}

engine::DateTime SessionManager::Now() const {
  return _dateTimeManager->Now();
}

void SessionManager::OnOneSecondTick() {
  const int minutes = TimeInGame();
  auto it = std::find(_timeSession.begin(), _timeSession.end(), minutes);
  if (it == _timeSession.end()) return;
  // Removing the mark before the event keeps the remaining ticks of the same minute from
  // announcing it again.
  _timeSession.erase(it);
  SESSION_MINUTES.Invoke(minutes);
}

}  // namespace game
