#pragma once
// The player's lives: a level costs one to start and gives it back on a win;
// lives regenerate one per LifeRespawnTime seconds up to MaxLives, catching
// up at start on the time the game was closed; a refill for gems, single
// lives for rewarded ads (LifesForAdDailyLimit per ad period) and unlimited
// lives for a number of minutes, during which a level costs nothing. Kept in
// the profile slot Lives, saved at every change. Now is the game clock
// (DateTimeVariables::Now).
//
//   _livesManager->Initialize(config);       // catch-up, events, button model
//   if (!_livesManager->Spend()) OpenMoreLives();
//   _livesManager->UpdateData();            // once a second while the lives button shows
//
// Injected: StorageManager (gems), DataManager, LocalizationManager (the
// button model's text). Main thread only.
#include <memory>

#include "Main/Config/GameConfig.h"
#include "Main/Config/GameParam.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Manager.h"
#include "Main/Core/OneListener.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/LivesManager/LivesModel.h"
#include "Main/Managers/LivesManager/LobbyButtonLivesModel.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "engine/Core/DateTime.h"
#include "engine/Core/TimeSpan.h"

namespace game {

class LivesManager : public Manager {
 public:
  LivesManager() = default;

  OneListener<int> LIVES_COUNT_CHANGED;
  OneListener<engine::TimeSpan> TIME_TO_RESPAWN_CHANGED;
  // Time left of the cool-down after bought unlimited lives.
  OneListener<engine::TimeSpan> UNLIMITED_RESPAWN_TIME_CHANGED;
  OneListener<engine::TimeSpan> UNLIMITED_DURATION_LEFT_CHANGED;
  OneListener<> ASK_FOR_LIVES;
  OneListener<> SEND_LIFE;

  void Initialize(const GameConfig* gameConfig) override;
  // Drops the button model.
  void Dispose() override;

  int Count() const { return _model.Lives; }
  bool IsLivesEmpty() const { return _model.Lives == 0; }
  bool LivesFull() const { return _model.Lives == MaxLives(); }
  // Negative once the next life is due.
  engine::TimeSpan TimeToRespawn() const { return RespawnLeftTime(); }
  engine::TimeSpan RespawnLeftTime() const;
  bool IsUnlimitedActive() const;
  // Never below zero.
  engine::TimeSpan UnlimitedLivesDurationLeft() const;
  // Zero when nothing was bought.
  engine::TimeSpan UnlimitedTimeToRespawn() const;
  engine::TimeSpan TimeToRespawnLifeForAd() const;
  bool IsLivesForAdDailyLimitReached() const;

  // One life to start a level: true without spending while unlimited lives
  // run; false with none left. Spending from the maximum starts the period.
  bool Spend();
  // One life back (a win), unless unlimited lives run; at the maximum only
  // the period restarts.
  void Add();
  // All lives for MoreLivesPrice gems; false (nothing changes) when short.
  bool RefillLives();
  bool CanRefillLives() const;
  // One life for a watched ad while under the ad limit; no cap at the maximum.
  void ReceiveLifeForAd();
  // Extends the running unlimited period, or starts a new one.
  void AddUnlimited(int minutes);
  void RecordBoughtUnlimitedTime();
  // The regeneration tick: at most one life, restarting the period.
  void UpdateData();
  void FireAskForLives() { ASK_FOR_LIVES.Invoke(); }
  void FireSendLife() { SEND_LIFE.Invoke(); }

  // Created on first use; the lobby's lives button and dropdown view the
  // shared one.
  LobbyButtonLivesModel& LivesHudModel();
  const std::shared_ptr<LobbyButtonLivesModel>& SharedLivesHudModel();
  const LivesModel& Model() const { return _model; }

  void Load();
  void Save();

 protected:
  PD_INJECT(Manager, &LivesManager::_storageManager, &LivesManager::_dataManager,
            &LivesManager::_localizationManager)

  StorageManager* _storageManager = nullptr;
  DataManager* _dataManager = nullptr;
  LocalizationManager* _localizationManager = nullptr;

 private:
  static engine::DateTime Now();
  static bool IsSet(const engine::DateTime& time) { return time != engine::DateTime::MinValue(); }
  float Param(GameParam param) const;
  int MaxLives() const { return static_cast<int>(Param(GameParam::MaxLives)); }
  double RespawnSeconds() const { return Param(GameParam::LifeRespawnTime); }

  void ResetUnlimitedData();
  void CheckUnlimitedRespawn();
  void CheckLivesForAdRespawn();
  void UpdateButtonLivesModel();

  LivesModel _model;
  engine::TimeSpan _timeToRespawn = engine::TimeSpan::Zero();
  engine::TimeSpan _unlimitedRespawnDuration = engine::TimeSpan::Zero();
  const GameConfig* _config = nullptr;
  std::shared_ptr<LobbyButtonLivesModel> _livesHudModel;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LivesManager, "Game.Managers.LivesManager")
