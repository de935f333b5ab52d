// The clipboard headless: held in memory, last write wins.
#include <gtest/gtest.h>

#include "engine/Platform/Clipboard.h"

namespace {

TEST(ClipboardTest, HeadlessKeepsTheLastTextInMemory) {
  engine::Clipboard::Clear();
  EXPECT_EQ(engine::Clipboard::Text(), "");
  engine::Clipboard::SetText("first");
  engine::Clipboard::SetText("line 1\nline 2");
  EXPECT_EQ(engine::Clipboard::Text(), "line 1\nline 2");
  engine::Clipboard::Clear();
  EXPECT_EQ(engine::Clipboard::Text(), "");
}

}  // namespace
