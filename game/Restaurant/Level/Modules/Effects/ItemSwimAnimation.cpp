/*
 * Works out the height from the clock alone instead of adding up steps, so a slow frame causes no
 * drift and objects with equal settings move in step.
 */
#include "Restaurant/Level/Modules/Effects/ItemSwimAnimation.h"

#include <cmath>

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/Transform.h"

namespace game {

float ItemSwimAnimation::OffsetAt(double time, float amplitude, float speed) {
  const double period = 2.0 * speed;
  double t = std::fmod(time, period);
  // fmod keeps the sign of the time, so a negative remainder is moved into the period.
  if (t < 0) t += period;
  if (t <= speed) {
    const float x = static_cast<float>(t);
    // With amplitude 0.1 and speed 1, t = 0.5 gives -0.1 * 0.5 * 1.5 = -0.075.
    return -amplitude * x * (2.0f - x);
  }
  const float x = static_cast<float>(t - speed);
  return -amplitude + amplitude * x * x;
}

void ItemSwimAnimation::LateUpdate() {
  // The negated test also stops a NaN speed.
  if (!(_speed > 0)) return;
  engine::Transform* transform = GetTransform();
  engine::Vector3 local = transform->LocalPosition();
  local.y = OffsetAt(engine::Time::GameTimeAsDouble(), _amplitude, _speed);
  transform->SetLocalPosition(local);
}

void ItemSwimAnimation::DeclareFields(engine::FieldList& f) {
  f.Add("_amplitude", &ItemSwimAnimation::_amplitude);
  f.Add("_speed", &ItemSwimAnimation::_speed);
}

}  // namespace game

PD_COMPONENT(game::ItemSwimAnimation, "ItemSwimAnimation")
