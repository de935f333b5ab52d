/*
 * Works on corners, then converts back to centre and extents through SetMinMax.
 */
#include "engine/Physics2D/Bounds.h"

#include <algorithm>

namespace engine {

void Bounds::Encapsulate(const Vector3& p) {
  Vector3 mn = Min(), mx = Max();
  SetMinMax({std::min(mn.x, p.x), std::min(mn.y, p.y), std::min(mn.z, p.z)},
            {std::max(mx.x, p.x), std::max(mx.y, p.y), std::max(mx.z, p.z)});
}

// Taking in two opposite corners is enough, as both boxes are axis-aligned.
void Bounds::Encapsulate(const Bounds& b) {
  Encapsulate(b.Min());
  Encapsulate(b.Max());
}

// Boxes that only touch also count as intersecting.
bool Bounds::Intersects(const Bounds& b) const {
  Vector3 a0 = Min(), a1 = Max(), b0 = b.Min(), b1 = b.Max();
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

}  // namespace engine
