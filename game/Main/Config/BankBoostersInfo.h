#pragma once
// One booster offer of the bank.
#include <cstdint>

#include "Main/Config/ConfigCells.h"

namespace game {

struct BankBoostersInfo {
  EntityType Type = EntityType::None;
  int32_t Count = 0;
  int32_t Price = 0;
  int32_t OpenLevel = 0;
  int32_t PriceInGame = 0;

  static BankBoostersInfo Parse(const ConfigRow& values);
};

}  // namespace game
