#pragma once
// A named event of an animation, at a time into it, with its values.
#include <string>

namespace engine {

struct SkeletonEvent {
  std::string name;
  float time = 0.0f;
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
};

}  // namespace engine
