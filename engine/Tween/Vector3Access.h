#pragma once
// How the position-like drivers (jump, path, shake, punch, rotation) read and
// write their value.
#include <functional>

#include "engine/Math/Vector3.h"

namespace engine {

struct Vector3Access {
  std::function<Vector3()> get;
  std::function<void(const Vector3&)> set;
};

}  // namespace engine
