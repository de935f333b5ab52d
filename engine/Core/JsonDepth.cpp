/*
 * Measures nesting with an explicit stack of containers and their depths, so deep input uses heap
 * memory instead of call stack.
 */
#include "engine/Core/JsonDepth.h"

#include <utility>
#include <vector>

namespace engine {

int JsonDepth::Of(const nlohmann::json& value, int stopAt) {
  if (!value.is_structured()) return 0;
  int deepest = 0;
  std::vector<std::pair<const nlohmann::json*, int>> stack;
  stack.emplace_back(&value, 1);
  while (!stack.empty()) {
    auto [node, depth] = stack.back();
    stack.pop_back();
    if (depth > deepest) deepest = depth;
    if (deepest >= stopAt) return stopAt;
    for (const nlohmann::json& child : *node) {
      // Scalars add no level and are not pushed: [[1]] pushes depths 1 and 2, giving 2.
      if (child.is_structured()) stack.emplace_back(&child, depth + 1);
    }
  }
  return deepest;
}

std::string JsonDepth::TooDeepMessage(int maxDepth) {
  return "nested deeper than " + std::to_string(maxDepth) + " levels";
}

}  // namespace engine
