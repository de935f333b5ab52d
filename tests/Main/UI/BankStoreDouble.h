#pragma once
// The store's answer to booster cards in tests: the open level of the
// booster's first bank row, as the economy reports it, and how often it was
// asked.
#include "Main/Config/GameConfig.h"
#include "Main/Managers/StorageManager/IUnlockedLevelProvider.h"

namespace presenttest {

class BankStoreDouble : public game::IUnlockedLevelProvider {
 public:
  explicit BankStoreDouble(const game::GameConfig& config) : _config(config) {}
  int GetUnlockedLevel(game::EntityType id) const override {
    ++asked;
    for (const auto& row : _config.BankBoosters())
      if (row.Type == id) return row.OpenLevel;
    return 0;
  }
  mutable int asked = 0;

 private:
  const game::GameConfig& _config;
};

}  // namespace presenttest
