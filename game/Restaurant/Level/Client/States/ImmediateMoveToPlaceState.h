#pragma once
// A customer seated at once at the level start, without walking and without
// the arrival sound.
#include "Main/Config/CustomerType.h"
#include "Restaurant/Level/Client/States/ClientState.h"

namespace game {

class ImmediateMoveToPlaceState : public ClientState {
 public:
  explicit ImmediateMoveToPlaceState(CustomerType customerType) : _customerType(customerType) {}

  void Initialize() override;
  void Dispose() override {}

 private:
  CustomerType _customerType;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ImmediateMoveToPlaceState, "Game.Restaurant.ImmediateMoveToPlaceState")
