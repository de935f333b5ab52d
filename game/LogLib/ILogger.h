#pragma once
// A log payload that formats itself for the entry it is stored in.
#include <string>

#include "engine/Core/DateTime.h"

namespace game {

class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual std::string GetLog(engine::DateTime time) const = 0;
};

}  // namespace game
