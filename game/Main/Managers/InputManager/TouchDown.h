#pragma once
// The tap run on one multi-tap renderer (or, with no renderer, on nothing):
// when the last tap was counted and how many taps the run has.
#include "engine/Render/Renderer.h"
#include "engine/Scene/Object.h"

namespace game {

struct TouchDown {
  // Engine time (seconds) of the last counted tap.
  float Time = 0.0f;
  int Combo = 0;
  // Null for the record of taps that hit no multi-tap renderer.
  engine::WeakRef<engine::Renderer> Renderer;
};

}  // namespace game
