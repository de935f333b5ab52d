/*
 * Feeds small art lists to the parser and checks both what it keeps and what it refuses. A
 * readable line becomes an entry found by its sprite path, with defaults for settings left out; a
 * line that fails is skipped and reported with its number. Reports go to the caller's problem list
 * if one is passed, otherwise to the console log.
 */
#include "engine/Resources/ArtList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Console.h"

namespace {

TEST(ArtList, ReadsSettingsAndTheLineOfEachSprite) {
  auto list = engine::ArtList::Parse(
      "# comment\n"
      "Sprites/UI/Panel size=128x64 border=8,8,8,8 color=#3B6FB6\r\n"
      "\n"
      "Sprites/Tutorial/Hand pivot=0.37,0.95 ppu=50\n");
  ASSERT_EQ(list.Count(), 2u);
  const engine::ArtEntry* panel = list.Find("Sprites/UI/Panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->line, 2);
  EXPECT_EQ(panel->size.x, 128);
  EXPECT_EQ(panel->size.y, 64);
  EXPECT_EQ(panel->border.x, 8);
  // The colour is the last value before a "\r\n" ending, so the carriage return must not spoil it.
  ASSERT_TRUE(panel->color);
  const engine::ArtEntry* hand = list.Find("Sprites/Tutorial/Hand");
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->line, 4);
  EXPECT_FLOAT_EQ(hand->pivot.x, 0.37f);
  EXPECT_FLOAT_EQ(hand->pixelsPerUnit, 50);
  EXPECT_EQ(hand->size.x, 128);  // the default size
}

TEST(ArtList, UnreadableLinesAndSecondDeclarationsAreReportedAndLeftOut) {
  const std::string text =
      "Sprites/A size=64x64\n"
      "Sprites/B size=64\n"
      "Sprites/C size=5000x5000\n"
      "Sprites/D shape=round\n"
      "Sprites/A size=32x32\n";
  std::vector<engine::ArtListProblem> problems;
  auto list = engine::ArtList::Parse(text, &problems);
  ASSERT_EQ(problems.size(), 4u);
  EXPECT_EQ(problems[0].line, 2);
  EXPECT_EQ(problems[0].message, "cannot be read: Sprites/B size=64");
  EXPECT_EQ(problems[1].line, 3);
  EXPECT_EQ(problems[2].line, 4);
  EXPECT_EQ(problems[3].line, 5);
  EXPECT_EQ(problems[3].message, "declares Sprites/A again (first on line 1)");
  ASSERT_EQ(list.Count(), 1u);
  EXPECT_EQ(list.Find("Sprites/A")->size.x, 64);  // the first declaration holds

  // Without a problem list, each is a warning of the log.
  std::vector<std::string> logged;
  int id = engine::Console::AddLogCallback(
      [&](const std::string& message, const std::string&, engine::LogType) { logged.push_back(message); });
  engine::ArtList::Parse(text);
  // The callback holds a reference to the local `logged`, so it has to be gone before the test
  // ends.
  engine::Console::RemoveLogCallback(id);
  ASSERT_EQ(logged.size(), 4u);
  EXPECT_EQ(logged[0], "Art list line 2 cannot be read: Sprites/B size=64");
  EXPECT_EQ(logged[3], "Art list line 5 declares Sprites/A again (first on line 1)");
}

}  // namespace
