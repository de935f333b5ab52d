#pragma once
// Map authoring: the saved light path, one point per level dot: its world
// position and its left and right tangents. Stored as a JSON asset:
//   {"pointers": [{"main": [x, y, z], "left": [x, y, z], "right": [x, y, z]}, ...]}
#include <optional>
#include <string>
#include <vector>

#include "engine/Math/Vector3.h"

namespace game::DevTools {

class LightPathPointsSaver {
 public:
  struct Pointer {
    engine::Vector3 main;
    engine::Vector3 left;
    engine::Vector3 right;
  };

  std::vector<Pointer> pointers;

  std::string ToJson() const;
  // None when the text is not such an asset.
  static std::optional<LightPathPointsSaver> FromJson(const std::string& text);
};

// The double whose shortest text is the float's: -14.4f is written -14.4.
double ShortestDecimal(float value);

}  // namespace game::DevTools
