/*
 * Checks that text is shortened without splitting a UTF-8 character and that log text cannot start
 * a new line or hide control bytes. CutBytes limits bytes, while ForLog limits characters and
 * marks a cut with dots. The last test follows a long server reason through DescribeFailure.
 */
#include "engine/Core/Utf8Text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/Cloud/CloudConnection.h"

namespace {

using engine::Utf8Text;

TEST(Utf8Text, CutsBytesOnACharacterBoundary) {
  const std::string coffee = "\xE2\x98\x95";  // three bytes
  struct Case {
    std::string text;
    size_t max;
    std::string expected;
  };
  // "ab" plus the cup is 5 bytes, so a limit of 4 falls inside the cup and the cut goes back to 2.
  const Case cases[] = {
      {"abc", 5, "abc"},
      {"abcdef", 3, "abc"},
      {"ab" + coffee, 4, "ab"},
      {"ab" + coffee, 5, "ab" + coffee},
      {"a\xC3\xA9", 2, "a"},
      {coffee + coffee, 3, coffee},
      {"", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8Text::CutBytes(c.text, c.max), c.expected) << c.text;
}

TEST(Utf8Text, ForLogEscapesWhatCouldForgeOrBreakALine) {
  struct Case {
    std::string text;
    size_t max;
    std::string expected;
  };
  // The length 6 keeps the text after the embedded zero byte. Backslashes are escaped too, so an
  // escape cannot be confused with text that looked like one.
  const Case cases[] = {
      {"/db/a\nPOST /auth/signIn -> 200", 200, "/db/a\\x0APOST /auth/signIn -> 200"},
      {std::string("a\0b\r\t\x7F", 6), 200, "a\\x00b\\x0D\\x09\\x7F"},
      {"back\\slash", 200, "back\\x5Cslash"},
      {"caf\xC3\xA9 \xE2\x98\x95", 200, "caf\xC3\xA9 \xE2\x98\x95"},
      {"bad \xFF\xC3 end", 200, "bad \\xFF\\xC3 end"},
      {"overlong \xC0\xAF", 200, "overlong \\xC0\\xAF"},
      {"\xC3\xA9\xC3\xA9\xC3\xA9", 2, "\xC3\xA9\xC3\xA9..."},
      {"abc", 3, "abc"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8Text::ForLog(c.text, c.max), c.expected) << c.text;
}

TEST(Utf8Text, AServersReasonIsCutOnACharacterBoundary) {
  engine::HttpResponse response;
  response.status = 400;
  response.error = engine::HttpErrorKind::Protocol;
  // The two-byte character fills bytes 200 and 201, so a cut at 200 would leave half of it.
  std::string reason = std::string(199, 'r') + "\xC3\xA9" + "tail";
  std::string body = nlohmann::json{{"error", reason}}.dump();
  response.body.assign(body.begin(), body.end());
  std::string text = engine::CloudConnection::DescribeFailure(response);
  EXPECT_TRUE(text.ends_with(": " + std::string(199, 'r'))) << text;
  // dump throws on invalid UTF-8, which half a character would be.
  EXPECT_NO_THROW((void)nlohmann::json(text).dump());
}

}  // namespace
