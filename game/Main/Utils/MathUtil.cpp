/*
 * Keeps one shared seed and draws from the engine's global generator, beside a few stateless plane
 * calculations. InitSeed stores the seed and resets the generator together, so it must run before
 * draws that are meant to be repeatable.
 */
#include "Main/Utils/MathUtil.h"

#include <cmath>
#include <limits>

#include "engine/Core/Random.h"

namespace game {

void MathUtil::InitSeed(int32_t seed) {
  _seed = seed;
  engine::Random::InitState(seed);
}

int MathUtil::Random(int min, int max) {
  if (min >= max) return min;
  if (max == std::numeric_limits<int>::max()) {
    // max + 1 does not fit: draw over the range shifted down by one.
    if (min == std::numeric_limits<int>::min()) return static_cast<int>(engine::Random::NextUInt());
    return engine::Random::Range(min - 1, max) + 1;
  }
  // Range leaves out its upper bound, so one is added to make max reachable.
  return engine::Random::Range(min, max + 1);
}

bool MathUtil::RandomBool() {
  return engine::Random::Value() > 0.5f;
}

float MathUtil::GetAngle(const engine::Vector3& start, const engine::Vector3& end) {
  // The angle is measured from the x axis: a start one unit further along z than end gives 90.
  return std::atan2(start.z - end.z, start.x - end.x) * 57.29578f;
}

float MathUtil::Project(engine::Vector2 vector, engine::Vector2 onNormal) {
  const float sqr = engine::Vector2::Dot(onNormal, onNormal);
  if (sqr < std::numeric_limits<float>::denorm_min()) return 0.0f;
  return engine::Vector2::Dot(vector, onNormal) / sqr;
}

bool MathUtil::IsLeftFromLine(engine::Vector2 start, engine::Vector2 end, engine::Vector2 point) {
  // The sign of the cross product decides: for the line (0,0) to (1,0), the point (0,1) gives 1
  // and is left; a point on the line gives 0 and is not.
  return (end.x - start.x) * (point.y - start.y) - (end.y - start.y) * (point.x - start.x) > 0.0f;
}

}  // namespace game
