#pragma once
// Bobs its object up and down after every frame's updates: on the engine's
// scaled time, a half swing of `_speed` seconds goes from 0 down to
// -`_amplitude` (out-quadratic) and the next one back up (in-quadratic). The
// curves take the raw seconds into the half swing, not a fraction of it, so
// a half swing longer than a second overshoots as the curves do. Only the
// local y moves; a speed of zero or less leaves the object where it is.
//
// Template fields: "_amplitude", "_speed" (seconds per half swing).
#include "Main/Core/BehaviourComponent.h"

namespace engine {
class FieldList;
}

namespace game {

class ItemSwimAnimation : public BehaviourComponent {
 public:
  // The local y at the engine time `time` for the given amplitude and speed.
  static float OffsetAt(double time, float amplitude, float speed);

  static void DeclareFields(engine::FieldList& f);

 protected:
  void LateUpdate() override;

 private:
  float _amplitude = 0.1f;
  float _speed = 1.0f;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ItemSwimAnimation, "Game.Restaurant.ItemSwimAnimation")
