/*
 * Feeds argument lists to AppArgs::Parse and checks what its getters return, which input is
 * refused and how taps are split. Parse has to succeed before the getters are read; on refusal it
 * returns false and leaves a reason in Error. The same object can be parsed again, which drops the
 * taps of the earlier call.
 */
#include "engine/Runtime/AppArgs.h"

#include <gtest/gtest.h>

namespace {

TEST(AppArgsParse, KnownFlags) {
  engine::AppArgs args;
  // A value may follow its flag as the next argument or after an equals sign, as in --data=/tmp/d.
  ASSERT_TRUE(args.Parse({"--headless", "--frames", "600", "--data=/tmp/d", "--scene", "ArtGallery"}));
  EXPECT_TRUE(args.Headless());
  EXPECT_EQ(args.Frames(), 600);
  EXPECT_EQ(args.DataDir(), "/tmp/d");
  EXPECT_EQ(args.Scene(), "ArtGallery");
  EXPECT_FALSE(args.Has("--help"));

  engine::AppArgs none;
  ASSERT_TRUE(none.Parse(std::vector<std::string>{}));
  EXPECT_FALSE(none.Headless());
  // Options not given come back as empty optionals, so a missing frame count differs from 0.
  EXPECT_FALSE(none.Frames().has_value());
  EXPECT_FALSE(none.DataDir().has_value());
  EXPECT_FALSE(none.Scene().has_value());
}

TEST(AppArgsParse, BadInputIsRefusedWithAReason) {
  const std::vector<std::vector<std::string>> cases = {
      {"--frames"},
      {"--frames", "ten"},
      {"--frames", "-1"},
      {"--frames", "5x"},
      {"--bogus"},
      {"--headless=yes"},
      {"--tap", "CanvasUI/Button"},
      {"--tap", "@8"},
      {"--tap", "CanvasUI/Button@"},
      {"--tap", "CanvasUI/Button@-1"},
      {"--tap", "CanvasUI/Button@8s"},
      {"--tap"},
  };
  for (const auto& c : cases) {
    engine::AppArgs args;
    // Printing c.front() requires each case to hold at least one argument.
    EXPECT_FALSE(args.Parse(c)) << c.front();
    EXPECT_FALSE(args.Error().empty());
  }
  EXPECT_NE(engine::AppArgs::Usage("pantrydash").find("--frames"), std::string::npos);
}

TEST(AppArgsParse, TapsAreRepeatableAndSplitAtTheLastAt) {
  engine::AppArgs args;
  ASSERT_TRUE(args.Parse({"--tap", "CanvasUI/WindowLayer/OfflineMode(Clone)/Content/Close_button@8",
                          "--tap=Lobby/Map/USA(Clone)/user@mail@12.5", "--tap", "A@0"}));
  ASSERT_EQ(args.Taps().size(), 3u);
  EXPECT_EQ(args.Taps()[0].path, "CanvasUI/WindowLayer/OfflineMode(Clone)/Content/Close_button");
  EXPECT_DOUBLE_EQ(args.Taps()[0].seconds, 8.0);
  EXPECT_EQ(args.Taps()[1].path, "Lobby/Map/USA(Clone)/user@mail");
  EXPECT_DOUBLE_EQ(args.Taps()[1].seconds, 12.5);
  EXPECT_DOUBLE_EQ(args.Taps()[2].seconds, 0.0);
  ASSERT_TRUE(args.Parse(std::vector<std::string>{}));
  EXPECT_TRUE(args.Taps().empty()) << "a new parse starts afresh";
}

}  // namespace
