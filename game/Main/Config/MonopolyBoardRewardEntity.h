#pragma once
// One reward of the board-game event.
#include <memory>

#include "Main/Core/Entity.h"

namespace game {

struct MonopolyBoardRewardEntity {
  std::shared_ptr<Entity> entity;
};

}  // namespace game
