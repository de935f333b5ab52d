#pragma once
// What the analytics service needs of the map progress service: the row of
// the player's current level (its restaurant kind names the per-restaurant
// revenue events). The progress service implements it and is installed under
// this type; tests install a double.
#include "Main/Config/LevelInfo.h"

namespace game {

class ICurrentLevelProvider {
 public:
  virtual ~ICurrentLevelProvider() = default;
  virtual const game::LevelInfo& LevelInfo() const = 0;
};

}  // namespace game
