/*
 * Works out where the player stands on the maps and moves them on, from the level table, the
 * progress in _userManager and the keys and coins in _storageManager. Initialize must run first:
 * it builds row indexes that the chest and level lookups read, then opens the map found by
 * LastOpenedMap. That map is derived from progress on each call, while _currentMap is the one last
 * set and decides the coins. A won level advances through TryToMoveOnNextLevel; a click on a chest
 * reaches it through TryToOpenChest, which then announces the opening.
 */
#include "Main/Managers/MapManager/MapManager.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/StorageManager/EntityExtension.h"
#include "engine/Core/EnumNames.h"
#include "engine/Runtime/Time.h"

namespace game {

namespace {

// The order counts: the first entry is the map's entrance for GetRestaurantTypeByMap, and
// LastChestOnMap starts from the last one.
constexpr RestaurantType kUsaRestaurants[] = {RestaurantType::FastFood, RestaurantType::HotdogsMeatballs,
                                              RestaurantType::Seafood, RestaurantType::Juices};
constexpr RestaurantType kTownRestaurants[] = {RestaurantType::RibsWaffles, RestaurantType::Mexican,
                                               RestaurantType::FishChicken};
constexpr MapType kRegionMaps[] = {MapType::USA, MapType::Town};

// An empty result also serves as the test for a map that cannot be opened as a region, such as the
// world map.
std::optional<EntityType> CoinsOf(MapType map) {
  switch (map) {
    case MapType::USA:
      return EntityType::CoinsUSA;
    case MapType::Town:
      return EntityType::CoinsFrance;
    default:
      return std::nullopt;
  }
}

// Stands for "no such row" where a reference must be returned; being static, it outlives the call.
const LevelInfo& NoLevel() {
  static const LevelInfo kNone;
  return kNone;
}

}  // namespace

void MapManager::Initialize(const GameConfig* gameConfig) {
  Manager::Initialize(gameConfig);
  _gameConfig = gameConfig;
  // Must come before LastOpenedMap, which finds the next chest through _chestRows.
  BuildIndexes();
  MapType opened = LastOpenedMap();
  if (!CoinsOf(opened)) {
    // Only a level list whose restaurants lie on no region map gets here.
    Log::Error(Channel::Map, "No region map holds the player's restaurant; the map " +
                                 engine::EnumName(_currentMap) + " is opened");
    // SetCurrentMap throws for a map without coins, so the map already set is used instead.
    opened = _currentMap;
  }
  SetCurrentMap(opened);
}

void MapManager::Dispose() {
  _gameConfig = nullptr;
  _chestRows.clear();
  _rowsByNumber.clear();
  _chestsByRestaurant.clear();
}

void MapManager::ClearMapViews() {
  MapView.Reset();
  MapModel.reset();
  MapPointViews.clear();
  MapPointModels.clear();
}

// Stores row numbers, not pointers, so a lookup goes through Levels() each time. Rows are added in
// table order, and the lookups that return the first match depend on that.
void MapManager::BuildIndexes() {
  _chestRows.clear();
  _rowsByNumber.clear();
  _chestsByRestaurant.clear();
  const auto& levels = Levels();
  for (size_t i = 0; i < levels.size(); ++i) {
    const LevelInfo& level = levels[i];
    const int row = static_cast<int>(i);
    if (level.ChestNumber != 0) _chestRows.push_back(row);
    _rowsByNumber[level.Number].push_back(row);
    if (HasKeyFirst(level)) {
      auto& chests = _chestsByRestaurant[static_cast<int>(level.Type)];
      // For a Key reward, Count is the number of the chest it belongs to, not an amount. Levels
      // with first rewards Key 5, Key 5 and Key 6 give the restaurant the chests 5 and 6.
      const int chest = level.Rewards.front()->Count;
      if (std::find(chests.begin(), chests.end(), chest) == chests.end()) chests.push_back(chest);
    }
  }
}

const std::vector<LevelInfo>& MapManager::Levels() const {
  static const std::vector<LevelInfo> kNoLevels;
  return _gameConfig != nullptr ? _gameConfig->Levels() : kNoLevels;
}

// Null outside the table, so callers may step three rows ahead or back without checking the ends
// themselves.
const LevelInfo* MapManager::Row(int index) const {
  const auto& levels = Levels();
  if (index < 0 || index >= static_cast<int>(levels.size())) return nullptr;
  return &levels[static_cast<size_t>(index)];
}

bool MapManager::IsCompleted(int index) const {
  return _userManager->IsSubLevelCompleted(index);
}

bool MapManager::IsChestFull(int chestNumber) const {
  return _storageManager->IsChestFull(chestNumber);
}

int MapManager::KeysCollected(int chestNumber) const {
  return _storageManager->GetKeysCountForChest(chestNumber);
}

int MapManager::LevelIndex() const {
  return _userManager->GetLevelIndex();
}

RestaurantType MapManager::CurrentRestaurant() const {
  return _userManager->LevelInfo().Type;
}

bool MapManager::HasKey(const LevelInfo& level) {
  return std::any_of(level.Rewards.begin(), level.Rewards.end(),
                     [](const auto& entity) { return entity && entity->Id == EntityType::Key; });
}

// Stricter than HasKey: a key behind another reward does not count here. An empty list or a null
// first entry gives false.
bool MapManager::HasKeyFirst(const LevelInfo& level) {
  return !level.Rewards.empty() && level.Rewards.front() && level.Rewards.front()->Id == EntityType::Key;
}

// Maps.

void MapManager::SetCurrentMap(MapType map) {
  const EntityType coins = CoinsOf(map).value_or(EntityType::None);
  if (coins == EntityType::None) {
    // Thrown before anything is changed, so the old map and its coins stay in force.
    throw std::out_of_range("The map " + engine::EnumName(map) + " has no coins");
  }
  _currentMap = map;
  auto& model = _storageManager->CurrencyModel();
  model.CoinsType = coins;
  // The model shows a copy of the stored balance, hence the fresh read whenever the map changes.
  model.Coins = _storageManager->GetEntityCount(coins);
  model.SetChanged();
}

// The next chest may already lie in the following restaurant. Its restaurant counts once the chest
// is full; until then the player's own does. Example: in Juices with the next chest in
// RibsWaffles, a full chest gives Town, an unfilled one USA.
MapType MapManager::LastOpenedMap() const {
  const LevelInfo& chest = CurrentChestLevelInfo();
  RestaurantType restaurant = chest.Type;
  if (restaurant != CurrentRestaurant() && !IsChestCanCollected(chest)) restaurant = CurrentRestaurant();
  // With no restaurant found, the last row of the table decides; an empty table ends at GlobalMap.
  if (restaurant == RestaurantType::None && !Levels().empty()) restaurant = Levels().back().Type;
  return GetMapByRestaurant(restaurant);
}

MapType MapManager::NextMap() const {
  const MapType opened = LastOpenedMap();
  // The comparison and the step by one need the region maps to have consecutive enum values, with
  // kLastMap the highest.
  if (opened >= kLastMap) return MapType::GlobalMap;
  return static_cast<MapType>(static_cast<int>(opened) + 1);
}

MapType MapManager::PreviousMap() const {
  const int previous = static_cast<int>(LastOpenedMap()) - 1;
  // Clamped, so the map before USA is USA itself.
  return static_cast<MapType>(std::max(previous, static_cast<int>(MapType::USA)));
}

std::span<const RestaurantType> MapManager::GetCurrentRestaurants(MapType map) {
  switch (map) {
    case MapType::USA:
      return kUsaRestaurants;
    case MapType::Town:
      return kTownRestaurants;
    default:
      return {};
  }
}

// GlobalMap is the answer for a restaurant on no region map, None included.
MapType MapManager::GetMapByRestaurant(RestaurantType type) {
  for (MapType map : kRegionMaps) {
    const auto restaurants = GetCurrentRestaurants(map);
    if (std::find(restaurants.begin(), restaurants.end(), type) != restaurants.end()) return map;
  }
  return MapType::GlobalMap;
}

RestaurantType MapManager::GetRestaurantTypeByMap(MapType map) {
  const auto restaurants = GetCurrentRestaurants(map);
  return restaurants.empty() ? RestaurantType::None : restaurants.front();
}

// The pointers lead into the level table and are valid just as long as it is.
std::vector<const LevelInfo*> MapManager::CurrentMapLevels() const {
  const MapType opened = LastOpenedMap();
  std::vector<const LevelInfo*> rows;
  for (const auto& level : Levels()) {
    if (GetMapByRestaurant(level.Type) == opened) rows.push_back(&level);
  }
  return rows;
}

bool MapManager::IsAllLevelsCompleteOnMap() const {
  const auto rows = CurrentMapLevels();
  // With no rows on the map, all_of gives true.
  return std::all_of(rows.begin(), rows.end(), [&](const LevelInfo* row) { return IsCompleted(row->Index); });
}

const LevelInfo& MapManager::CurrentChestLevelInfo() const {
  const int index = LevelIndex();
  for (int row : _chestRows) {
    const LevelInfo& level = Levels()[static_cast<size_t>(row)];
    // Strictly greater: a chest on the player's own level is already behind them. The first match
    // is the nearest chest as long as the table runs in ascending Index.
    if (level.Index > index) return level;
  }
  return NoLevel();
}

// Coins.

EntityType MapManager::GetCurrentCoinsType() const {
  const auto coins = CoinsOf(_currentMap);
  if (!coins) throw std::out_of_range("The map " + engine::EnumName(_currentMap) + " has no coins");
  return *coins;
}

// Coins of any map become coins of the current map with the same count, in new entities, so the
// input is left alone. Other entries are passed on as the same pointers, nulls included.
MapManager::EntityList MapManager::ConvertCoinsToCurrentMoney(const EntityList& entities) const {
  EntityList converted;
  converted.reserve(entities.size());
  for (const auto& entity : entities) {
    if (entity && EntityExtension::IsEntityEqualCoins(entity->Id)) {
      converted.push_back(std::make_shared<Entity>(GetCurrentCoinsType(), entity->Count));
    } else {
      converted.push_back(entity);
    }
  }
  return converted;
}

// Chests and keys.

int MapManager::GetCountKeys(int chestNumber) const {
  return _storageManager->GetChestCapacity(chestNumber);
}

bool MapManager::IsChestCanCollected(const LevelInfo& level) const {
  return IsChestFull(level.ChestNumber);
}

// Three outcomes: a row outside the table gives false with no chest, a row without a chest gives
// true because nothing blocks the way, and a chest row gives whether the chest is full.
bool MapManager::IsChestOpened(int index, bool& isExistChest) const {
  const LevelInfo* row = Row(index);
  if (row == nullptr) {
    isExistChest = false;
    return false;
  }
  isExistChest = row->ChestNumber > 0;
  return isExistChest ? IsChestFull(row->ChestNumber) : true;
}

const std::vector<int>& MapManager::GetChestNumbersByRestaurant(int restaurant) const {
  static const std::vector<int> kNone;
  auto it = _chestsByRestaurant.find(restaurant);
  return it == _chestsByRestaurant.end() ? kNone : it->second;
}

int MapManager::GetCountChestInGroup(RestaurantType type) const {
  return static_cast<int>(GetChestNumbersByRestaurant(static_cast<int>(type)).size());
}

const LevelInfo& MapManager::GetChestByKey(int key) const {
  for (int row : _chestRows) {
    const LevelInfo& level = Levels()[static_cast<size_t>(row)];
    if (level.ChestNumber == key) return level;
  }
  return NoLevel();
}

const LevelInfo& MapManager::LastChestOnMap(MapType map) const {
  const auto restaurants = GetCurrentRestaurants(map);
  if (restaurants.empty()) return NoLevel();
  // The chest filled on a map's last restaurant stands at the start of the next restaurant, so the
  // search uses the enum value after the last one; for USA that is the value after Juices. The
  // enum must keep the restaurants in map order.
  const auto next = static_cast<RestaurantType>(static_cast<int>(restaurants.back()) + 1);
  for (int row : _chestRows) {
    const LevelInfo& level = Levels()[static_cast<size_t>(row)];
    if (level.Type == next) return level;
  }
  return NoLevel();
}

// Total counts the Key rewards on the map, current the keys collected in its chests. Example: four
// Key rewards after the first row, two keys in a chest on the map and one in the chest opening the
// next map give 3 of 4.
void MapManager::CalculateKeysForCurrentMap(int& current, int& total) const {
  current = 0;
  total = 0;
  const auto rows = CurrentMapLevels();
  // Starts at 1: a chest on the first row is fed from the map before and is not part of this
  // count.
  for (size_t k = 1; k < rows.size(); ++k) {
    const LevelInfo& row = *rows[k];
    total += static_cast<int>(std::count_if(row.Rewards.begin(), row.Rewards.end(), [](const auto& entity) {
      return entity && entity->Id == EntityType::Key;
    }));
    if (row.ChestNumber > 0) current += KeysCollected(row.ChestNumber);
  }
  const MapType next = NextMap();
  // After the last region NextMap gives GlobalMap, so there is no further chest to add.
  if (!CoinsOf(next)) return;
  for (const auto& level : Levels()) {
    if (GetMapByRestaurant(level.Type) != next) continue;
    if (level.ChestNumber > 0) current += KeysCollected(level.ChestNumber);
    // Just the first row of the next map matters; its chest takes keys from this map.
    break;
  }
}

// Progress.

int MapManager::GetUncompleteSubLevelIndex(int levelInfoNumber) const {
  auto it = _rowsByNumber.find(levelInfoNumber);
  if (it == _rowsByNumber.end()) return 0;
  int count = 0;
  for (int row : it->second) {
    if (!IsCompleted(Levels()[static_cast<size_t>(row)].Index)) return count;
    ++count;
  }
  return count;
}

// Tells whether the level still has a key to win. The index is that of the level's first row, and
// as many rows are checked as the level number has; rows already completed do not count.
bool MapManager::IsRewarded(int number, int index, bool complete) const {
  if (complete) return false;
  auto it = _rowsByNumber.find(number);
  if (it == _rowsByNumber.end()) return false;
  for (int k = 0; k < static_cast<int>(it->second.size()); ++k) {
    const LevelInfo* row = Row(index + k);
    if (row == nullptr) return false;
    if (!IsCompleted(index + k) && HasKey(*row)) return true;
  }
  return false;
}

bool MapManager::TryToMoveOnNextLevel(const EntityList& entities, bool isClickOnChest) {
  const int index = LevelIndex();
  if (!IsCompleted(index) || _userManager->IsLastLevel()) return false;
  bool isExistChest = false;
  // A level takes three rows, so the next one starts three further on: from index 6 the chest in
  // question is on row 9.
  const bool isOpened = IsChestOpened(index + 3, isExistChest);
  const LevelInfo& chest = CurrentChestLevelInfo();
  if (chest.NumberInRestaurant == 1 && !isClickOnChest && isExistChest && IsChestCanCollected(chest) &&
      chest.Type != CurrentRestaurant()) {
    // The chest onto the next map is full: the player goes there and opens
    // it with a click on that map.
    TryMoveToNextMap(entities);
    // False because the level did not advance, even if the map has just changed.
    return false;
  }
  // Without a chest the way is free. With one, the chest must be full and the call must come from
  // a click on it; a full chest alone leaves the level as it is.
  if ((isOpened && isClickOnChest) || !isExistChest) {
    Log::Info(Channel::Map, "NextLevel " + std::to_string(index));
    _userManager->NextLevel();
    return true;
  }
  return false;
}

// Relies on LastOpenedMap already pointing at the new map, which it does once the chest leading
// there is full.
void MapManager::TryMoveToNextMap(const EntityList& entities) {
  const MapType map = LastOpenedMap();
  const auto coins = CoinsOf(map);
  if (!coins) return;  // the world map is no map to move onto
  // Once per map: the carry-over leaves an entry of the map's coins in the
  // store, which stays (at 0 too) once the player has spent them.
  if (_storageManager->HasEntity(*coins)) {
    Log::Info(Channel::Map, "Already going to NextMap " + engine::EnumName(map));
    return;
  }
  Log::Info(Channel::Map, "NextMap " + engine::EnumName(map));
  int won = 0;
  for (const auto& entity : entities) {
    // Only coins are carried over from the given entities, whichever map's coins they are.
    if (entity && EntityExtension::IsEntityEqualCoins(entity->Id)) won += entity->Count;
  }
  const int previous = _storageManager->GetEntityCount(CoinsOf(PreviousMap()).value_or(EntityType::None));
  // Example: 120 coins on the previous map and 30 just won start the new map with 150. The entry
  // must be stored before SetCurrentMap, which reads the balance from the store.
  _storageManager->ImmediateAddEntities({std::make_shared<Entity>(*coins, previous + won)});
  SetCurrentMap(map);
}

// Finds the main level the player should play now, or -1 when none is open. isFinishGroup is set
// on each path and tells that the table ends or a chest waits after this level.
int MapManager::FindCurrentPurpleMapIndex(bool& isFinishGroup) const {
  const int index = LevelIndex();
  const bool isDone = IsCompleted(index);
  const LevelInfo* next = Row(index + 3);
  if (next == nullptr) {
    isFinishGroup = true;
    return isDone ? -1 : index;
  }
  if (next->ChestNumber >= 1 && isDone) {
    isFinishGroup = true;
    // Before a chest, the levels that feed it come first: the first one not completed is returned
    // as the index of its main level.
    for (int key : _storageManager->GetLevelIndexesForChest(next->ChestNumber)) {
      if (!IsCompleted(key)) return StorageManager::ConvertToMainIndex(key);
    }
    return -1;
  }
  isFinishGroup = false;
  return index;
}

// Marks the sublevels of key-bearing levels before indexToOpen as completed. Levels without any
// key are passed over, and indexToOpen may exceed the table because it is cut to the row count.
void MapManager::UnlockMainProgressToLevel(int indexToOpen) {
  const auto& levels = Levels();
  const int count = static_cast<int>(levels.size());
  const int limit = std::min(indexToOpen, count);
  auto& completed = _userManager->CompletedSubLevels();
  bool isChanged = false;
  for (int i = 0; i < limit; i += 3) {
    const LevelInfo& row = levels[static_cast<size_t>(i)];
    // SubIndex counts from 1 here, so this is the level's first row: Index 7 with SubIndex 2 gives
    // 6, and rows 6 to 8 are handled together.
    const int first = row.Index - row.SubIndex + 1;
    // at() does not check its index, so the whole group of three must lie inside the table.
    if (first < 0 || first + 2 >= count) continue;
    const auto at = [&](int k) -> const LevelInfo& { return levels[static_cast<size_t>(first + k)]; };
    if (!IsLevelsContainsKeys(at(0), at(1), at(2))) continue;
    for (int k = 0; k < 3; ++k) {
      // The insert reports false for a sublevel already completed, which is then neither logged
      // nor counted as a change.
      if (!completed.insert(first + k).second) continue;
      CompleteLevelKeys(at(k));
      Log::Warning(Channel::Map, "Add sublevel " + std::to_string(first + k));
      isChanged = true;
    }
  }
  if (_userManager->RemoveNewestSublevels(limit - 3)) isChanged = true;
  // One save after all changes, and none if nothing changed.
  if (isChanged) _userManager->Save();
}

bool MapManager::IsLevelsContainsKeys(const LevelInfo& level1, const LevelInfo& level2,
                                      const LevelInfo& level3) {
  return HasKey(level1) || HasKey(level2) || HasKey(level3);
}

// Changes no key count: it logs one line for each Key reward, and stays silent while the time
// scale is above 1.
void MapManager::CompleteLevelKeys(const LevelInfo& level) const {
  for (const auto& entity : level.Rewards) {
    if (!entity || entity->Id != EntityType::Key) continue;
    if (engine::Time::TimeScale() <= 1.0f) {
      Log::Warning(Channel::Map, "Add missing key " + std::to_string(entity->Count));
    }
  }
}

// Advances the player past the chest and, if that works, raises OPEN_CHEST. Listeners therefore
// run when the progress has already moved on.
bool MapManager::TryToOpenChest(const LevelInfo& chest) {
  // Read before the move, which changes nothing when it fails.
  const bool isLevelWon = IsCompleted(LevelIndex());
  const int levelNumber = _userManager->Level();
  // No entities are needed: with the click flag set, the branch that carries won coins to the next
  // map is not taken.
  if (!TryToMoveOnNextLevel({}, true)) {
    const std::string name = "The chest " + std::to_string(chest.ChestNumber) + " stays closed";
    Log::Info(Channel::Map, isLevelWon ? name + ": the progress does not reach it yet"
                                       : name + " until level " + std::to_string(levelNumber) + " is won");
    return false;
  }
  // The chest is fed by the keys of the restaurant before it.
  const LevelInfo* before = Row(chest.Index - 3);
  // At the start of the table there is no earlier level, so the chest's own restaurant is used.
  const RestaurantType restaurant = before != nullptr ? before->Type : chest.Type;
  // The last chest is the one whose group number equals the restaurant's chest count: with three
  // chests, group 3 gives true.
  FireOpenChest(static_cast<int>(restaurant), chest.ChestGroup,
                GetCountChestInGroup(restaurant) == chest.ChestGroup);
  return true;
}

}  // namespace game
