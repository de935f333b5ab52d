/*
 * Tracks how far the player has come: a level index that moves in steps of three rows, the
 * configured row it points to, and the set of completed rows. Loading and every change of the
 * index pass through LoadLevelInfo, which forces the index into the configured range and copies
 * its row. Initialize must run first, because it sets the configuration and fills both saved
 * values. The key and sub-level queries work on groups of three neighbouring rows, found by
 * integer division.
 */
#include "Main/Managers/UserManager/UserManager.h"

#include <algorithm>
#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "engine/Runtime/Time.h"

namespace game {

void UserManager::Initialize(const GameConfig* gameConfig) {
  // Not marked initialised: the authorization state initialises it for the
  // cover, the initialisation state once more with the other managers.
  _gameConfig = gameConfig;
  _completedSubLevels = _dataManager->Load<std::set<int>>(DataType::CompletedSublevels);
  _levelIndex = _dataManager->LoadInt(DataType::Level);
  if (_dataManager->UnreadableSlotCopy(DataType::Level) && !_completedSubLevels.empty()) {
    // The completed levels still tell how far the player came: the first
    // level of the group holding the highest one.
    const int highest = *_completedSubLevels.rbegin();
    // Integer division rounds down to the start of the group: a highest row of 7 gives 7 / 3 * 3 =
    // 6. The max keeps a negative row from producing a negative index.
    _levelIndex = std::max(highest, 0) / 3 * 3;
    Log::Error(Channel::Core, "The " + DataManager::SlotName(DataType::Level) +
                                  " could not be read; the level " + std::to_string(_levelIndex) +
                                  " was taken from the highest completed level " + std::to_string(highest));
  }
  LoadLevelInfo();
}

void UserManager::LoadLevelInfo() {
  const int count = _gameConfig != nullptr ? _gameConfig->LevelsCount() : 0;
  // Without levels there is no range to check against, so the index is left as it was loaded and
  // only the row is reset.
  if (count == 0) {
    _levelInfo = game::LevelInfo{};
    return;
  }
  if (_levelIndex < 0 || _levelIndex >= count) {
    // A damaged slot: the nearest main level, kept in the slot until the next save.
    const int nearest = std::clamp(_levelIndex, 0, (count - 1) / 3 * 3);
    Log::Error(Channel::Map, "The saved level index " + std::to_string(_levelIndex) +
                                 " names no level; using " + std::to_string(nearest));
    _levelIndex = nearest;
  }
  _levelInfo = _gameConfig->GetLevel(_levelIndex);
}

void UserManager::SetLevelIndex(int index) {
  _levelIndex = index;
  // Runs before the save because it may correct the index; the slot then receives the corrected
  // value.
  LoadLevelInfo();
  Save();
}

void UserManager::NextLevel() {
  const int count = _gameConfig != nullptr ? _gameConfig->LevelsCount() : 0;
  // With 12 rows, index 6 moves to 9, and 9 stays because it is not below 12 - 3. Without a
  // configuration the count is 0 and an index of 0 or more stays put.
  if (_levelIndex < count - 3) SetLevelIndex(_levelIndex + 3);
}

bool UserManager::IsLastLevel() const {
  const int count = _gameConfig != nullptr ? _gameConfig->LevelsCount() : 0;
  // Also covers a missing configuration, so the subscript below is never negative and the pointer
  // never null.
  if (count < 3) return true;
  return _levelIndex >= _gameConfig->Levels()[static_cast<size_t>(count - 3)].Index;
}

void UserManager::AddCompletedSubLevel(int index) {
  if (_completedSubLevels.insert(index).second) Save();
}

bool UserManager::HasKeyFirst(int index) const {
  const auto& levels = _gameConfig->Levels();
  // IsMandatoryLevel probes a whole group, which may reach past either end of the list; such rows
  // count as having no key.
  if (index < 0 || index >= static_cast<int>(levels.size())) return false;
  const auto& rewards = levels[static_cast<size_t>(index)].Rewards;
  // Only the first reward is looked at; a key further down the list does not count.
  return !rewards.empty() && rewards.front() && rewards.front()->Id == EntityType::Key;
}

bool UserManager::IsMandatoryLevel(int index) const {
  if (_gameConfig == nullptr) return false;
  const int first = index / 3 * 3;
  bool anyKey = false;
  for (int i = first; i < first + 3; ++i) anyKey = anyKey || HasKeyFirst(i);
  if (!anyKey) {
    const auto& levels = _gameConfig->Levels();
    return index >= 0 && index < static_cast<int>(levels.size()) &&
           levels[static_cast<size_t>(index)].SubIndex == 1;
  }
  // With the only key on row 7 of the group 6 to 8, rows 6 and 7 are mandatory and row 8 is not.
  for (int i = index; i < first + 3; ++i) {
    if (HasKeyFirst(i)) return true;
  }
  return false;
}

int UserManager::CalculateCountCompletedSubLevels(const std::set<int>& indexes) const {
  int count = 0;
  for (int index : indexes) count += IsSubLevelCompleted(index) ? 1 : 0;
  return count;
}

int UserManager::LastMaxCompletedLevelNumber() const {
  if (_completedSubLevels.empty()) return _levelIndex / 3;
  // With 7 as the highest completed row and level index 6, this gives max(10, 6) / 3 = 3.
  return std::max(*_completedSubLevels.rbegin() + 3, _levelIndex) / 3;
}

game::LevelInfo UserManager::GetMinLevelInfoByRestaurant(RestaurantType type) const {
  return _gameConfig != nullptr ? _gameConfig->GetFirstLevelForRestaurantType(type) : game::LevelInfo{};
}

game::LevelInfo UserManager::GetMaxLevelInfoByRestaurant(RestaurantType type) const {
  if (_levelInfo.Type == type) return _levelInfo;
  return _gameConfig != nullptr ? _gameConfig->GetLastLevelForRestaurantType(type) : game::LevelInfo{};
}

bool UserManager::RemoveNewestSublevels(int levelIndex) {
  if (engine::Time::TimeScale() > 1.0f) return false;
  // The set is sorted, so everything from this iterator on is too new: for level 6, rows up to 8
  // stay and 9 onward go. The count is taken before the erase, which invalidates the iterator.
  const auto from = _completedSubLevels.lower_bound(levelIndex + 3);
  const auto removed = static_cast<int>(std::distance(from, _completedSubLevels.end()));
  if (removed == 0) return false;
  _completedSubLevels.erase(from, _completedSubLevels.end());
  Log::Warning(Channel::Map, "Remove outrange sublevels " + std::to_string(removed));
  return true;
}

void UserManager::Save() {
  _dataManager->Save(DataType::CompletedSublevels, _completedSubLevels);
  _dataManager->SaveInt(DataType::Level, _levelIndex);
}

}  // namespace game
