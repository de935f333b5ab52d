#pragma once
// The dynamic difficulty of the mandatory levels. One integer, the rating
// (DDARating::Value, saved in the profile slot DynamicDifficultyAdjustment),
// goes up when the player wins a mandatory level and down when the player
// restarts it or leaves it lost; a map chest resets it. The configuration
// cuts the rating scale into six bands per restaurant and level group (sheet
// "MainDDA") and gives, per band and main goal, four additions to a level
// (sheet "DDA"): extra coins per served order, extra seconds between
// customers, extra patience per order and extra time for a timer objective.
// Optional levels get none.
//
//   DDAValuesModel dda = _ddaManager->GetDDAValuesModel(level);   // once, at level start
//   if (_ddaManager->GetCurrentRatingGroup(level) == Difficulty::Blocked) _ddaManager->ResetRating();
//   else _ddaManager->AddRating(level);
//
// The band lookup clamps the rating into the table's range in memory; the
// clamped value is saved with the next change. A restaurant, level group or
// band without a row gives a row of zeros. Logs on DynamicDifficultyAdjustment.
// Injected: DataManager, UserManager. Main thread only.
#include <map>
#include <vector>

#include "Main/Config/DDAInfo.h"
#include "Main/Config/DDARatingInfo.h"
#include "Main/Config/LevelInfo.h"
#include "Main/Config/RestaurantType.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Manager.h"
#include "Main/Managers/DDA/DDAValuesModel.h"
#include "Main/Managers/DDA/Difficulty.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/UserManager/UserManager.h"

namespace game {

class DDAManager : public Manager {
 public:
  // The divisor of the percentages.
  static constexpr int kMaxPercent = 100;

  DDAManager() = default;

  // Builds both tables (one list per restaurant, in configuration order) and
  // loads the rating; an empty or unreadable slot reads as 0.
  void Initialize(const GameConfig* gameConfig) override;
  void Dispose() override {}

  int Rating() const;
  void SetRating(int rating);

  // The four additions of the level: zeros (nothing logged) unless the level
  // is mandatory; each addition is looked up and logged on its own.
  DDAValuesModel GetDDAValuesModel(const LevelInfo& levelInfo);
  // The band of the rating for the level's restaurant and level group; clamps
  // the rating into [MinBlockedRating, MaxVeryHardRating] first. A rating in
  // no band's range (a gap) is Normal.
  Difficulty GetCurrentRatingGroup(const LevelInfo& info);
  // The band table row of the level's restaurant and level group, or zeros.
  DDARatingInfo GetRatingInfo(const LevelInfo& info) const;
  // The additions row of the level's restaurant, main goal and level group in
  // the current band, or zeros.
  DDAInfo GetInfo(const LevelInfo& info);

  int GetExtraCoinsValue(const LevelInfo& info);
  // TimeBetweenCustomersPercent x DelayTime / 100, in single precision.
  float GetBetweenCustomersValue(const LevelInfo& info);
  // CustomerWaitingTimePercent x WaitingFailTime / 100, in single precision.
  float GetWaitingFailValue(const LevelInfo& info);
  float GetAdditionalObjectiveTime(const LevelInfo& info);

  // Rating += RatingAdd (or -= RatingSubtract) of the level's row in the
  // current band, then logged and saved; no row changes it by 0.
  void AddRating(const LevelInfo& info);
  void SubtractRating(const LevelInfo& info);
  // Rating = 0, logged and saved.
  void ResetRating();
  // One up or down and saved (the developer console's commands).
  void NextRatingValue();
  void PreviousRatingValue();
  void Save();

 protected:
  PD_INJECT(Manager, &DDAManager::_dataManager, &DDAManager::_userManager)

  DataManager* _dataManager = nullptr;
  UserManager* _userManager = nullptr;

 private:
  // Moves the rating by delta, held at the ends of the int range.
  void MoveRating(long long delta);
  void LogRating() const;

  std::map<RestaurantType, std::vector<DDAInfo>> _ddaInfosMap;
  std::map<RestaurantType, std::vector<DDARatingInfo>> _ddaRatingInfosMap;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DDAManager, "Game.Managers.DDAManager")
