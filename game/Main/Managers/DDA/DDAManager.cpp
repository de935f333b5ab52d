/*
 * Keeps the player's rating and derives a level's additions from it. Initialize groups both
 * configuration tables by restaurant and loads the rating into DDARating::Value, which lives
 * outside the manager. GetInfo finds the band through GetCurrentRatingGroup, which reads
 * GetRatingInfo and may clamp the rating, so even asking for an addition can change it. Rating
 * changes made by a win, a loss or a console step go through MoveRating and then Save.
 */
#include "Main/Managers/DDA/DDAManager.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/DDA/DDARating.h"

namespace game {

namespace {

void LogValue(const char* prefix, float value) {
  Log::Info(Channel::DynamicDifficultyAdjustment, prefix + GameConfig::Culture().Format(value));
}

}  // namespace

void DDAManager::Initialize(const GameConfig* gameConfig) {
  Manager::Initialize(gameConfig);
  // Emptied first, because the rows are appended below and a second Initialize would otherwise
  // double them.
  _ddaInfosMap.clear();
  _ddaRatingInfosMap.clear();
  if (gameConfig != nullptr) {
    for (const DDAInfo& row : gameConfig->DynamicDifficultyAdjustment())
      _ddaInfosMap[row.RestaurantType].push_back(row);
    for (const DDARatingInfo& row : gameConfig->DynamicDifficultyAdjustmentRatings())
      _ddaRatingInfosMap[row.RestaurantType].push_back(row);
  }
  // Loading only sets the value in memory and writes nothing back; without a data service the
  // rating starts at 0.
  SetRating(_dataManager != nullptr ? _dataManager->LoadInt(DataType::DynamicDifficultyAdjustment) : 0);
}

int DDAManager::Rating() const {
  return DDARating::Value;
}

void DDAManager::SetRating(int rating) {
  DDARating::Value = rating;
}

DDAValuesModel DDAManager::GetDDAValuesModel(const LevelInfo& levelInfo) {
  // Without a user service no level counts as mandatory, so the additions stay at their defaults.
  if (_userManager == nullptr || !_userManager->IsMandatoryLevel(levelInfo.Index)) return {};
  DDAValuesModel values;
  // Each of the four calls looks up its row afresh. The first may clamp the rating, but clamping
  // again changes nothing, so they all read the same row.
  values.ExtraCoins = static_cast<float>(GetExtraCoinsValue(levelInfo));
  values.BetweenCustomers = GetBetweenCustomersValue(levelInfo);
  values.WaitingFail = GetWaitingFailValue(levelInfo);
  values.AdditionalObjectiveTime = GetAdditionalObjectiveTime(levelInfo);
  return values;
}

Difficulty DDAManager::GetCurrentRatingGroup(const LevelInfo& info) {
  const DDARatingInfo row = GetRatingInfo(info);
  int rating = Rating();
  // With a table from -100 to 100, a rating of 130 becomes 100 and can then match the top band.
  // With no row both limits are 0, so the rating becomes 0 and the first band, Blocked, matches.
  if (rating >= row.MaxVeryHardRating) rating = row.MaxVeryHardRating;
  if (rating <= row.MinBlockedRating) rating = row.MinBlockedRating;
  SetRating(rating);  // kept in memory; saved with the next change

  struct Band {
    Difficulty group;
    int min;
    int max;
  };
  const std::array<Band, 6> bands = {{
      {Difficulty::Blocked, row.MinBlockedRating, row.MaxBlockedRating},
      {Difficulty::VeryEasy, row.MinVeryEasyRating, row.MaxVeryEasyRating},
      {Difficulty::Easy, row.MinEasyRating, row.MaxEasyRating},
      {Difficulty::Normal, row.MinNormalRating, row.MaxNormalRating},
      {Difficulty::Hard, row.MinHardRating, row.MaxHardRating},
      {Difficulty::VeryHard, row.MinVeryHardRating, row.MaxVeryHardRating},
  }};
  // Both ends are inclusive and the bands are tried from Blocked upwards, so a rating on a shared
  // border gets the earlier one: 10 in bands 0 to 10 and 10 to 20 picks the first.
  for (const Band& band : bands) {
    if (band.min <= rating && rating <= band.max) return band.group;
  }
  return Difficulty::Normal;
}

DDARatingInfo DDAManager::GetRatingInfo(const LevelInfo& info) const {
  const auto found = _ddaRatingInfosMap.find(info.Type);
  if (found == _ddaRatingInfosMap.end()) return {};
  for (const DDARatingInfo& row : found->second) {
    if (row.LevelGroup == info.LevelGroup) return row;
  }
  return {};
}

DDAInfo DDAManager::GetInfo(const LevelInfo& info) {
  const auto found = _ddaInfosMap.find(info.Type);
  if (found == _ddaInfosMap.end()) return {};
  // The band is looked up (and the rating clamped) only once a row of the
  // level's main goal comes up.
  bool hasGroup = false;
  Difficulty group = Difficulty::Blocked;
  for (const DDAInfo& row : found->second) {
    if (row.LevelGoal != info.MainGoal) continue;
    if (!hasGroup) {
      group = GetCurrentRatingGroup(info);
      hasGroup = true;
    }
    // The first match in configuration order wins, so a later duplicate row has no effect.
    if (row.Group == group && row.LevelGroup == info.LevelGroup) return row;
  }
  return {};
}

int DDAManager::GetExtraCoinsValue(const LevelInfo& info) {
  const int value = GetInfo(info).ExtraCoinsValue;
  Log::Info(Channel::DynamicDifficultyAdjustment, "Extra coins add: " + std::to_string(value));
  return value;
}

float DDAManager::GetBetweenCustomersValue(const LevelInfo& info) {
  const float product = GetInfo(info).TimeBetweenCustomersPercent * info.DelayTime;
  // 20 percent of a DelayTime of 5 is 100 / 100 = 1.
  const float value = product / static_cast<float>(kMaxPercent);
  LogValue("Between customers add: ", value);
  return value;
}

float DDAManager::GetWaitingFailValue(const LevelInfo& info) {
  const float product = GetInfo(info).CustomerWaitingTimePercent * static_cast<float>(info.WaitingFailTime);
  // 25 percent of 30 is 750 / 100 = 7.5; float operands keep the fraction.
  const float value = product / static_cast<float>(kMaxPercent);
  LogValue("Waiting fail add: ", value);
  return value;
}

float DDAManager::GetAdditionalObjectiveTime(const LevelInfo& info) {
  const float value = GetInfo(info).AdditionalObjectiveTime;
  LogValue("Additional Time of Objective Time: ", value);
  return value;
}

void DDAManager::AddRating(const LevelInfo& info) {
  // The row is read before the move, because the new rating may fall in a band with another step.
  // A rating of 130 in a table ending at 100 is clamped to 100, and a RatingAdd of 5 makes it 105,
  // which stands until the next lookup clamps it.
  const int add = GetInfo(info).RatingAdd;  // may clamp the rating first
  MoveRating(add);
  LogRating();
  Save();
}

void DDAManager::SubtractRating(const LevelInfo& info) {
  const int subtract = GetInfo(info).RatingSubtract;  // may clamp the rating first
  // Widened before the sign change, since the negative of the lowest int does not fit an int.
  MoveRating(-static_cast<long long>(subtract));
  LogRating();
  Save();
}

void DDAManager::ResetRating() {
  SetRating(0);
  LogRating();
  Save();
}

// Steps without consulting the tables, so the result may lie outside the bands until the next
// lookup.
void DDAManager::NextRatingValue() {
  MoveRating(1);
  Save();
}

void DDAManager::PreviousRatingValue() {
  MoveRating(-1);
  Save();
}

// Writes whatever the rating is now, including a clamp made since the last save. If the service is
// missing, the change still holds in memory.
void DDAManager::Save() {
  if (_dataManager == nullptr) {
    Log::Error(Channel::DynamicDifficultyAdjustment, "No profile service: the rating is not saved");
    return;
  }
  _dataManager->SaveInt(DataType::DynamicDifficultyAdjustment, Rating());
}

void DDAManager::MoveRating(long long delta) {
  // The sum is formed in long long, so one step up from the highest int stays there and does not
  // overflow.
  const long long moved = static_cast<long long>(Rating()) + delta;
  SetRating(static_cast<int>(
      std::clamp<long long>(moved, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

void DDAManager::LogRating() const {
  Log::Info(Channel::DynamicDifficultyAdjustment, "Current rating: " + std::to_string(Rating()));
}

}  // namespace game
