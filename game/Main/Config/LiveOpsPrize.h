#pragma once
// A live-op prize: the progress at which it is won and what it gives.
#include <cstdint>
#include <memory>
#include <string_view>

#include "Main/Config/ConfigCells.h"

namespace game {

struct LiveOpsPrize {
  int32_t Goal = 0;
  std::shared_ptr<Entity> Prize;

  // The goal (an integer) and an entity pair.
  static LiveOpsPrize Parse(std::string_view value1, std::string_view value2, std::string_view value3) {
    return LiveOpsPrize{ConfigCells::ParseInt(value1), ConfigCells::ParseEntity(value2, value3)};
  }
};

}  // namespace game
