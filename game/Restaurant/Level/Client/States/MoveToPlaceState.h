#pragma once
// A customer walking in to its seat, happy; seated, it waits for its order.
#include "Restaurant/Level/Client/States/ClientState.h"

namespace game {

class MoveToPlaceState : public ClientState {
 public:
  // The walker's draw order.
  static constexpr int kOrder = 1;

  void Initialize() override;
  void Dispose() override;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::MoveToPlaceState, "Game.Restaurant.MoveToPlaceState")
