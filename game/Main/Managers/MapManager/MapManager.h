#pragma once
// Everything of the level progress that depends on maps, chests and keys:
// which region map is open, which chest comes next and how full it is,
// whether the progress moves on after a win or a chest click, when the
// player goes on to the next map and which coins go along, and which coin
// currency belongs to the map the player is on.
//
//   _mapManager->Initialize(config);                  // after the progress and the store
//   if (_mapManager->TryToMoveOnNextLevel(wonEntities, false)) ...   // back in the lobby
//   if (_mapManager->TryToOpenChest(chestRow)) RunChestActions();    // a click on a full chest
//   auto granted = _mapManager->ConvertCoinsToCurrentMoney(rewards);
//
// A main level is three rows of one Number (sub-levels 1 to 3); only the
// first is needed to move on. A key is a level reward of kind Key whose count
// names the chest it fills; it counts as collected once its row is won. A
// chest stands at the point of a row with a ChestNumber and blocks the way
// until it is full and clicked. The chest that leads onto the next map
// stands on that map's first main level.
//
// It owns no view: the lobby map keeps its views and models here, held
// weakly, so the map's side modules, actions and popups can reach them; the
// map empties the registry when it goes.
//
// Installed under MapManager, ICurrentCoinsProvider and ICoinsConverter.
// Injected: UserManager, StorageManager. Main thread only.
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "Main/Config/GameConfig.h"
#include "Main/Config/LevelInfo.h"
#include "Main/Config/RestaurantType.h"
#include "Main/Core/Entity.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Manager.h"
#include "Main/Core/OneListener.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Main/Managers/MapManager/MapType.h"
#include "Main/Managers/SpriteManager/ICoinsConverter.h"
#include "Main/Managers/SpriteManager/ICurrentCoinsProvider.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "engine/Scene/Object.h"

namespace game {

class MapView;
class MapModel;
class MapPointView;
class MapPointModel;

class MapManager : public Manager, public ICurrentCoinsProvider, public ICoinsConverter {
 public:
  using EntityList = std::vector<std::shared_ptr<Entity>>;

  // The last region map.
  static constexpr MapType kLastMap = MapType::Town;

  // The lobby map rebuilds its points (after a chest opened).
  OneListener<> GENERATE_MAP;
  // (row index): the lobby map moves to that point and opens its level start.
  OneListener<int> FIND_KEY_TO_UNLOCK_CHEST;
  // (index, isOpenLevelStart, isImmediately, isIndex): the lobby map scrolls
  // to the point; index is a row index when isIndex, else a level Number.
  OneListener<int, bool, bool, bool> SHOW_CHEST_ON_MAP;
  OneListener<BoosterType> SET_CHEF;
  // (restaurant value, the chest's ChestGroup, whether it is the last chest
  // that restaurant's keys fill): a chest on the map was opened.
  OneListener<int, int, bool> OPEN_CHEST;
  OneListener<bool> MAP_SCROLLING;

  // The lobby map's scroll position when it was last closed; 0 after start.
  float LastCameraPosition = 0;
  // The views of the lobby map, written by the map while it is shown.
  engine::WeakRef<game::MapView> MapView;
  std::weak_ptr<game::MapModel> MapModel;
  std::vector<engine::WeakRef<MapPointView>> MapPointViews;  // in creation order
  // Point models by the InstanceId of their body sprite's renderer.
  std::unordered_map<int64_t, std::weak_ptr<MapPointModel>> MapPointModels;
  // Forgets the views above (the map went).
  void ClearMapViews();

  // Builds the indexes of the level list, then opens LastOpenedMap. The
  // progress and the store must be initialised first.
  void Initialize(const GameConfig* gameConfig) override;
  // Drops the configuration and its indexes.
  void Dispose() override;

  // Maps.
  MapType CurrentMap() const { return _currentMap; }
  // Sets the map and shows its coins in the store's currency model.
  void SetCurrentMap(MapType map);
  // The map of the chest ahead once that chest is full, else the map of the
  // current main level; the last row's map when no chest lies ahead.
  MapType LastOpenedMap() const;
  // LastOpenedMap + 1; GlobalMap after the last map.
  MapType NextMap() const;
  // LastOpenedMap − 1, at least USA.
  MapType PreviousMap() const;
  bool IsUnlockedMap(MapType map) const { return LastOpenedMap() >= map; }
  // The restaurants of a region map in table order; none for the world map.
  static std::span<const RestaurantType> GetCurrentRestaurants(MapType map);
  // GlobalMap when no map holds the restaurant.
  static MapType GetMapByRestaurant(RestaurantType type);
  // The map's first restaurant; None for the world map.
  static RestaurantType GetRestaurantTypeByMap(MapType map);
  // The rows of LastOpenedMap's restaurants, in list order.
  std::vector<const LevelInfo*> CurrentMapLevels() const;
  // Every row of LastOpenedMap is won.
  bool IsAllLevelsCompleteOnMap() const;
  // The first chest row past the level index; a zero row (Type None) when
  // there is none.
  const LevelInfo& CurrentChestLevelInfo() const;

