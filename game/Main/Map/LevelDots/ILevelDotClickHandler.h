#pragma once
// Receives the taps on a level dot.
#include "Main/Map/LevelDots/LevelDotClickArgs.h"

namespace game {

class ILevelDotClickHandler {
 public:
  virtual ~ILevelDotClickHandler() = default;
  virtual void OnClick(const LevelDotClickArgs& args) = 0;
};

}  // namespace game
