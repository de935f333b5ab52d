/*
 * Keeps the chain of daily visits and the set of opened prize days, both stored through the data
 * manager. Process loads the chain, restarts or extends it by the time elapsed, and queues the
 * popup event; GenerateAutoOpenWinActions later turns that event into a window. ClaimReward marks
 * the chain as claimed up to today, while AddPrizes fills the prize set, which empties itself once
 * complete.
 */
#include "Main/Managers/DailyBonus/DailyBonusManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Config/GameParam.h"
#include "Main/Core/Channel.h"
#include "Main/Core/DateTimeVariables.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/EffectManager/Effects/SequenceActions/OpenWindowInSequenceAction.h"
#include "Main/Managers/EventsManager/EventsManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"

namespace game {

namespace {
// Days of absence that break the chain, and that count a new day.
constexpr double kBrokenDays = 2.0;
constexpr double kNewDayDays = 1.0;
}  // namespace

void DailyBonusManager::CollectInjectFields(Inject& inject) const {
  Manager::CollectInjectFields(inject);
  inject.Fields(&DailyBonusManager::_dataManager, &DailyBonusManager::_eventsManager,
                &DailyBonusManager::_userManager, &DailyBonusManager::_windowManager);
}

void DailyBonusManager::Initialize(const GameConfig* gameConfig) {
  Manager::Initialize(gameConfig);
  if (gameConfig != nullptr) _gameConfig = gameConfig;
  _collectedPrizes = _dataManager->Load<std::set<int>>(DataType::DailyBonusPrizes);
  // A stored set that is already complete is cleared here, without waiting for the next AddPrizes.
  ResetPrizeProgress();
  SavePrizes();
}

void DailyBonusManager::TryToInitModel() {
  bool isExists = false;
  _model = _dataManager->Load<DailyBonusStruct>(DataType::DailyBonus, isExists);
  // A first visit counts as day 1, so the chain starts with one reward to claim.
  if (!isExists) {
    _model = DailyBonusStruct{};
    _model.LastOpenDailyBonus = DateTimeVariables::Now();
    _model.CountOpen = 1;
  }
  _isModelLoaded = true;
  Save();
}

bool DailyBonusManager::IsOpenLevel() const {
  return _gameConfig != nullptr && _userManager != nullptr &&
         _gameConfig->GetValue(GameParam::DailyBonusOpen) <= static_cast<float>(_userManager->Level());
}

void DailyBonusManager::Process() {
  if (!IsOpenLevel()) return;
  TryToInitModel();
  const engine::DateTime now = DateTimeVariables::Now();
  double elapsed = (now - _model.LastOpenDailyBonus).TotalDays();
  // A gap of 1.5 days extends the chain, while 2.0 days sets it back to 0 and ends this call
  // below.
  if (elapsed >= kBrokenDays) {
    _model.CountOpen = 0;
    _model.RewardCollected = 0;
    _model.LastOpenDailyBonus = now;
    Save();
    _eventsManager->CollectEvent(WindowPopUp::DailyBonus);
    elapsed = 0.0;
  }
  if (elapsed <= kNewDayDays) return;
  ++_model.CountOpen;
  ++_model.CountDailyPrize;
  // The time moves only when a day is counted or the chain restarts, so two visits 0.6 days apart
  // add up to 1.2 and count.
  _model.LastOpenDailyBonus = now;
  Save();
  if (_model.RewardCollected < _model.CountOpen) _eventsManager->AddEvent(WindowPopUp::DailyBonus);
}

bool DailyBonusManager::IsPopupInGame() const {
  return _windowManager != nullptr && !_windowManager->IsPopupPending(WindowPopUp::DailyBonus);
}

ActionSequence DailyBonusManager::GenerateAutoOpenWinActions(bool isProgressLevelChanged) {
  // The sequence gets at most one step: started is kept between calls. The lambda captures this,
  // so the manager must outlive the sequence.
  return ActionSequence([this, isProgressLevelChanged, started = false]() mutable -> ActionSequence::Step {
    if (started) return nullptr;
    started = true;
    // Equality limits this to the opening level itself: if that is 5, reaching 6 adds nothing.
    if (isProgressLevelChanged && _gameConfig != nullptr && _userManager != nullptr &&
        _gameConfig->GetValue(GameParam::DailyBonusOpen) == static_cast<float>(_userManager->Level()))
      _eventsManager->AddEvent(WindowPopUp::DailyBonus);
    // Without its popup the event waits for the popup to come.
    if (!_eventsManager->HasEvent(WindowPopUp::DailyBonus) || !IsPopupInGame()) return nullptr;
    return std::make_shared<OpenWindowInSequenceAction>(WindowPopUp::DailyBonus);
  });
}

float DailyBonusManager::Position(int count) {
  const float index = static_cast<float>(count) - 1.0f;
  // The floor wraps the count into a position from 1. Were kMaxDay 7, count 9 would give index 8,
  // then 1, and position 2.
  const float inCycle = index - std::floor(index / kMaxDay) * kMaxDay;
  return std::clamp(inCycle, 0.0f, kMaxDay) + 1.0f;
}

float DailyBonusManager::Cycle(int count) {
  return std::ceil(static_cast<float>(count) / kMaxDay);
}

bool DailyBonusManager::IsCurrentPrize(int numberPrize) const {
  // At position 3 the numbers 0, 1 and 2 pass, so earlier days are included.
  return _model.CountOpen != 0 && static_cast<float>(numberPrize) < Position(_model.CountOpen);
}

bool DailyBonusManager::IsCompletePrize(int numberPrize) const {
  // The cycles must match, or the claims of a finished cycle would mark prizes in the new one.
  return _model.RewardCollected != 0 && Cycle(_model.RewardCollected) == Cycle(_model.CountOpen) &&
         static_cast<float>(numberPrize) < Position(_model.RewardCollected);
}

void DailyBonusManager::ClaimReward() {
  // Unclaimed earlier days are settled along with today's.
  _model.RewardCollected = _model.CountOpen;
  Save();
}

const std::vector<DailyBonusInfo>& DailyBonusManager::GetPackPrizes() const {
  return _gameConfig->DailyBonus();
}

void DailyBonusManager::AddPrizes(int day) {
  _collectedPrizes.insert(day);
  ResetPrizeProgress();
  SavePrizes();
}

void DailyBonusManager::ResetPrizeProgress() {
  if (_collectedPrizes.empty() || _gameConfig == nullptr) return;
  const auto& prizes = _gameConfig->DailyBonusPrize();
  // Without this check an empty list would pass the loop below as complete.
  if (prizes.empty()) return;
  for (const auto& prize : prizes) {
    if (!_collectedPrizes.contains(prize.Day)) return;
  }
  // Every box is open: the prize track starts over; the chain itself stays
  // as stored (read first when this run has not read it yet).
  bool isStored = true;
  if (!_isModelLoaded) {
    _model = _dataManager->Load<DailyBonusStruct>(DataType::DailyBonus, isStored);
    _isModelLoaded = isStored;
  }
  _model.CountDailyPrize = 0;
  _collectedPrizes.clear();
  // A chain that was never stored is not saved, so that TryToInitModel still finds none and starts
  // it at day 1.
  if (isStored) Save();
  SavePrizes();
  Log::Info(Channel::Core, "Every daily bonus prize was opened: the prize days start over");
  RESET_DAILY_PRIZE.Invoke();
}

void DailyBonusManager::Save() {
  _dataManager->Save(DataType::DailyBonus, _model);
}

void DailyBonusManager::SavePrizes() {
  _dataManager->Save(DataType::DailyBonusPrizes, _collectedPrizes);
}

}  // namespace game
