#pragma once
// A selection of boosters that also knows how much of the temporary
// boosters' time is left: the level's game model implements it, the
// temporary booster icons show it on their bars.
#include "Main/Managers/BoosterManager/ISelectedBoosterModel.h"

namespace game {

class ITemporaryModel : public ISelectedBoosterModel {
 public:
  // The remaining part of the temporary boosters' time, 1 down to 0.
  virtual float TemporaryBoosterFactor() const = 0;
};

}  // namespace game
