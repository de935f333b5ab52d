#pragma once
// Runs layout: the sizes each rect's content needs (layout elements, groups,
// images and texts), then content size fitters and layout groups place and
// size their rects, horizontally first and then vertically.
#include "engine/UI/LayoutGroup.h"

namespace engine {

class RectTransform;

class LayoutRebuilder {
 public:
  // Lays out the subtree of `root` now.
  static void ForceRebuildLayoutImmediate(RectTransform* root);
  // The layout sizes of one rect along an axis (0 horizontal, 1 vertical).
  static LayoutSizes SizesOf(RectTransform* rect, int axis);
  // False for inactive objects and those whose layout element ignores layout.
  static bool TakesPart(RectTransform* rect);
};

}  // namespace engine
