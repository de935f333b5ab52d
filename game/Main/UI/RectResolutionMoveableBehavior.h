#pragma once
// A rectangle fitted like RectResolutionBehaviour whose sliding widget then
// takes a new direction and rests at the fitted place.
#include "Main/UI/MoveableBehaviour.h"
#include "Main/UI/MoveableDirection.h"
#include "Main/UI/RectResolutionBehaviour.h"

namespace game {

class RectResolutionMoveableBehavior : public RectResolutionBehaviour {
 public:
  void SetResolution() override;

  static void DeclareFields(engine::FieldList& f);

 private:
  MoveableDirection _direction = MoveableDirection::Down;
  MoveableBehaviour* _moveableBehaviour = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::RectResolutionMoveableBehavior, "Game.UI.RectResolutionMoveableBehavior")
