#pragma once
// One animation of a set: its name, duration, picture and named events.
#include <string>
#include <vector>

#include "engine/Skeleton/SkeletonEvent.h"

namespace engine {

struct SkeletonAnimationInfo {
  std::string name;
  float duration = 0.0f;
  std::string sprite;                 // resource path; empty: the set's sprite
  std::vector<SkeletonEvent> events;  // by time
};

}  // namespace engine
