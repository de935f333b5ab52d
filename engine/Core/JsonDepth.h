#pragma once
// How deeply a parsed JSON document nests its arrays and objects, measured
// without recursion. Readers of outside JSON (downloaded or shipped files)
// refuse documents nested deeper than kMaxDepth before anything walks them
// recursively (copies, dumps, tree readers), so a hostile file cannot run the
// stack out.
//
//   nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
//   if (!JsonDepth::Within(j)) return fail(JsonDepth::TooDeepMessage());
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class JsonDepth {
 public:
  static constexpr int kMaxDepth = 256;

  // The nesting depth: a scalar is 0, [] and {} are 1, [[1]] is 2. Counting
  // stops at `stopAt`, which is returned when the document reaches it.
  static int Of(const nlohmann::json& value, int stopAt = kMaxDepth + 1);
  static bool Within(const nlohmann::json& value, int maxDepth = kMaxDepth) {
    return Of(value, maxDepth + 1) <= maxDepth;
  }
  // "nested deeper than 256 levels"
  static std::string TooDeepMessage(int maxDepth = kMaxDepth);
};

}  // namespace engine
