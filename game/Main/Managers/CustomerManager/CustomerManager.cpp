/*
 * Loads the owned characters from the profile and falls back to the configuration's start-owned
 * ones when nothing usable is saved. Initialize is what fills _boughtCustomers; before it the list
 * is empty and GetBoughtCustomer answers false.
 */
#include "Main/Managers/CustomerManager/CustomerManager.h"

#include <algorithm>
#include <string>

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Channel.h"
#include "engine/Core/EnumNames.h"

namespace game {

void CustomerManager::Initialize(const GameConfig* gameConfig) {
  Manager::Initialize(gameConfig);
  bool isExists = false;
  std::vector<int> saved;
  // Without a data service isExists stays false, so that case takes the same path as a profile
  // with no saved list.
  if (_dataManager != nullptr) saved = _dataManager->Load<std::vector<int>>(DataType::Customer, isExists);
  if (!isExists) {
    _boughtCustomers = StartBought(gameConfig);
    return;
  }
  // A value that names no character (a damaged profile) would pick no look.
  std::vector<int> known;
  // Order and duplicates are kept; only unknown values drop out.
  for (const int value : saved) {
    if (engine::EnumIsDefined(static_cast<CustomerType>(value))) {
      known.push_back(value);
    } else {
      Log::Warning(Channel::Core, "The saved owned customers hold " + std::to_string(value) +
                                      ", which is no customer; left out");
    }
  }
  // Covers a list saved empty as well as one whose values were all left out above.
  if (known.empty()) {
    // Nobody could walk into a level: play with the start-owned characters.
    Log::Warning(Channel::Core,
                 "The saved list of owned customers is empty; using the start-owned customers");
    _boughtCustomers = StartBought(gameConfig);
    return;
  }
  _boughtCustomers = std::move(known);
}

bool CustomerManager::GetBoughtCustomer(CustomerType type) const {
  return std::find(_boughtCustomers.begin(), _boughtCustomers.end(), static_cast<int>(type)) !=
         _boughtCustomers.end();
}

std::vector<int> CustomerManager::StartBought(const GameConfig* gameConfig) {
  std::vector<int> owned;
  // Without a configuration the result is empty, so a player with no usable saved list then owns
  // nobody.
  if (gameConfig == nullptr) return owned;
  for (const CustomerInfo& info : gameConfig->Customers())
    if (info.IsStartBought) owned.push_back(static_cast<int>(info.Type));
  return owned;
}

}  // namespace game
