#pragma once
// A customer walking out at the end of a level, happy, to the nearer side.
#include "Restaurant/Level/Client/States/ClientState.h"

namespace game {

class LevelEndMoveFromPlaceState : public ClientState {
 public:
  static constexpr int kOrder = 0;

  void Initialize() override;
  void Dispose() override;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelEndMoveFromPlaceState, "Game.Restaurant.LevelEndMoveFromPlaceState")
