/*
 * Tests file writing that either replaces the target completely or leaves it as it was. Failures
 * are reported by return value and as one logged error; the tests provoke them with a failure
 * counter and with a folder in the way of the target. Further tests cover the removal of leftover
 * temporary files and the plain append, delete and folder calls. The work is done in a temporary
 * folder owned by the fixture.
 */
#include "engine/Core/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Core/Console.h"
#include "engine/Core/TempFolder.h"

using engine::Files;

namespace {

class CoreFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Console::SetPrintEnabled(false); }
  void TearDown() override {
    // The failure counter is static, so a failure left unused would hit a write in a later test.
    Files::FailNextWritesForTests(0);
    engine::Console::SetPrintEnabled(true);
  }
  // Counts direct entries, folders included, without descending; a forgotten temporary file would
  // raise the number.
  size_t CountEntries() const {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(_dir.Path())) ++n;
    return n;
  }
  coretest::TempFolder _dir;
};

}  // namespace

TEST_F(CoreFilesTest, AtomicWriteReplacesAndReadsBack) {
  const std::string path = _dir / "nested/profile.json";
  EXPECT_FALSE(Files::ReadText(path).has_value());
  // The folder "nested" does not exist yet; the write has to create it.
  ASSERT_TRUE(Files::WriteAtomic(path, std::string_view("first")));
  ASSERT_TRUE(Files::WriteAtomic(path, std::string_view("second, longer"), false));
  EXPECT_EQ(Files::ReadText(path).value(), "second, longer");
  const std::vector<uint8_t> bytes = {0, 1, 255};
  ASSERT_TRUE(Files::WriteAtomic(path, std::span<const uint8_t>(bytes)));
  EXPECT_EQ(Files::ReadBytes(path).value(), bytes);
  // Nothing but the target is left in the folder.
  size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(_dir / "nested")) ++n;
  EXPECT_EQ(n, 1u);
}

TEST_F(CoreFilesTest, FailedWriteLeavesTheOldFileAndNoTemporary) {
  const std::string path = _dir / "data.txt";
  ASSERT_TRUE(Files::WriteAtomic(path, std::string_view("old contents")));
  int errors = 0;
  const int id =
      engine::Console::AddLogCallback([&](const std::string&, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Error) ++errors;
      });
  Files::FailNextWritesForTests(1);
  EXPECT_FALSE(Files::WriteAtomic(path, std::string_view("new contents that never land")));
  EXPECT_EQ(Files::ReadText(path).value(), "old contents");
  // The one entry is data.txt, so the failed write removed its temporary file.
  EXPECT_EQ(CountEntries(), 1u);
  EXPECT_EQ(errors, 1);

  // A rename that cannot happen (a folder in the way) fails the same way.
  const std::string folderTarget = _dir / "sub";
  // A file cannot be renamed over a folder, and the inner "keep" shows that the folder was not
  // cleared to make room.
  std::filesystem::create_directories(folderTarget + "/keep");
  EXPECT_FALSE(Files::WriteAtomic(folderTarget, std::string_view("x")));
  EXPECT_TRUE(Files::IsDirectory(folderTarget + "/keep"));
  // data.txt and sub.
  EXPECT_EQ(CountEntries(), 2u);
  engine::Console::RemoveLogCallback(id);
}

TEST_F(CoreFilesTest, StaleTemporariesAreRemovedAndOthersKept) {
  // A temporary name ends in two numbers joined by a hyphen and then ".pdtmp". The other list
  // holds near misses that must survive: no numbers at all, the second number missing, and letters
  // in place of the first.
  const char* ours[] = {"profile.json.1234-1.pdtmp", "a.9-77.pdtmp"};
  const char* theirs[] = {"profile.json", "notes.pdtmp", "x.12-.pdtmp", "y.ab-1.pdtmp"};
  for (const char* name : ours) std::ofstream(_dir / name) << "partial";
  for (const char* name : theirs) std::ofstream(_dir / name) << "keep";
  EXPECT_EQ(Files::RemoveStaleTemporaries(_dir.Path()), 2);
  for (const char* name : ours) EXPECT_FALSE(Files::Exists(_dir / name));
  for (const char* name : theirs) EXPECT_TRUE(Files::Exists(_dir / name));
  // A missing folder counts as nothing to remove, not as an error.
  EXPECT_EQ(Files::RemoveStaleTemporaries(_dir / "missing"), 0);
}

TEST_F(CoreFilesTest, DeleteAppendAndFolders) {
  const std::string path = _dir / "a/b/log.txt";
  // The first append creates both the missing folders and the file.
  EXPECT_TRUE(Files::AppendText(path, "one\n"));
  EXPECT_TRUE(Files::AppendText(path, "two\n"));
  EXPECT_EQ(Files::ReadText(path).value(), "one\ntwo\n");
  EXPECT_TRUE(Files::Delete(path));
  EXPECT_FALSE(Files::Exists(path));
  // Delete promises that the file is gone afterwards, so an absent file is a success.
  EXPECT_TRUE(Files::Delete(path));  // already gone
  EXPECT_TRUE(Files::CreateDirectories(_dir / "x/y"));
  EXPECT_TRUE(Files::IsDirectory(_dir / "x/y"));
}
