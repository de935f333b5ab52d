#pragma once
// The daily bonus: a chain of login days, each making one more reward pack
// of a seven-day cycle claimable, and a slower prize track whose boxes the
// configuration puts on given day numbers. From the level DailyBonusOpen on,
// the first lobby of every run moves the chain (Process): 48 hours or more
// away restarts it at 0, more than 24 hours counts one day and queues the
// popup (a pending window event); after a won level the popup is offered
// while its event is pending. The chain lives in slot DailyBonus, the opened
// prize days in slot DailyBonusPrizes; every change saves at once.
//
//   _dailyBonus->Process();                                    // first lobby of a run
//   ActionSequence steps = _dailyBonus->GenerateAutoOpenWinActions(isProgressLevelChanged);
//   if (_dailyBonus->IsCurrentPrize(card)) ...; _dailyBonus->ClaimReward();   // the popup
//
// While the popup has no presenter in the game the win offer yields nothing
// and leaves the event pending. Times are the game clock. Injected:
// DataManager, EventsManager, UserManager, WindowManager. Main thread only.
#include <set>
#include <vector>

#include "Main/Config/DailyBonusInfo.h"
#include "Main/Core/ActionSequence.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Manager.h"
#include "Main/Core/OneListener.h"
#include "Main/Managers/DailyBonus/DailyBonusStruct.h"

namespace game {

class DataManager;
class EventsManager;
class UserManager;
class WindowManager;

class DailyBonusManager : public Manager {
 public:
  // The length of the pack cycle.
  static constexpr float kMaxDay = 7.0f;

  OneListener<> RESET_DAILY_PRIZE;

  void Initialize(const GameConfig* gameConfig) override;
  void Dispose() override {}

  int CountRewards() const { return _model.RewardCollected; }
  int CountChain() const { return _model.CountOpen; }
  int CountDailyPrize() const { return _model.CountDailyPrize; }

  // Reads the chain; an absent or unreadable record starts one now (day 1).
  void TryToInitModel();
  void Process();
  ActionSequence GenerateAutoOpenWinActions(bool isProgressLevelChanged);

  // Cards of the cycle (zero-based) reached up to today, and claimed in the
  // running cycle.
  bool IsCurrentPrize(int numberPrize) const;
  bool IsCompletePrize(int numberPrize) const;
  void ClaimReward();
  bool IsAllRewardsCollected() const { return _model.CountOpen == _model.RewardCollected; }
  // The pack of chain day k (zero-based) is row k mod 7.
  const std::vector<DailyBonusInfo>& GetPackPrizes() const;
  void AddPrizes(int day);
  bool IsPrizeCollect(int day) const { return _collectedPrizes.contains(day); }
  void Save();
  void SavePrizes();

  // Where a chain count stands in its cycle (1..7) and which cycle it is in.
  static float Position(int count);
  static float Cycle(int count);

 protected:
  void CollectInjectFields(Inject& inject) const override;

  DataManager* _dataManager = nullptr;
  EventsManager* _eventsManager = nullptr;
  UserManager* _userManager = nullptr;
  WindowManager* _windowManager = nullptr;

 private:
  bool IsOpenLevel() const;
  bool IsPopupInGame() const;
  void ResetPrizeProgress();

  const GameConfig* _gameConfig = nullptr;
  DailyBonusStruct _model;
  bool _isModelLoaded = false;
  std::set<int> _collectedPrizes;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DailyBonusManager, "Game.Managers.DailyBonusManager")
