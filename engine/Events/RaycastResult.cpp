/*
 * Orders two hits by the first property that differs, from overlay and camera down to index.
 */
#include "engine/Events/RaycastResult.h"

namespace engine {

bool RaycastResult::Above(const RaycastResult& a, const RaycastResult& b) {
  if (a.overlay != b.overlay) return a.overlay;
  if (!a.overlay && a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  // Depth and index count within one raycaster, so they are compared only when both hits share it.
  if (a.module.Get() == b.module.Get() && a.depth != b.depth) return a.depth > b.depth;
  if (a.distance != b.distance) return a.distance < b.distance;
  if (a.module.Get() != b.module.Get()) return false;
  return a.index < b.index;
}

}  // namespace engine
