#pragma once
// A selection of boosters: one mask with a bit per chosen booster. The level
// start model and the level's game model keep it; the booster service only
// reads and writes the mask.
#include "Main/Managers/BoosterManager/BoosterType.h"

namespace game {

class ISelectedBoosterModel {
 public:
  virtual ~ISelectedBoosterModel() = default;
  virtual BoosterType UsedBoosters() const = 0;
  virtual void SetUsedBoosters(BoosterType boosters) = 0;
};

}  // namespace game
