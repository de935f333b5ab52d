#pragma once
// A factor on each particle's size over its life.
#include "engine/Particles/ValueCurve.h"

namespace engine {

struct ParticleSizeOverLifetime {
  bool enabled = false;
  ValueCurve size;
};

}  // namespace engine
