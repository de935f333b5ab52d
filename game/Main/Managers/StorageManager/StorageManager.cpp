/*
 * Keeps the player's inventory and a journal of pending grants, saves both through the data
 * manager, and mirrors the currency balances into the currency model. Initialize loads and repairs
 * both lists, then builds the chest maps and fills the model. Additions pass through
 * AddEntityInternal and spending through SpendEntity; both change the list in SetModel, which
 * fires the change events, and then save. BeginTransaction puts a shown grant into the journal,
 * RevertTransaction takes it out, and ProcessTransactions grants whatever is still there. Chests
 * have no stored state: their fill is worked out from completed levels.
 */
#include "Main/Managers/StorageManager/StorageManager.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>

#include "LogLib/Log.h"
#include "Main/Core/ActionManager.h"
#include "Main/Core/Channel.h"
#include "Main/Core/NotSupportedError.h"
#include "Main/Managers/EffectManager/Effects/SequenceActions/FlyGiftsAction.h"
#include "Main/Managers/EffectManager/Effects/SequenceActions/OpenGiftWindowAction.h"
#include "Main/Managers/LivesManager/LivesManager.h"
#include "Main/Managers/SpriteManager/ICoinsConverter.h"
#include "Main/Managers/StorageManager/EntityExtension.h"
#include "Main/Managers/StorageManager/SavedEntity.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"
#include "Main/Utils/MathUtil.h"
#include "engine/Core/EnumNames.h"

