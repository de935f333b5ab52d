#pragma once
// The player's inventory: one saved list of entities (currencies, boosters,
// tokens, customer characters) in the profile slot Storage, with a journal
// of pending grants in the slot Transactions. Every change raises
// ENTITY_CHANGED_WITH_DELTA then ENTITY_CHANGED; the shared currency model
// follows the gems, coins and fame bucks. It also answers the map's
// questions about key chests, from the level configuration.
//
//   _storage->Initialize(config);           // loads, first-start grant, chest tables
//   _storage->ProcessTransactions();        // grants what a stopped game left in the journal
//   if (!_storage->SpendGems(12)) OpenBank();
//   _storage->BeginTransaction(rewards);    // shown, not collected yet: survives a kill
//   _storage->RevertTransaction(rewards);   // collected: the same objects leave the journal
//
// The journal holds the very entity objects it was given and removes them by
// identity, so two equal entries are still two entries. It reaches the
// profile file at once when entries are added or granted, and at the end of
// the frame when they are taken back (after the grant that follows in the
// same call), so the file always holds either the entries or the grant.
//
// Installed as ExtendedStorageManager, under that key, this one and
// IRewardShower.
// Injected: DataManager, LivesManager, GameStateManager, UserManager and the
// map progress (ICurrentCoinsProvider: the coin kind of the current map).
// Main thread only.
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Main/Config/GameConfig.h"
#include "Main/Core/Entity.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Manager.h"
#include "Main/Core/OneListener.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/SocialRewards/IRewardShower.h"
#include "Main/Managers/SpriteManager/ICurrentCoinsProvider.h"
#include "Main/Managers/StorageManager/CurrencyModel.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "Main/Managers/StorageManager/IUnlockedLevelProvider.h"
#include "Main/Managers/StorageManager/StorageData.h"

namespace game {

class ActionBase;
class ActionManager;
class ICoinsConverter;
class LivesManager;
class UserManager;

class StorageManager : public Manager, public IUnlockedLevelProvider, public IRewardShower {
 public:
  using EntityList = std::vector<std::shared_ptr<Entity>>;

  StorageManager();

  // (kind, new count − previous count), just before ENTITY_CHANGED.
  OneListener<EntityType, int> ENTITY_CHANGED_WITH_DELTA;
  OneListener<EntityType> ENTITY_CHANGED;
  // A reward window or reward flight was just started (the lobby's popup
  // steps wait for it).
  OneListener<std::shared_ptr<ActionBase>> ADD_IN_SESSION;

  // Loads both slots (an unreadable one is logged with the copy the profile
  // service kept of it), builds the chest tables, grants the StartCurrency
  // rows silently on a first start, refreshes the currency model. May run
  // again; a second Dispose is harmless too.
  void Initialize(const GameConfig* gameConfig) override;
  void Dispose() override;

  // Counts and tests.
  int GetEntityCount(EntityType id) const;
  // An entry of that kind is stored, at 0 too (the kind was ever changed).
  bool HasEntity(EntityType id) const;
  int GetCoins(EntityType coinsType) const { return GetEntityCount(coinsType); }
  int GetBoosterCount(BoosterType type) const { return GetEntityCount(static_cast<EntityType>(type)); }
  int Gems() const { return GetEntityCount(EntityType::Gems); }
  int Apples() const { return GetEntityCount(EntityType::Apple); }
  int Icecreams() const { return GetEntityCount(EntityType::IceCream); }
  int FameBucks() const { return GetEntityCount(EntityType::FameBucks); }
  game::CurrencyModel& CurrencyModel() { return *_currencyModel; }
  // The same model, for the views that bind it.
  const std::shared_ptr<game::CurrencyModel>& SharedCurrencyModel() const { return _currencyModel; }
  bool IsEnough(EntityType id, int count) const { return GetEntityCount(id) - count >= 0; }
  int GetUnlockedLevel(EntityType id) const override;
  // The first level of the index's group of three.
  static int ConvertToMainIndex(int index) { return index / 3 * 3; }

