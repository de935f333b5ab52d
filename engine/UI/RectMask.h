#pragma once
// Clips the graphics of its subtree to its own rect (on screen, the rect's
// bounding box).
#include "engine/Scene/Component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