namespace game {

namespace {

std::string SlotName(DataType type) {
  return DataManager::SlotName(type);
}

// The error line of a slot the store could not read, naming the copy the
// profile service kept of it.
void LogUnreadable(DataManager& data, DataType type, const std::string& fallback) {
  const std::string copy = data.UnreadableSlotCopy(type).value_or(std::string());
  Log::Error(Channel::Core, "The " + SlotName(type) + " could not be read; " +
                                (copy.empty() ? std::string("no copy of it could be kept")
                                              : "its text was kept as " + copy) +
                                "; " + fallback);
}

// Drops the entries of a saved list that no count can be made of: a
// negative count, and in the journal an entry naming no entity. Each drop is
// an error line naming the slot; the other entries stay as they are.
bool DropDamagedEntries(StorageManager::EntityList& items, DataType type, bool requireKind) {
  const auto before = items.size();
  std::erase_if(items, [&](const std::shared_ptr<Entity>& entity) {
    // Null entries stay for the callers to handle: LoadStorage erases them afterwards, and
    // ProcessTransactions skips them.
    if (!entity) return false;
    const bool negative = entity->Count < 0;
    // Only the journal asks for a known kind. The inventory keeps entries whose kind number is not
    // defined, so their counts are not lost.
    const bool noKind = requireKind && (entity->Id == EntityType::None || !engine::EnumIsDefined(entity->Id));
    if (!negative && !noKind) return false;
    Log::Error(Channel::Core, "The " + SlotName(type) + " held " + std::to_string(entity->Count) +
                                  " of kind " + std::to_string(static_cast<int>(entity->Id)) + " (" +
                                  (negative ? "a negative count" : "no entity") + "); the entry was dropped");
    return true;
  });
  return items.size() != before;
}

}  // namespace

// The model exists from construction on, so the methods below use it without a null check.
StorageManager::StorageManager() : _currencyModel(std::make_shared<game::CurrencyModel>()) {}

// The code below uses _dataManager without a null check, while the lives, game state, user, map
// and action managers are tested before use.
void StorageManager::CollectInjectFields(Inject& inject) const {
  Manager::CollectInjectFields(inject);
  inject.Fields(&StorageManager::_dataManager, &StorageManager::_livesManager,
                &StorageManager::_gameStateManager, &StorageManager::_userManager,
                &StorageManager::_mapManager, &StorageManager::_coinsConverter, &StorageManager::_actionManager);
}

void StorageManager::Initialize(const GameConfig* gameConfig) {
  Manager::Initialize(gameConfig);
  _gameConfig = gameConfig;
  LoadStorage();
  LoadTransactions();
  BuildChestMaps();

  // An empty list is not a first start: a missing list alone brings the start currencies. Saving
  // the new list below keeps them from being given again on the next start.
  if (!_storageData.StorageItems) {
    // The first start: the configured start currencies, without events.
    EntityList items;
    if (_gameConfig != nullptr) {
      for (const auto& row : _gameConfig->StartCurrency()) {
        // Makes new entities, so the inventory does not share objects with the configuration.
        if (row.Entity) items.push_back(std::make_shared<Entity>(row.Entity->Id, row.Entity->Count));
      }
    }
    // Two rows of 10 and 5 gems become one entry of 15. GetEntityCount reads just the first entry
    // of a kind, so without the merge the second row would not count.
    if (MergeRepeatedKinds(items)) {
      Log::Warning(Channel::Config, "The start currencies name a kind twice; its counts were added up");
    }
    _storageData.StorageItems = std::move(items);
    Save();
  }

  if (_mapManager != nullptr) {
    try {
      // Must come before UpdateCurrencyModel, which uses CoinsType to choose the coin balance it
      // shows.
      _currencyModel->CoinsType = _mapManager->GetCurrentCoinsType();
    } catch (const std::exception& e) {
      Log::Exception(Channel::Core, e);  // keeps the coin kind it had
    }
  }
  UpdateCurrencyModel();
  if (_gameStateManager != nullptr)
    _gameStateManager->CHANGE_STATE.Add({this, &StorageManager::OnChangeState});
}

void StorageManager::LoadStorage() {
  bool isExists = false;
  _storageData = _dataManager->Load<StorageData>(DataType::Storage, isExists);
  if (!isExists) {
    _storageData = StorageData{};
    // A new profile has no slot either, so an error is logged only when the data manager reports
    // an unreadable one.
    if (_dataManager->UnreadableSlotCopy(DataType::Storage)) {
      LogUnreadable(*_dataManager, DataType::Storage, "the inventory starts with the start currencies");
    }
  }
  if (_storageData.StorageItems) {
    EntityList& items = *_storageData.StorageItems;
    if (DropDamagedEntries(items, DataType::Storage, false)) Save();
    // Measured after the damaged entries are gone, so the warning below speaks only of null or
    // repeated entries.
    const auto before = items.size();
    std::erase(items, nullptr);
    // The merge stands first in the condition because it has to run even when null entries were
    // already removed.
    if (MergeRepeatedKinds(items) || items.size() != before) {
      Log::Warning(
          Channel::Core,
          "The saved inventory had empty or repeated entries; the counts of a repeated kind were added up");
      Save();
    }
  }
}

// Unlike the inventory, the journal is not merged: two entries of one kind are two separate
// grants. The loaded entries are new objects, so RevertTransaction, which compares pointers,
// cannot match them with entities from an earlier run; ProcessTransactions is what grants and
// clears them.
void StorageManager::LoadTransactions() {
  bool isExists = false;
  auto saved = _dataManager->Load<SavedEntity::List>(DataType::Transactions, isExists);
  if (!isExists && _dataManager->UnreadableSlotCopy(DataType::Transactions)) {
    LogUnreadable(*_dataManager, DataType::Transactions, "no pending grant is given from it");
  }
  _transactionItems = SavedEntity::FromSaved(saved);
  if (DropDamagedEntries(_transactionItems, DataType::Transactions, true)) SaveTransactions();
}

void StorageManager::Dispose() {
  _chestNumberToLevelsMap.clear();
  _chestOrder.clear();
  _indexToChestNumberMap.clear();
  // Undoes the subscription made at the end of Initialize, so state changes no longer reach this
  // store.
  if (_gameStateManager != nullptr)
    _gameStateManager->CHANGE_STATE.Remove({this, &StorageManager::OnChangeState});
}

// Rereading the balances on a state change makes Coins show the CoinsType balance again after an
// addition or spending of another coin kind has overwritten it.
void StorageManager::OnChangeState(GameState*) {
  UpdateCurrencyModel();
}

// Joins entries of one kind at the place of the first: gems 5, coins 10, gems 7 become gems 12,
// coins 10. Null entries are passed through and do not count as a change. Returns true only when
// something was joined; otherwise the caller's list is left untouched.
bool StorageManager::MergeRepeatedKinds(EntityList& entities) {
  // Maps each kind to its position in `merged`, not in the input; the two differ once an entry has
  // been joined.
  std::unordered_map<EntityType, size_t> first;
  EntityList merged;
  merged.reserve(entities.size());
  bool changed = false;
  for (const auto& entity : entities) {
    if (!entity) {
      merged.push_back(entity);
      continue;
    }
    auto [it, isNew] = first.emplace(entity->Id, merged.size());
    if (isNew) {
      merged.push_back(entity);
    } else {
      auto& kept = merged[it->second];
      // Puts a new entity in place instead of changing the count, because `merged` still shares
      // its objects with the caller's list.
      kept = std::make_shared<Entity>(kept->Id, MathUtil::SaturatingAdd(kept->Count, entity->Count));
      changed = true;
    }
  }
  if (changed) entities = std::move(merged);
  return changed;
}

// Gives 0 both for a kind that is absent and for one held with count 0; HasEntity tells the two
// apart.
int StorageManager::GetEntityCount(EntityType id) const {
  if (!_storageData.StorageItems) return 0;
  for (const auto& entity : *_storageData.StorageItems) {
    if (entity && entity->Id == id) return entity->Count;
  }
  return 0;
}

// Looks for an entry, not an amount: a kind spent down to 0 keeps its entry and still gives true.
bool StorageManager::HasEntity(EntityType id) const {
  if (!_storageData.StorageItems) return false;
  return std::any_of(_storageData.StorageItems->begin(), _storageData.StorageItems->end(),
                     [id](const auto& entity) { return entity && entity->Id == id; });
}

int StorageManager::GetUnlockedLevel(EntityType id) const {
  if (_gameConfig == nullptr) return 0;
  for (const auto& row : _gameConfig->BankBoosters()) {
    if (row.Type == id) return row.OpenLevel;
  }
  return 0;
}

// The one way in for additions, including journal grants. A count of 0 is accepted and still moves
// the entry to the end, fires the events with delta 0 and saves.
void StorageManager::AddEntityInternal(const Entity& entity) {
  if (entity.Count < 0) throw NotSupportedError("Use SpendEntity instead");
  const EntityType kind = entity.Id;
  const int count = MathUtil::SaturatingAdd(GetEntityCount(kind), entity.Count);
  SetModel(kind, count);
  // Listeners of the entity events have already run inside SetModel, before this save; the
  // observers of the currency model run after it.
  Save();
  PrintAllEntity();
  if (kind == EntityType::Gems || EntityExtension::IsEntityEqualCoins(kind) ||
      kind == EntityType::FameBucks) {
    SetCurrencyModelValue(kind, count);
    _currencyModel->SetChanged();
  }
  // The lives manager gets only the amount added now, not the new total in `count`, or earlier
  // grants would be added again.
  if (kind == EntityType::UnlimitedLives && _livesManager != nullptr)
    _livesManager->AddUnlimited(entity.Count);
}

// Does not notify by itself; the callers follow it with SetChanged. Other kinds leave the model as
// it is.
void StorageManager::SetCurrencyModelValue(EntityType kind, int count) {
  if (kind == EntityType::Gems) {
    _currencyModel->Gems = count;
  } else if (EntityExtension::IsEntityEqualCoins(kind)) {
    _currencyModel->Coins = count;  // whichever coin kind it is, until the next refresh
  } else if (kind == EntityType::FameBucks) {
    _currencyModel->FameBucks = count;
  }
}

// Replaces the entries of the kind with one new entry at the end and reports the difference. With
// 25 gems held and a count of 40, `removed` is 25 and the listeners get a delta of 15. `count` is
// the new total, not the amount to add.
void StorageManager::SetModel(EntityType kind, int count) {
  if (!_storageData.StorageItems) _storageData.StorageItems.emplace();
  EntityList& items = *_storageData.StorageItems;
  int removed = 0;
  std::erase_if(items, [&](const std::shared_ptr<Entity>& entity) {
    if (!entity || entity->Id != kind) return false;
    removed = MathUtil::SaturatingAdd(removed, entity->Count);
    return true;
  });
  items.push_back(std::make_shared<Entity>(kind, count));
  // Worked out in 64 bits and clamped, so the difference cannot wrap around before it is passed on
  // as an int.
  const int64_t delta = static_cast<int64_t>(count) - removed;
  ENTITY_CHANGED_WITH_DELTA.Invoke(
      kind, static_cast<int>(std::clamp<int64_t>(delta, std::numeric_limits<int>::min(),
                                                 std::numeric_limits<int>::max())));
  // Fires after the event with the delta; by then GetEntityCount already returns the new total to
  // both sets of listeners.
  ENTITY_CHANGED.Invoke(kind);
}

void StorageManager::AddCoins(EntityType coinType, int count) {
  AddEntityInternal(Entity(coinType, count));
}

void StorageManager::AddGems(int count) {
  AddEntityInternal(Entity(EntityType::Gems, count));
}

void StorageManager::AddFameBucks(int count) {
  AddEntityInternal(Entity(EntityType::FameBucks, count));
}

// Each entity is added and saved on its own. A negative count throws out of the loop: the entities
// before it stay added, and those after it are not reached.
void StorageManager::ImmediateAddEntities(const EntityList& entities) {
  for (const auto& entity : entities) {
    if (entity) AddEntityInternal(*entity);
  }
}

// Spends all or nothing. With 30 held, spending 10 leaves 20 and returns true; spending 50 gives a
// rest of -20, so the entry stays at 30 and the result is false.
bool StorageManager::SpendEntity(EntityType id, int count) {
  if (count < 0) throw NotSupportedError("Use AddEntityInternal instead");
  const int have = GetEntityCount(id);
  const int rest = have - count;
  // After a refusal the model gets the unchanged balance, and its observers are notified even
  // then.
  const int shown = rest >= 0 ? rest : have;
  if (rest >= 0) SetModel(id, rest);
  Save();
  PrintAllEntity();
  if (id == EntityType::Gems || EntityExtension::IsEntityEqualCoins(id) || id == EntityType::FameBucks) {
    SetCurrencyModelValue(id, shown);
    _currencyModel->SetChanged();
  }
  return rest >= 0;
}

// The journal holds the caller's own pointers, and RevertTransaction needs those same objects to
// find the entries again.
void StorageManager::BeginTransaction(const EntityList& entities) {
  _transactionItems.insert(_transactionItems.end(), entities.begin(), entities.end());
  SaveTransactions();
  Log::Info(Channel::Transaction, "Total transaction items " + std::to_string(_transactionItems.size()));
  // A shown grant, a paid pack too, must survive a kill from now on.
  _dataManager->WriteFileNow();
}

void StorageManager::RevertTransaction(const EntityList& entities) {
  for (const auto& entity : entities) {
    // Compares pointers, so another entity with the same kind and count is no match. One entry
    // goes for each entity passed, and an entity not in the journal is passed over.
    auto it = std::find(_transactionItems.begin(), _transactionItems.end(), entity);
    if (it != _transactionItems.end()) _transactionItems.erase(it);
  }
  Log::Info(Channel::Transaction, "Remain transaction items " + std::to_string(_transactionItems.size()));
  SaveTransactions();
  // The grant of these entries follows in the same call: the file takes both
  // at once, at the end of the frame.
  _dataManager->WriteFileAtEndOfFrame();
}

void StorageManager::ProcessTransactions() {
  const bool hadEntries = !_transactionItems.empty();
  if (hadEntries) {
    Log::Info(Channel::Transaction, "Add previous items " + std::to_string(_transactionItems.size()));
  }
  // The journal is emptied before the grants are made. Each grant fires events, and a listener
  // that begins or reverts a transaction then changes the new journal, not the list being walked.
  const EntityList pending = std::move(_transactionItems);
  _transactionItems.clear();
  for (const auto& entity : pending) {
    if (!entity) continue;
    // LoadTransactions made the same test, but entries added since by BeginTransaction have not
    // been through it.
    if (entity->Count < 0 || entity->Id == EntityType::None || !engine::EnumIsDefined(entity->Id)) {
      Log::Error(Channel::Transaction, "A pending grant of " + std::to_string(entity->Count) + " of kind " +
                                           std::to_string(static_cast<int>(entity->Id)) +
                                           " is not valid; it is skipped");
      continue;
    }
    // Caught for each entry, so that one failing grant does not keep the rest from being given.
    try {
      AddEntityInternal(*entity);
    } catch (const std::exception& e) {
      Log::Exception(Channel::Transaction, e);
    }
  }
  // The grants and the empty journal reach the file together.
  SaveTransactions();
  // The slot is saved in any case, but the immediate file write is asked for only when there was
  // something to grant.
  if (hadEntries) _dataManager->WriteFileNow();
}

// The capacity is the number of levels whose reward holds a key for this chest; an unknown chest
// gives 0.
int StorageManager::GetChestCapacity(int chestNumber) const {
  auto it = _chestNumberToLevelsMap.find(chestNumber);
  return it == _chestNumberToLevelsMap.end() ? 0 : static_cast<int>(it->second.size());
}

int StorageManager::GetKeysCountForChest(int chestNumber) const {
  auto it = _chestNumberToLevelsMap.find(chestNumber);
  if (it == _chestNumberToLevelsMap.end() || _userManager == nullptr) return 0;
  return _userManager->CalculateCountCompletedSubLevels(it->second);
}

// An unknown chest counts as full. A known chest without a user manager does not, since none of
// its levels can be shown to be completed.
bool StorageManager::IsChestFull(int chestNumber) const {
  auto it = _chestNumberToLevelsMap.find(chestNumber);
  if (it == _chestNumberToLevelsMap.end()) return true;
  return std::all_of(it->second.begin(), it->second.end(), [&](int index) {
    return _userManager != nullptr && _userManager->IsSubLevelCompleted(index);
  });
}

const std::set<int>& StorageManager::GetLevelIndexesForChest(int chestNumber) const {
  // A static empty set, because the method returns a reference that must outlive the call.
  static const std::set<int> kNone;
  auto it = _chestNumberToLevelsMap.find(chestNumber);
  return it == _chestNumberToLevelsMap.end() ? kNone : it->second;
}

// Both indexes are converted to main indexes, the form in which BuildChestMaps stores its keys.
// Two levels that belong to no chest are not in one group.
bool StorageManager::IsLevelsInOneChestGroup(int index1, int index2) const {
  auto first = _indexToChestNumberMap.find(ConvertToMainIndex(index1));
  auto second = _indexToChestNumberMap.find(ConvertToMainIndex(index2));
  return first != _indexToChestNumberMap.end() && second != _indexToChestNumberMap.end() &&
         first->second == second->second;
}

void StorageManager::UnlockAllChests() {
  if (_userManager == nullptr) return;
  // Fills chests by marking their levels as completed in the user manager, since that is what the
  // chest queries read.
  for (int chest : _chestOrder) {
    for (int index : _chestNumberToLevelsMap[chest]) _userManager->CompletedSubLevels().insert(index);
  }
}

// Derives the maps from the level rewards. If levels 4 and 7 both reward a Key with count 2, chest
// 2 holds the levels 4 and 7 and has a capacity of 2.
void StorageManager::BuildChestMaps() {
  _chestNumberToLevelsMap.clear();
  _chestOrder.clear();
  _indexToChestNumberMap.clear();
  if (_gameConfig == nullptr) return;
  for (const auto& level : _gameConfig->Levels()) {
    // Only the first Key among a level's rewards counts, so a level belongs to at most one chest.
    auto key = std::find_if(level.Rewards.begin(), level.Rewards.end(),
                            [](const auto& entity) { return entity && entity->Id == EntityType::Key; });
    if (key == level.Rewards.end()) continue;
    // For a Key in the level rewards, the count is the number of the chest, not an amount of keys.
    const int chest = (*key)->Count;
    auto [it, isNew] = _chestNumberToLevelsMap.try_emplace(chest);
    if (isNew) _chestOrder.push_back(chest);
    it->second.insert(level.Index);
  }
  // If levels of different chests share a main index, the chest met later in the configuration
  // wins; _chestOrder keeps that order.
  for (int chest : _chestOrder) {
    for (int index : _chestNumberToLevelsMap[chest])
      _indexToChestNumberMap[ConvertToMainIndex(index)] = chest;
  }
}

void StorageManager::UpdateCurrencyModel() {
  _currencyModel->FameBucks = GetEntityCount(EntityType::FameBucks);
  _currencyModel->Coins = GetEntityCount(_currencyModel->CoinsType);
  _currencyModel->Gems = GetEntityCount(EntityType::Gems);
  _currencyModel->SetChanged();
}

void StorageManager::Save() {
  _dataManager->Save(DataType::Storage, _storageData);
}

void StorageManager::SaveTransactions() {
  // The journal is saved as plain records, so the pointers that RevertTransaction relies on last
  // only for the current run.
  _dataManager->Save(DataType::Transactions, SavedEntity::ToSaved(_transactionItems));
}

void StorageManager::PrintAllEntity() const {
  // Leaves before any text is built when the channel is off, as this runs after every addition and
  // spending.
  if (!Log::IsChannelContains({Channel::Storage}) || !_storageData.StorageItems) return;
  for (const auto& entity : *_storageData.StorageItems) {
    if (entity)
      Log::Info(Channel::Storage, engine::EnumName(entity->Id) + ": " + std::to_string(entity->Count));
  }
}

void StorageManager::ShowEntities(const EntityList& entities, std::shared_ptr<ActionBase> flyAction,
                                  bool isSimultaneously) {
  RunShown(std::make_shared<OpenGiftWindowAction>(WindowPopUp::RewardsCollectPopup, entities, isSimultaneously,
                                                  this, _coinsConverter, std::move(flyAction)));
}

// Uses the gift popup, always with the simultaneous flag set and without a fly action.
void StorageManager::ShowEntitiesAsGift(const EntityList& entities) {
  RunShown(std::make_shared<OpenGiftWindowAction>(WindowPopUp::GiftCollectPopup, entities, true, this,
                                                  _coinsConverter, nullptr));
}

// Only builds the action. The caller has to run it, and ADD_IN_SESSION is not fired for it here.
std::shared_ptr<ActionBase> StorageManager::ShowEntitiesAction(const EntityList& entities) {
  return std::make_shared<OpenGiftWindowAction>(WindowPopUp::RewardsCollectPopup, entities, true, this,
                                                _coinsConverter, nullptr);
}

std::shared_ptr<ActionBase> StorageManager::FlyEntities(const EntityList& entities) {
  auto action = std::make_shared<FlyGiftsAction>(entities, true);
  RunShown(action);
  // The action has already been handed over by RunShown, so the caller should not add it to the
  // action manager again.
  return action;
}

void StorageManager::RunShown(const std::shared_ptr<ActionBase>& action) {
  if (_actionManager != nullptr) _actionManager->AddAction(action);
  // Fires even without an action manager, so session listeners still receive the action.
  ADD_IN_SESSION.Invoke(action);
}

}  // namespace game
