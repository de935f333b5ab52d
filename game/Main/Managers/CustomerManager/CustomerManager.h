#pragma once
// The customer characters the player owns: the characters that walk into the
// restaurants of a level. Kept in profile slot Customer as a JSON array of
// CustomerType values in the order they were acquired ([0,6,2]).
//
//   _customerManager->Initialize(config);
//   std::vector<int> owned = _customerManager->Clone();   // the level's copy
//   if (_customerManager->IsActive) ...                   // customers may walk in
//
// Without a saved list the player owns the characters the configuration marks
// as owned from the start (not saved until the first purchase). A saved list
// that is empty cannot be played with: it is read as those start-owned
// characters too, with a warning, and the slot is left as it is.
// Injected: DataManager. Main thread only.
#include <vector>

#include "Main/Config/CustomerType.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Manager.h"
#include "Main/Managers/DataManager/DataManager.h"

namespace game {

class GameConfig;

class CustomerManager : public Manager {
 public:
  // Customers may walk into the levels (tutorials switch it).
  bool IsActive = true;

  // Loads the owned list (see above).
  void Initialize(const GameConfig* gameConfig) override;
  void Dispose() override {}

  // A copy of the owned characters, as CustomerType values.
  std::vector<int> Clone() const { return _boughtCustomers; }
  bool GetBoughtCustomer(CustomerType type) const;

 protected:
  PD_INJECT(Manager, &CustomerManager::_dataManager)

  DataManager* _dataManager = nullptr;

 private:
  static std::vector<int> StartBought(const GameConfig* gameConfig);

  std::vector<int> _boughtCustomers;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CustomerManager, "Game.Managers.CustomerManager")
