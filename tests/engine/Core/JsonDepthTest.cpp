/*
 * Checks how JsonDepth counts nesting in parsed JSON and where its default limit lies. Small
 * literals cover scalars, empty containers and mixed nesting, while Nested generates the long
 * texts. The parsed value then goes to Of for an exact count or to Within for a yes or no.
 */
#include "engine/Core/JsonDepth.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::JsonDepth;

// The innermost value is the number 1, which adds no level, so Nested(2) gives [[1]] with depth 2.
std::string Nested(int levels, const char* open = "[", const char* close = "]") {
  std::string text;
  for (int i = 0; i < levels; ++i) text += open;
  text += "1";
  for (int i = 0; i < levels; ++i) text += close;
  return text;
}

TEST(JsonDepthMeasure, CountsArraysAndObjectsAtTheirDeepest) {
  const std::pair<const char*, int> cases[] = {
      {"7", 0},
      {"\"text\"", 0},
      {"[]", 1},
      {"{}", 1},
      {"[1, [2, [3]], 4]", 3},
      {R"({"a": {"b": [1]}, "c": 2})", 3},
      {"[[], [[[]]]]", 4},
  };
  for (const auto& [text, depth] : cases) {
    EXPECT_EQ(JsonDepth::Of(nlohmann::json::parse(text)), depth) << text;
  }
  // 256 is the last depth accepted and 257 the first refused.
  EXPECT_TRUE(JsonDepth::Within(nlohmann::json::parse(Nested(256))));
  EXPECT_FALSE(JsonDepth::Within(nlohmann::json::parse(Nested(257))));
  EXPECT_EQ(JsonDepth::TooDeepMessage(), "nested deeper than 256 levels");
}

TEST(JsonDepthMeasure, HundredsOfThousandsOfLevelsAreMeasuredWithoutRecursion) {
  // Deep enough to run any recursive walk out of stack.
  nlohmann::json deep = nlohmann::json::parse(Nested(300000));
  EXPECT_EQ(JsonDepth::Of(deep, 1000000), 300000);
  EXPECT_FALSE(JsonDepth::Within(deep));
  nlohmann::json objects = nlohmann::json::parse(Nested(100000, "{\"a\":", "}"));
  EXPECT_FALSE(JsonDepth::Within(objects));
}

}  // namespace
