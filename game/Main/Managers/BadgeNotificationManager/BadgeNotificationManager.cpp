/*
 * Decides when the customers and shop badges should show, and remembers which customers the player
 * has already seen. The seen list is loaded by Initialize, extended by MarkAllCustomers and
 * written back through the data service. A second, unsaved flag hides the customers badge from the
 * opening of the customers window until the next change of game state. The shop badge keeps no
 * state and is worked out from the configuration on each query.
 */
#include "Main/Managers/BadgeNotificationManager/BadgeNotificationManager.h"

#include <algorithm>

#include "Main/Config/GameConfig.h"
#include "Main/Managers/CustomerManager/CustomerManager.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "engine/Core/EnumNames.h"

namespace game {

BadgeNotificationManager::~BadgeNotificationManager() { Dispose(); }

// The base class's fields must be collected too, so its call stays first.
void BadgeNotificationManager::CollectInjectFields(Inject& inject) const {
  Manager::CollectInjectFields(inject);
  inject.Fields(&BadgeNotificationManager::_dataManager, &BadgeNotificationManager::_userManager,
                &BadgeNotificationManager::_shopManager, &BadgeNotificationManager::_customerManager,
                &BadgeNotificationManager::_gameStateManager, &BadgeNotificationManager::_windowManager);
}

// Can be called again: the seen list is rebuilt from storage rather than appended to, and the
// event handlers are not added twice.
void BadgeNotificationManager::Initialize(const GameConfig* gameConfig) {
  Manager::Initialize(gameConfig);
  _config = gameConfig;
  _viewedCustomers.clear();
  _customersIsWatched = false;
  if (_dataManager != nullptr) {
    // An unreadable slot is logged by the data service and reads as empty;
    // the next marking writes a valid list over it.
    for (const int value : _dataManager->Load<std::vector<int>>(DataType::ViewedCustomers)) {
      _viewedCustomers.push_back(static_cast<CustomerType>(value));
    }
  }
  if (!_subscribed) {
    if (_gameStateManager != nullptr)
      _gameStateManager->CHANGE_STATE.Add({this, &BadgeNotificationManager::OnChangeState});
    if (_windowManager != nullptr)
      _windowManager->WINDOW_POPUP_OPEN.Add({this, &BadgeNotificationManager::OnWindowOpen});
    _subscribed = true;
  }
}

// Removes the handlers from the same managers they were added to, so those must still be alive
// here. Repeated calls return at the flag.
void BadgeNotificationManager::Dispose() {
  if (!_subscribed) return;
  _subscribed = false;
  if (_gameStateManager != nullptr)
    _gameStateManager->CHANGE_STATE.Remove({this, &BadgeNotificationManager::OnChangeState});
  if (_windowManager != nullptr)
    _windowManager->WINDOW_POPUP_OPEN.Remove({this, &BadgeNotificationManager::OnWindowOpen});
}

void BadgeNotificationManager::OnChangeState(GameState*) { _customersIsWatched = false; }

void BadgeNotificationManager::OnWindowOpen(WindowPopUp window) {
  if (window == WindowPopUp::CustomersWindow) _customersIsWatched = true;
}

bool BadgeNotificationManager::IsViewed(CustomerType type) const {
  return std::find(_viewedCustomers.begin(), _viewedCustomers.end(), type) != _viewedCustomers.end();
}

// Only customers opening at exactly the player's level count: at level 8, one that opens at 7 no
// longer raises the badge. Bought and already seen customers are skipped.
bool BadgeNotificationManager::HasNewCustomers() const {
  if (_customersIsWatched || _config == nullptr || _userManager == nullptr) return false;
  const int level = _userManager->Level();
  for (const CustomerInfo& info : _config->Customers()) {
    if (info.CustomerOpenLevel != level) continue;
    if (_customerManager != nullptr && _customerManager->GetBoughtCustomer(info.Type)) continue;
    if (!IsViewed(info.Type)) return true;
  }
  return false;
}

void BadgeNotificationManager::MarkAllCustomers() {
  if (_config == nullptr || _userManager == nullptr) return;
  const int level = _userManager->Level();
  bool grew = false;
  for (const CustomerInfo& info : _config->Customers()) {
    // The range includes the opening level and excludes opening level + kMarkLevels. It is wider
    // than the exact match in HasNewCustomers, so customers opened a little earlier are recorded
    // as well.
    if (level < info.CustomerOpenLevel || level >= info.CustomerOpenLevel + kMarkLevels) continue;
    if (IsViewed(info.Type)) continue;
    _viewedCustomers.push_back(info.Type);
    grew = true;
  }
  // Storage is written only when the list has grown, so repeated calls at the same level cost no
  // save.
  if (grew) Save();
}

// One recommended upgrade in the level's restaurant is enough; rows of other restaurants are
// ignored.
bool BadgeNotificationManager::IsShopRecommends(const LevelInfo& level) const {
  if (_config == nullptr || _shopManager == nullptr) return false;
  for (const ShopUpgradeInfo& row : _config->ShopUpgrades()) {
    if (row.RestaurantType != level.Type) continue;
    // Locked items (-1) and finished ones (2) never recommend.
    if (_shopManager->IsUpgradeRecommended(row)) return true;
  }
  return false;
}

// Stored as plain integers, the form Initialize reads back, so renumbering CustomerType would
// change the meaning of existing saves.
void BadgeNotificationManager::Save() {
  if (_dataManager == nullptr) return;
  std::vector<int> values;
  values.reserve(_viewedCustomers.size());
  for (const CustomerType type : _viewedCustomers) values.push_back(static_cast<int>(type));
  _dataManager->Save(DataType::ViewedCustomers, values);
}

}  // namespace game