  // Coins.
  // The coins of the current map; std::out_of_range for the world map.
  EntityType GetCurrentCoinsType() const override;
  EntityList ConvertCoinsToCurrentMoney(const EntityList& entities) const override;

  // Chests and keys.
  // The keys the chest needs.
  int GetCountKeys(int chestNumber) const;
  // The row's chest is full (true for a row without chest).
  bool IsChestCanCollected(const LevelInfo& level) const;
  // Past the list: false, no chest. Else isExistChest tells whether the row
  // has a chest, and the result whether that chest is full (true without one).
  bool IsChestOpened(int index, bool& isExistChest) const;
  // The chests that restaurant's keys fill, in order of first appearance.
  const std::vector<int>& GetChestNumbersByRestaurant(int restaurant) const;
  int GetCountChestInGroup(RestaurantType type) const;
  // The first row showing that chest; a zero row when none does.
  const LevelInfo& GetChestByKey(int key) const;
  // The chest that leads off the map (on the next map's first restaurant); a
  // zero row for the world map and the last map.
  const LevelInfo& LastChestOnMap(MapType map) const;
  // The keys collected and to collect on LastOpenedMap (for the world map),
  // the chest onto the next map included.
  void CalculateKeysForCurrentMap(int& current, int& total) const;

  // Progress.
  // How many sub-levels of that main level are won before the first that is
  // not (0 to 2); 3 when all are: the sub-level its level start opens.
  int GetUncompleteSubLevelIndex(int levelInfoNumber) const;
  // A key still waits on a row of that main level (the point's reward mark).
  bool IsRewarded(int number, int index, bool complete) const;
  // After a win (false) or a click on a full chest (true, no entities): on by
  // one main level when no chest stands at the next one, or when that chest
  // is full and clicked; true when the level index moved. A full chest onto
  // the next map sends the player there instead (TryMoveToNextMap).
  bool TryToMoveOnNextLevel(const EntityList& entities, bool isClickOnChest);
  // Opens the next map, once per map: its coins start at the previous map's
  // balance plus the coins among the entities.
  void TryMoveToNextMap(const EntityList& entities);
  // The row index of the main level the map highlights to play, −1 when none:
  // the current main level, or while the chest ahead waits for keys, the
  // earliest main level with a missing key; −1 once that chest is ready.
  int FindCurrentPurpleMapIndex(bool& isFinishGroup) const;
  // Developer progress: wins every main level with a key below the index and
  // forgets the rows past it.
  void UnlockMainProgressToLevel(int indexToOpen);
  static bool IsLevelsContainsKeys(const LevelInfo& level1, const LevelInfo& level2, const LevelInfo& level3);
  // Logs the keys of a row that a developer unlock collected.
  void CompleteLevelKeys(const LevelInfo& level) const;

  // A click on the full chest of that row: moves the progress past it and
  // raises OPEN_CHEST; true when the chest opens, so its rewards and
  // animations may follow. When the progress cannot move (the current main
  // level is not won yet) nothing changes and an info line tells why.
  bool TryToOpenChest(const LevelInfo& chest);

  // Raisers of the events above.
  void FireGenerateMap() { GENERATE_MAP.Invoke(); }
  void FireFindKeyToUnlockChest(int index) { FIND_KEY_TO_UNLOCK_CHEST.Invoke(index); }
  void FireShowChestOnMap(int index, bool isOpenLevelStart, bool isImmediately, bool isIndex) {
    SHOW_CHEST_ON_MAP.Invoke(index, isOpenLevelStart, isImmediately, isIndex);
  }
  void FireSetChef(BoosterType booster) { SET_CHEF.Invoke(booster); }
  void FireOpenChest(int restaurantIndex, int groupIndex, bool isLastInGroup) {
    OPEN_CHEST.Invoke(restaurantIndex, groupIndex, isLastInGroup);
  }
  void FireMapScrolling(bool isScrolling) { MAP_SCROLLING.Invoke(isScrolling); }

 protected:
  PD_INJECT(Manager, &MapManager::_userManager, &MapManager::_storageManager)

  UserManager* _userManager = nullptr;
  StorageManager* _storageManager = nullptr;

 private:
  const std::vector<LevelInfo>& Levels() const;
  const LevelInfo* Row(int index) const;
  bool IsCompleted(int index) const;
  bool IsChestFull(int chestNumber) const;
  int KeysCollected(int chestNumber) const;
  int LevelIndex() const;
  RestaurantType CurrentRestaurant() const;
  static bool HasKey(const LevelInfo& level);
  static bool HasKeyFirst(const LevelInfo& level);
  void BuildIndexes();

  const GameConfig* _gameConfig = nullptr;
  MapType _currentMap = MapType::USA;
  std::vector<int> _chestRows;                                    // rows with a chest, in list order
  std::unordered_map<int, std::vector<int>> _rowsByNumber;        // Number → rows
  std::unordered_map<int, std::vector<int>> _chestsByRestaurant;  // restaurant → chests its keys fill
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::MapManager, "Game.Managers.MapManager")
