/*
 * Checks that escaping a path segment percent-encodes separators, spaces and each UTF-8 byte,
 * while unreserved characters pass unchanged.
 */
#include "engine/Net/UrlEscape.h"

#include <gtest/gtest.h>

TEST(NetUrlEscape, ASegmentCanAddNoSeparatorOfItsOwn) {
  EXPECT_EQ(engine::UrlEscape::Segment("AvatarBot_01-a.b~"), "AvatarBot_01-a.b~");
  EXPECT_EQ(engine::UrlEscape::Segment("1?a=b&c#d"), "1%3Fa%3Db%26c%23d");
  EXPECT_EQ(engine::UrlEscape::Segment("../x y"), "..%2Fx%20y");
  EXPECT_EQ(engine::UrlEscape::Segment("\xC3\xA9%"), "%C3%A9%25");
}
