#pragma once
// One collectable customer character.
#include <cstdint>

#include "Main/Config/ConfigCells.h"
#include "Main/Config/CustomerType.h"

namespace game {

struct CustomerInfo {
  CustomerType Type = CustomerType::Kylie;
  bool IsStartBought = false;  // owned from the start
  int32_t Price = 0;
  int32_t CustomerOpenLevel = 0;

  static CustomerInfo Parse(const ConfigRow& values);
};

}  // namespace game
