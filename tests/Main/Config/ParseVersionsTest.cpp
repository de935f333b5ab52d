/*
 * Checks that ParseVersions takes its three texts from JSON held as a string in the first cell of
 * a table reply, and raises ConfigParseError when the reply or the cell is malformed.
 */
#include "Main/Config/ParseVersions.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "Main/Config/ConfigParseError.h"

namespace parseversionstest {

// dump() escapes the quotes in the cell, so its JSON travels as a plain string inside the reply's
// own JSON.
std::string Reply(const std::string& cell) {
  nlohmann::json reply = {{"range", "Versions!A1"}, {"majorDimension", "ROWS"}, {"values", {{cell}}}};
  return reply.dump();
}

TEST(ParseVersionsTest, CellGivesItsThreeTexts) {
  game::VersionsInfo info = game::ParseVersions(Reply(
      R"({"ForceVersion": "1.0.3", "NotForceVersion": "1.0.9", "UpdateAppLink": "https://store/app"})"));
  EXPECT_EQ(info.ForceVersion, "1.0.3");
  EXPECT_EQ(info.NotForceVersion, "1.0.9");
  EXPECT_EQ(info.UpdateAppLink, "https://store/app");
}

TEST(ParseVersionsTest, MalformedRepliesRaise) {
  // The first four fail inside the cell: a missing text, a number for a text, no JSON, an array
  // for an object. The rest fail in the reply around it.
  const std::string cases[] = {
      Reply(R"({"ForceVersion": "1.0.3", "NotForceVersion": "1.0.9"})"),
      Reply(R"({"ForceVersion": 1, "NotForceVersion": "1.0.9", "UpdateAppLink": "x"})"),
      Reply("not json"),
      Reply("[]"),
      R"({"range": "Versions!A1", "majorDimension": "ROWS", "values": []})",
      R"({"range": "Versions!A1", "majorDimension": "ROWS", "values": [[]]})",
      R"({"range": "Versions!A1", "majorDimension": "ROWS"})",
      R"({"error": {"code": 403, "message": "API key not valid"}})",
      "",
      "<html></html>",
  };
  for (const std::string& json : cases) {
    SCOPED_TRACE(json);
    EXPECT_THROW(game::ParseVersions(json), game::ConfigParseError);
  }
}

}  // namespace parseversionstest
