#pragma once
// The level's random seed, the draws made from it, and small plane geometry.
#include <cstdint>
#include <limits>

#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace game {

class MathUtil {
 public:
  // The current level seed; set only by InitSeed.
  static int32_t Seed() { return _seed; }
  // Stores the seed and reseeds the engine's global generator with it.
  static void InitSeed(int32_t seed);
  // Uniform integer from min to max, both included (min >= max gives min).
  static int Random(int min, int max);
  static bool RandomBool();
  // a + b held within the range of int: counts never wrap into negatives.
  static int SaturatingAdd(int a, int b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
  }
  // Degrees of the vector from `end` to `start` in the x-z plane.
  static float GetAngle(const engine::Vector3& start, const engine::Vector3& end);
  // (vector . onNormal) / |onNormal|^2; 0 for a (near) zero normal.
  static float Project(engine::Vector2 vector, engine::Vector2 onNormal);
  // Strictly left of the directed line start -> end.
  static bool IsLeftFromLine(engine::Vector2 start, engine::Vector2 end, engine::Vector2 point);

 private:
  static inline int32_t _seed = 0;
};

}  // namespace game
