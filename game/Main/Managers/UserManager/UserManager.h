#pragma once
// The player's progress on the level list: the current main level (the
// index of its first row, a multiple of 3) and the set of completed rows
// (sub-levels won at least once). Kept in the profile slots Level (the index
// as decimal text) and CompletedSublevels (a JSON array of row indexes,
// [0,1,2,3]); every save writes both.
//
//   _userManager->Initialize(config);                  // may run again: reloads both slots
//   if (_userManager->IsSubLevelCompleted(row.Index)) ...
//   _userManager->AddCompletedSubLevel(row.Index);     // a level win; saves when new
//
// Installed under ICurrentLevelProvider too. Injected: DataManager. Main
// thread only.
#include <set>

#include "Main/Config/GameConfig.h"
#include "Main/Config/LevelInfo.h"
#include "Main/Config/RestaurantType.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Manager.h"
#include "Main/Managers/AnalyticManager/ICurrentLevelProvider.h"
#include "Main/Managers/DataManager/DataManager.h"

namespace game {

class UserManager : public Manager, public ICurrentLevelProvider {
 public:
  UserManager() = default;

  // Loads both slots and the row of the level index. An index that names no
  // configured row is logged and taken as the nearest main level. Leaves the
  // service unmarked (IsInitialized), so the initialisation state runs it
  // again after the authorization state did.
  void Initialize(const GameConfig* gameConfig) override;
  void Dispose() override {}

  // The level number shown to the player: Number of LevelInfo.
  int Level() const { return _levelInfo.Number; }
  // The first row of the current main level.
  const game::LevelInfo& LevelInfo() const override { return _levelInfo; }
  std::set<int>& CompletedSubLevels() { return _completedSubLevels; }
  const std::set<int>& CompletedSubLevels() const { return _completedSubLevels; }

  int GetLevelIndex() const { return _levelIndex; }
  // Sets the index, reloads LevelInfo and saves.
  void SetLevelIndex(int index);
  // On by one main level, unless this is the last one.
  void NextLevel();
  // The current main level is the last configured one.
  bool IsLastLevel() const;

  // Adds the row and saves, only when it was not there yet.
  void AddCompletedSubLevel(int index);
  bool IsSubLevelCompleted(int index) const { return _completedSubLevels.count(index) != 0; }
  // A second or third sub-level (index modulo 3 is not 0).
  static bool IsSubLevel(int index) { return index % 3 != 0; }
  // Without a key on its main level: the first sub-level; otherwise whether a
  // key lies on this row or a later one of its main level.
  bool IsMandatoryLevel(int index) const;
  // How many of the given rows are completed.
  int CalculateCountCompletedSubLevels(const std::set<int>& indexes) const;
  // The level index / 3 when nothing is completed; otherwise the larger of
  // (the highest completed row + 3) and the level index, / 3.
  int LastMaxCompletedLevelNumber() const;

  // The first configured row of the restaurant.
  game::LevelInfo GetMinLevelInfoByRestaurant(RestaurantType type) const;
  // LevelInfo when the current main level is in that restaurant; otherwise
  // the restaurant's last configured row.
  game::LevelInfo GetMaxLevelInfoByRestaurant(RestaurantType type) const;

  // Forgets completed rows from 3 past the given main level on (unless the
  // game runs accelerated); true when any went. Not saved here.
  bool RemoveNewestSublevels(int levelIndex);

  // Writes slot CompletedSublevels, then slot Level.
  void Save();

 protected:
  PD_INJECT(Manager, &UserManager::_dataManager)

  DataManager* _dataManager = nullptr;

 private:
  void LoadLevelInfo();
  bool HasKeyFirst(int index) const;

  const GameConfig* _gameConfig = nullptr;
  int _levelIndex = 0;
  game::LevelInfo _levelInfo;
  std::set<int> _completedSubLevels;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::UserManager, "Game.Managers.UserManager")
