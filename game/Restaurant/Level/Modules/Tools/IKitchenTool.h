#pragma once
// A tool view that belongs to a kitchen station: its module is built with
// that station's Kitchen, which all the station's tools share.
#include "Main/Config/KitchenType.h"

namespace game {

class IKitchenTool {
 public:
  virtual ~IKitchenTool() = default;
  virtual KitchenType Kitchen() const = 0;
};

}  // namespace game
