/*
 * Keeps the list of friends and tells from their saved moments whether a life can be sent to a
 * friend or asked of one. Add appends a record and saves the whole list through the DataManager.
 * Both availability checks share CalculateLeftTime, which sets the configured waiting time against
 * the date-time service, and both report the remaining wait through their time argument.
 */
#include "Main/Managers/FriendsManager/FriendsManager.h"

#include <string>

#include "Main/Config/GameConfig.h"
#include "Main/Config/GameParam.h"
#include "Main/Managers/DataManager/DataType.h"
#include "Main/Utils/MathUtil.h"
#include "engine/Core/Clock.h"

namespace game {

void FriendsManager::Initialize(const GameConfig* gameConfig) {
  Manager::Initialize(gameConfig);
  _config = gameConfig;
  _friends = _dataManager->Load<std::vector<FriendsModel>>(DataType::Friends);
  _friends = GenerateMockData();
}

std::vector<FriendsModel> FriendsManager::GenerateMockData() {
  std::vector<FriendsModel> friends;
  friends.reserve(kMockFriends);
  for (int i = 0; i < kMockFriends; ++i) {
    FriendsModel model;
    model.Level = MathUtil::Random(30, 140);
    model.PlayerName = std::string(kMockName) + " " + std::to_string(i);
    model.PlayerAvatar = std::string(kMockAvatar);
    model.LifeReceived = MathUtil::RandomBool();
    model.LifeSent = MathUtil::RandomBool();
    // Flag and moment are kept in agreement: a false flag gets MinValue, a true one the present
    // time.
    model.MomentLifeSent = model.LifeSent ? engine::Clock::LocalNow() : engine::DateTime::MinValue();
    model.MomentLifeClaimed = model.LifeReceived ? engine::Clock::LocalNow() : engine::DateTime::MinValue();
    model.LifeRequested = model.LifeReceived;
    friends.push_back(std::move(model));
  }
  return friends;
}

void FriendsManager::Add(const FriendsModel& model) {
  _friends.push_back(model);
  Save();
}

void FriendsManager::Save() {
  _dataManager->Save(DataType::Friends, _friends);
}

engine::TimeSpan FriendsManager::CalculateLeftTime(engine::DateTime start) const {
  // With 24 configured hours, a start 5 hours ago leaves 19 and one 30 hours ago gives -6, so
  // callers must compare with zero. Without a configuration the waiting time is 0.
  const double hours =
      _config != nullptr ? _config->GetValue(GameParam::DurationOfUnableToRepeatedSentLifeToAFriend) : 0.0;
  return engine::TimeSpan::FromHours(hours) - (_dateTimeManager->Now() - start);
}

bool FriendsManager::IsLifeSendAvailable(const FriendsModel& model, engine::TimeSpan& time) const {
  time = engine::TimeSpan::Zero();
  // A life that was sent but not yet claimed blocks another, however long ago it was sent. After
  // 30 of 24 hours the result is still false, with time at zero, so a zero time alone does not
  // mean available.
  if (IsSet(model.MomentLifeSent) && !IsSet(model.MomentSentLifeClaimed)) {
    const engine::TimeSpan left = CalculateLeftTime(model.MomentLifeSent);
    if (left > engine::TimeSpan::Zero()) time = left;
    return false;
  }
  if (!IsSet(model.MomentSentLifeClaimed)) return true;
  // Once the friend has claimed the life, the wait counts from the claim: claimed 20 of 24 hours
  // ago gives false and 4 hours.
  const engine::TimeSpan left = CalculateLeftTime(model.MomentSentLifeClaimed);
  if (left <= engine::TimeSpan::Zero()) return true;
  time = left;
  return false;
}

bool FriendsManager::IsLifeAskAvailable(const FriendsModel& model, engine::TimeSpan& time) const {
  time = engine::TimeSpan::Zero();
  if (!IsSet(model.MomentLifeClaimed)) return true;
  const engine::TimeSpan left = CalculateLeftTime(model.MomentLifeClaimed);
  // A wait that ends exactly now counts as over.
  if (left <= engine::TimeSpan::Zero()) return true;
  time = left;
  return false;
}

}  // namespace game
