#pragma once
// The friend list and the cool-downs for sending and asking for lives. There
// is no friend service: the list is five invented friends made afresh at
// every initialisation, whatever the profile holds.
//
//   engine::TimeSpan wait;
//   if (!_friendsManager->IsLifeSendAvailable(friend, wait)) ShowWait(wait);
//
// Saved in profile slot Friends (a list of FriendsModel) when changed.
// Injected: DataManager, DateTimeManager. Main thread only.
#include <string_view>
#include <vector>

#include "Main/Core/Inject.h"
#include "Main/Core/Manager.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/DateTimeManager/DateTimeManager.h"
#include "Main/Managers/FriendsManager/FriendsModel.h"
#include "engine/Core/DateTime.h"
#include "engine/Core/TimeSpan.h"

namespace game {

class GameConfig;

class FriendsManager : public Manager {
 public:
  static constexpr int kMockFriends = 5;
  static constexpr std::string_view kMockName = "Robin Baker";
  static constexpr std::string_view kMockAvatar = "alex-mechanic";

  FriendsManager() = default;

  void Initialize(const GameConfig* gameConfig) override;
  void Dispose() override {}

  const std::vector<FriendsModel>& Friends() const { return _friends; }
  // Appends and saves the list.
  void Add(const FriendsModel& model);
  void Save();

  // A sent life not yet claimed blocks sending (time: what is left of the
  // cool-down, or zero); else sending waits out the cool-down from the claim.
  bool IsLifeSendAvailable(const FriendsModel& model, engine::TimeSpan& time) const;
  // Asking waits out the cool-down from the last claimed life.
  bool IsLifeAskAvailable(const FriendsModel& model, engine::TimeSpan& time) const;

 protected:
  PD_INJECT(Manager, &FriendsManager::_dataManager, &FriendsManager::_dateTimeManager)

  DataManager* _dataManager = nullptr;
  DateTimeManager* _dateTimeManager = nullptr;

 private:
  static std::vector<FriendsModel> GenerateMockData();
  // The configured cool-down minus the time since `start` on the game clock.
  engine::TimeSpan CalculateLeftTime(engine::DateTime start) const;
  static bool IsSet(engine::DateTime moment) { return moment != engine::DateTime::MinValue(); }

  const GameConfig* _config = nullptr;
  std::vector<FriendsModel> _friends;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FriendsManager, "Game.Managers.FriendsManager")
