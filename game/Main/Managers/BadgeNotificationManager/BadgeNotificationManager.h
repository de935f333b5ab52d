#pragma once
// The small badges on buttons: whether the customers collection has a newly
// opened customer the player has not looked at, and whether the kitchen shop
// recommends an upgrade for a level's restaurant. Keeps the customers marked
// as seen in profile slot ViewedCustomers, a JSON array of CustomerType
// numbers in marking order ([3,4]).
//
//   if (_badgeNotificationManager->IsShopRecommends(level)) badge->Show();
//   if (_badgeNotificationManager->HasNewCustomers()) ...   // hidden from the customers window's opening to the next state
//
// A customer counts as new only at the level number it opens at; marking
// covers the five level numbers from its opening. The seen list only grows.
// Injected: DataManager, UserManager, ShopManager, CustomerManager,
// GameStateManager, WindowManager. Main thread only.
#include <vector>

#include "Main/Config/CustomerType.h"
#include "Main/Config/LevelInfo.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Manager.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"

namespace game {

class CustomerManager;
class DataManager;
class GameState;
class ShopManager;
class UserManager;
class WindowManager;

class BadgeNotificationManager : public Manager {
 public:
  // Level numbers, from a customer's opening one, that MarkAllCustomers covers.
  static constexpr int kMarkLevels = 5;

  BadgeNotificationManager() = default;
  ~BadgeNotificationManager() override;
  BadgeNotificationManager(const BadgeNotificationManager&) = delete;
  BadgeNotificationManager& operator=(const BadgeNotificationManager&) = delete;

  // Loads the seen list (empty when absent or unreadable) and listens to the
  // state changes and window openings.
  void Initialize(const GameConfig* gameConfig) override;
  void Dispose() override;

  bool HasNewCustomers() const;
  // Marks every customer whose marking range holds the player's level number;
  // saves when the list grew.
  void MarkAllCustomers();
  // Some unlocked item of the level's restaurant below the top level has its
  // recommended sub-level completed.
  bool IsShopRecommends(const LevelInfo& level) const;
  void Save();

  const std::vector<CustomerType>& ViewedCustomers() const { return _viewedCustomers; }

 protected:
  void CollectInjectFields(Inject& inject) const override;

 private:
  void OnChangeState(GameState* state);
  void OnWindowOpen(WindowPopUp window);
  bool IsViewed(CustomerType type) const;

  DataManager* _dataManager = nullptr;
  UserManager* _userManager = nullptr;
  ShopManager* _shopManager = nullptr;
  CustomerManager* _customerManager = nullptr;
  GameStateManager* _gameStateManager = nullptr;
  WindowManager* _windowManager = nullptr;

  std::vector<CustomerType> _viewedCustomers;
  bool _customersIsWatched = false;
  bool _subscribed = false;
  const GameConfig* _config = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BadgeNotificationManager, "Game.Managers.BadgeNotificationManager")
