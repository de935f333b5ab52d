/*
 * Keeps the life count by comparing saved time stamps with the game clock, so no timer has to run
 * between calls. Initialize loads the slot and credits the periods that passed while the game was
 * closed; UpdateData then does the same work one life at a time. Spending, refills, ads and
 * unlimited periods change the same model, save it and, where the count moves, refresh the button
 * model and tell the listeners. A stamp at its minimum value means that nothing is running.
 */
#include "Main/Managers/LivesManager/LivesManager.h"

#include <cmath>
#include <limits>
#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Core/DateTimeVariables.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Utils/MathUtil.h"

namespace game {

engine::DateTime LivesManager::Now() {
  return DateTimeVariables::Now();
}

float LivesManager::Param(GameParam param) const {
  return _config != nullptr ? _config->GetValue(param) : 0.0f;
}

void LivesManager::Initialize(const GameConfig* gameConfig) {
  Manager::Initialize(gameConfig);
  Load();
  const engine::DateTime now = Now();
  // A stamp in the future would make the elapsed time negative and delay the next life by the
  // whole difference, so the period restarts from now.
  if (_model.TimeSinceLastLifeValueChanged > now) {
    // The clock went back.
    _model.TimeSinceLastLifeValueChanged = now;
    Save();
  }
  // Param returns 0 until this is set, so the steps that read a game parameter have to come after
  // it.
  _config = gameConfig;
  _unlimitedRespawnDuration = engine::TimeSpan::FromHours(Param(GameParam::UnlimitedLivesRespawnTime));

  ResetUnlimitedData();
  CheckUnlimitedRespawn();
  CheckLivesForAdRespawn();

  const int maxLives = MaxLives();
  // No lives and no stamp is a profile that has never been played, which starts full; no lives
  // with a stamp means they were spent.
  if (_model.Lives == 0 && !IsSet(_model.TimeSinceLastLifeValueChanged)) _model.Lives = maxLives;

  if (IsSet(_model.TimeSinceLastLifeValueChanged)) {
    const double period = RespawnSeconds();
    const double elapsed = (now - _model.TimeSinceLastLifeValueChanged).TotalSeconds();
    // With a period of 1800 s and 4000 s elapsed this gives 2. A period of zero gives no lives
    // instead of a division by zero, and the clamp below is needed because casting a double beyond
    // the int range is undefined.
    const double whole = period > 0 ? std::trunc(elapsed / period) : 0.0;
    const int periods =
        whole >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(whole);
    if (MathUtil::SaturatingAdd(_model.Lives, periods) >= maxLives) {
      _model.Lives = maxLives;
    } else {
      _model.Lives += periods;
      // The stamp moves by whole periods only, so the remainder still counts: of 4000 s, 3600 are
      // used up and the next life is due in 1400 s, not 1800.
      _model.TimeSinceLastLifeValueChanged =
          _model.TimeSinceLastLifeValueChanged.AddSeconds(periods * period);
    }
    _timeToRespawn = RespawnLeftTime();
    Save();
    LIVES_COUNT_CHANGED.Invoke(_model.Lives);
    TIME_TO_RESPAWN_CHANGED.Invoke(RespawnLeftTime());
  } else {
    _timeToRespawn = engine::TimeSpan::Zero();
    TIME_TO_RESPAWN_CHANGED.Invoke(engine::TimeSpan::Zero());
  }
  UpdateButtonLivesModel();
}

// Releases only this manager's share: views holding the pointer keep their model, and a later use
// here creates a new one.
void LivesManager::Dispose() {
  _livesHudModel.reset();
}

engine::TimeSpan LivesManager::RespawnLeftTime() const {
  return engine::TimeSpan::FromSeconds(RespawnSeconds()) - (Now() - _model.TimeSinceLastLifeValueChanged);
}

// An unset start with a zero duration gives a huge elapsed time against nothing, so it reads as
// inactive without a separate check.
bool LivesManager::IsUnlimitedActive() const {
  return (Now() - _model.UnlimitedStarTime) < _model.UnlimitedDuration;
}

engine::TimeSpan LivesManager::UnlimitedLivesDurationLeft() const {
  const engine::TimeSpan left = _model.UnlimitedDuration - (Now() - _model.UnlimitedStarTime);
  return left > engine::TimeSpan::Zero() ? left : engine::TimeSpan::Zero();
}

// Goes negative once the cool-down is over, which CheckUnlimitedRespawn relies on to clear the
// stamp.
engine::TimeSpan LivesManager::UnlimitedTimeToRespawn() const {
  if (!IsSet(_model.UnlimitedBoughtTime)) return engine::TimeSpan::Zero();
  return _unlimitedRespawnDuration - (Now() - _model.UnlimitedBoughtTime);
}

engine::TimeSpan LivesManager::TimeToRespawnLifeForAd() const {
  return engine::TimeSpan::FromHours(Param(GameParam::LifesForAdRespawnTime)) -
         (Now() - _model.LifesForAdReceivedTime);
}

bool LivesManager::IsLivesForAdDailyLimitReached() const {
  return Param(GameParam::LifesForAdDailyLimit) <= static_cast<float>(_model.LifesForAdReceived);
}

bool LivesManager::Spend() {
  if (IsUnlimitedActive()) return true;
  if (_model.Lives <= 0) return false;
  // Only the step down from the maximum starts the period. With a maximum of 5, going from 5 to 4
  // stamps the time, while going from 4 to 3 leaves the running period alone, so repeated spending
  // does not push the next life back.
  if (_model.Lives == MaxLives()) _model.TimeSinceLastLifeValueChanged = Now();
  --_model.Lives;
  Save();
  UpdateButtonLivesModel();
  LIVES_COUNT_CHANGED.Invoke(_model.Lives);
  return true;
}

void LivesManager::Add() {
  if (IsUnlimitedActive()) return;
  if (_model.Lives == MaxLives()) {
    _model.TimeSinceLastLifeValueChanged = Now();  // reaches the slot with the next save
    return;
  }
  _model.Lives = MathUtil::SaturatingAdd(_model.Lives, 1);
  Save();
  UpdateButtonLivesModel();
  LIVES_COUNT_CHANGED.Invoke(_model.Lives);
}

bool LivesManager::RefillLives() {
  // The payment comes first, so a refusal leaves the lives and the slot untouched.
  if (!_storageManager->SpendGems(static_cast<int>(Param(GameParam::MoreLivesPrice)))) return false;
  _model.Lives = MaxLives();
  _timeToRespawn = engine::TimeSpan::Zero();
  Save();
  UpdateButtonLivesModel();
  LIVES_COUNT_CHANGED.Invoke(_model.Lives);
  return true;
}

bool LivesManager::CanRefillLives() const {
  return _storageManager->IsEnough(EntityType::Gems, static_cast<int>(Param(GameParam::MoreLivesPrice)));
}

void LivesManager::ReceiveLifeForAd() {
  if (!(static_cast<float>(_model.LifesForAdReceived) < Param(GameParam::LifesForAdDailyLimit))) return;
  _model.Lives = MathUtil::SaturatingAdd(_model.Lives, 1);
  ++_model.LifesForAdReceived;
  // Each ad moves the stamp, so the ad period is measured from the last ad received, not from the
  // first.
  _model.LifesForAdReceivedTime = Now();
  UpdateButtonLivesModel();
  LIVES_COUNT_CHANGED.Invoke(_model.Lives);
  Save();
}

void LivesManager::AddUnlimited(int minutes) {
  // A period that ran out without a check since would otherwise be extended
  // from its old start, eating the new minutes.
  ResetUnlimitedData();
  if (!IsSet(_model.UnlimitedStarTime)) _model.UnlimitedStarTime = Now();
  // The start stays and the length grows: 60 minutes added 10 minutes into a 30-minute period make
  // 90 from the old start, so 80 are left.
  _model.UnlimitedDuration += engine::TimeSpan::FromMinutes(minutes);
  Save();
}

void LivesManager::RecordBoughtUnlimitedTime() {
  _model.UnlimitedBoughtTime = Now();
  Save();
}

// Gives at most one life per call and restarts the period from now, so overdue time is not carried
// over as it is in Initialize.
void LivesManager::UpdateData() {
  if (_model.Lives < MaxLives()) {
    if (RespawnLeftTime() <= engine::TimeSpan::Zero()) {
      ++_model.Lives;
      UpdateButtonLivesModel();
      LIVES_COUNT_CHANGED.Invoke(_model.Lives);
      _model.TimeSinceLastLifeValueChanged = Now();
      _timeToRespawn = engine::TimeSpan::Zero();
      Save();
    }
    TIME_TO_RESPAWN_CHANGED.Invoke(RespawnLeftTime());
  }
  // Sent before the checks below clear the stamps, so listeners still get the last value, which
  // may be negative, when the cool-down ends.
  if (IsSet(_model.UnlimitedStarTime) || IsSet(_model.UnlimitedBoughtTime)) {
    UNLIMITED_RESPAWN_TIME_CHANGED.Invoke(UnlimitedTimeToRespawn());
  }
  ResetUnlimitedData();
  CheckUnlimitedRespawn();
  CheckLivesForAdRespawn();
  const engine::TimeSpan left = UnlimitedLivesDurationLeft();
  if (left > engine::TimeSpan::Zero()) UNLIMITED_DURATION_LEFT_CHANGED.Invoke(left);
}

// Start and length are cleared together: a leftover length would be added to the next period by
// AddUnlimited.
void LivesManager::ResetUnlimitedData() {
  if (!IsUnlimitedActive() && IsSet(_model.UnlimitedStarTime)) {
    _model.UnlimitedDuration = engine::TimeSpan::Zero();
    _model.UnlimitedStarTime = engine::DateTime::MinValue();
    Save();
  }
}

void LivesManager::CheckUnlimitedRespawn() {
  if (IsSet(_model.UnlimitedBoughtTime) && UnlimitedTimeToRespawn() < engine::TimeSpan::Zero()) {
    _model.UnlimitedBoughtTime = engine::DateTime::MinValue();
    Save();
  }
}

// Reopens the ad allowance once the period has passed; clearing the stamp keeps this from
// resetting and saving again on later ticks.
void LivesManager::CheckLivesForAdRespawn() {
  if (IsSet(_model.LifesForAdReceivedTime) &&
      (Now() - _model.LifesForAdReceivedTime) >=
          engine::TimeSpan::FromHours(Param(GameParam::LifesForAdRespawnTime))) {
    _model.LifesForAdReceived = 0;
    _model.LifesForAdReceivedTime = engine::DateTime::MinValue();
    Save();
  }
}

LobbyButtonLivesModel& LivesManager::LivesHudModel() {
  return *SharedLivesHudModel();
}

// The localization manager is handed over at creation, so the first use has to come after
// injection.
const std::shared_ptr<LobbyButtonLivesModel>& LivesManager::SharedLivesHudModel() {
  if (!_livesHudModel) _livesHudModel = std::make_shared<LobbyButtonLivesModel>(_localizationManager);
  return _livesHudModel;
}

void LivesManager::UpdateButtonLivesModel() {
  LobbyButtonLivesModel& model = LivesHudModel();
  model.LivesCount = _model.Lives;
  model.RespawnTime = RespawnLeftTime();
  model.UnlimitedEnabled = IsUnlimitedActive();
  // While unlimited lives run, the button gets the purchase cool-down in place of the time to the
  // next life.
  if (model.UnlimitedEnabled) model.RespawnTime = UnlimitedTimeToRespawn();
  model.CheckLivesCount(MaxLives());
}

void LivesManager::Load() {
  _model = _dataManager->Load<LivesModel>(DataType::Lives);
  // A damaged count is dropped: the field starts again from its default.
  auto drop = [](int32_t& count, const char* field) {
    if (count >= 0) return false;
    Log::Error(Channel::Core, "The slot Lives (9) held " + std::to_string(count) + " in " + field +
                                  " (a negative count); the field was reset to 0");
    count = 0;
    return true;
  };
  const bool lives = drop(_model.Lives, "Lives");
  // The drop call stands before the || so that it runs even when Lives was already reset; the
  // other way round, a second damaged field would be skipped.
  if (drop(_model.LifesForAdReceived, "LifesForAdReceived") || lives) Save();
}

void LivesManager::Save() {
  _dataManager->Save(DataType::Lives, _model);
}

}  // namespace game