  // Adding (a negative count raises NotSupportedError "Use SpendEntity instead").
  void AddCoins(EntityType coinType, int count);
  void AddGems(int count);
  void AddFameBucks(int count);
  // Each entry in order, at once: no window, no animation, no journal.
  void ImmediateAddEntities(const EntityList& entities);

  // Spending: false, and nothing deducted, when the balance is short; saves
  // and refreshes the model either way (a negative count raises
  // NotSupportedError "Use AddEntityInternal instead").
  bool SpendEntity(EntityType id, int count);
  bool SpendCoins(EntityType coinsType, int count) { return SpendEntity(coinsType, count); }
  bool SpendGems(int count) { return SpendEntity(EntityType::Gems, count); }
  bool SpendFameBucks(int count) { return SpendEntity(EntityType::FameBucks, count); }

  // Grants shown to the player, each run at once and announced with
  // ADD_IN_SESSION: a reward window (coins converted to the current map's,
  // journalled until it closes, then flown by flyAction or by a reward
  // flight over the shown list), a gift window, and a flight without window
  // (granted at once). ShowEntitiesAction builds the reward window without
  // running or announcing it, for a sequence to queue.
  void ShowEntities(const EntityList& entities, std::shared_ptr<ActionBase> flyAction,
                    bool isSimultaneously) override;
  void ShowEntitiesAsGift(const EntityList& entities);
  std::shared_ptr<ActionBase> ShowEntitiesAction(const EntityList& entities);
  std::shared_ptr<ActionBase> FlyEntities(const EntityList& entities);

  // The journal of pending grants.
  void BeginTransaction(const EntityList& entities);
  void RevertTransaction(const EntityList& entities);
  // Grants every valid journal entry and empties the journal; an entry with a
  // negative count or a kind that does not exist is logged and skipped.
  void ProcessTransactions();
  const EntityList& TransactionItems() const { return _transactionItems; }

  // Key chests (a chest number that no level carries: capacity 0, full).
  int GetChestCapacity(int chestNumber) const;
  int GetKeysCountForChest(int chestNumber) const;
  bool IsChestFull(int chestNumber) const;
  // The chest's own set; an empty one for a chest number that no level carries.
  const std::set<int>& GetLevelIndexesForChest(int chestNumber) const;
  bool IsLevelsInOneChestGroup(int index1, int index2) const;
  // Completes every key row of every chest (not saved); for the play bots.
  void UnlockAllChests();

  // FameBucks, the coins of the model's CoinsType and Gems into the model.
  void UpdateCurrencyModel();
  void Save();
  void SaveTransactions();
  // One line per entry on the Storage channel, when that channel is on.
  void PrintAllEntity() const;
  const StorageData& Data() const { return _storageData; }

 protected:
  // Out of line: the lives service's header includes this one.
  void CollectInjectFields(Inject& inject) const override;

  void AddEntityInternal(const Entity& entity);

  DataManager* _dataManager = nullptr;
  LivesManager* _livesManager = nullptr;
  GameStateManager* _gameStateManager = nullptr;
  UserManager* _userManager = nullptr;
  ICurrentCoinsProvider* _mapManager = nullptr;
  ICoinsConverter* _coinsConverter = nullptr;
  ActionManager* _actionManager = nullptr;

 private:
  // Runs the action and announces it with ADD_IN_SESSION.
  void RunShown(const std::shared_ptr<ActionBase>& action);
  void SetModel(EntityType kind, int count);
  void SetCurrencyModelValue(EntityType kind, int count);
  void LoadStorage();
  void LoadTransactions();
  void BuildChestMaps();
  void OnChangeState(GameState* state);
  // One entry per kind, at the place of its first entry, with their sum; true
  // when anything was merged.
  static bool MergeRepeatedKinds(EntityList& entities);

  StorageData _storageData;
  EntityList _transactionItems;
  std::shared_ptr<game::CurrencyModel> _currencyModel;
  std::unordered_map<int, std::set<int>> _chestNumberToLevelsMap;
  std::vector<int> _chestOrder;  // chest numbers in the order first met
  std::unordered_map<int, int> _indexToChestNumberMap;
  const GameConfig* _gameConfig = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::StorageManager, "Game.Managers.StorageManager")
