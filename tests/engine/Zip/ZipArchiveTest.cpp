/*
 * Tests reading zip archives from memory and from disk, often through the call that returns the
 * first entry in one step. The archives are mostly built in memory with the writer and then read
 * back whole, damaged, under a name that must be refused or with a size limit. A failure is
 * expected as an entry that is not ok, or an archive that is not open, and not as an exception.
 */
#include "engine/Zip/ZipArchive.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Net/NetTestSupport.h"
#include "engine/Zip/ZipWriter.h"

namespace {

using engine::ZipArchive;
using engine::ZipWriter;

// Adds the entries in the order given, so the first pair becomes the first entry. A writer failure
// is recorded as a test failure and gives an empty vector, with which the test goes on.
std::vector<uint8_t> MakeZip(const std::vector<std::pair<std::string, std::string>>& entries) {
  ZipWriter writer;
  for (const auto& [name, text] : entries) writer.Add(name, text);
  std::string error;
  auto bytes = writer.Finish(&error);
  EXPECT_TRUE(bytes.has_value()) << error;
  return bytes.value_or(std::vector<uint8_t>{});
}

TEST(ZipReader, FirstEntryOfTwoAndEntriesByName) {
  auto bytes = MakeZip({{"generaldata.json", "{\"first\":1}"}, {"other.json", "second"}});
  engine::ZipEntry first = ZipArchive::ReadFirstEntry(bytes);
  ASSERT_TRUE(first.ok) << first.error;
  EXPECT_EQ(first.name, "generaldata.json");
  EXPECT_EQ(first.Text(), "{\"first\":1}");

  ZipArchive archive = ZipArchive::FromMemory(bytes);
  ASSERT_TRUE(archive.IsOpen());
  EXPECT_EQ(archive.EntryCount(), 2u);
  EXPECT_EQ(archive.Read("other.json").Text(), "second");
  EXPECT_FALSE(archive.Read("absent.json").ok);
}

TEST(ZipReader, ReadsFromAFile) {
  pdtest::TempFolder folder;
  auto bytes = MakeZip({{"a.txt", "from disk"}});
  // The stream is a temporary: it is flushed and closed at the end of this statement, before the
  // archive is opened below.
  std::ofstream(folder.File("a.zip"), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  ZipArchive archive = ZipArchive::FromFile(folder.File("a.zip"));
  ASSERT_TRUE(archive.IsOpen()) << archive.Error();
  EXPECT_EQ(archive.ReadFirst().Text(), "from disk");
  EXPECT_FALSE(ZipArchive::FromFile(folder.File("missing.zip")).IsOpen());
}

TEST(ZipReader, DamagedArchivesAreErrors) {
  auto good = MakeZip({{"a.txt", std::string(5000, 'a')}, {"b.txt", "bbb"}});
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // Both cuts damage the end record, which takes 22 bytes when it has no comment: cutting 10
  // leaves 12 of them.
  std::vector<Case> cases = {
      {"empty", {}},
      {"not a zip", std::vector<uint8_t>{'<', 'h', 't', 'm', 'l', '>', 'e', 'r', 'r', 'o', 'r'}},
      {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
      {"tail cut", std::vector<uint8_t>(good.begin(), good.end() - 10)},
  };
  // A flipped byte inside the compressed data: the checksum fails on reading.
  std::vector<uint8_t> flipped = good;
  flipped[60] ^= 0xFF;
  cases.push_back({"corrupted data", flipped});
  for (const Case& c : cases) {
    engine::ZipEntry entry = ZipArchive::ReadFirstEntry(c.bytes);
    EXPECT_FALSE(entry.ok) << c.what;
    EXPECT_FALSE(entry.error.empty()) << c.what;
  }
}

TEST(ZipReader, UnsafeEntryNamesAreRefused) {
  const char* unsafe[] = {"../x", "a/../../x", "/etc/passwd", "C:/x", "c:x", "a\\..\\x", "./x", "a//b"};
  // MakeZip expects the writer to accept these names, so it is the reader that must refuse them.
  for (const char* name : unsafe) {
    auto bytes = MakeZip({{name, "payload"}});
    engine::ZipEntry entry = ZipArchive::ReadFirstEntry(bytes);
    EXPECT_FALSE(entry.ok) << name;
    EXPECT_TRUE(entry.bytes.empty()) << name;
    EXPECT_FALSE(ZipArchive::IsSafeEntryName(name)) << name;
  }
  for (const char* name : {"x", "a/b.json", "Levels/FastFood_1.scene", "dir/"}) {
    EXPECT_TRUE(ZipArchive::IsSafeEntryName(name)) << name;
  }
}

TEST(ZipReader, EntryInflatingPastItsLimitIsRefused) {
  // A megabyte of zeros packs into about a kilobyte.
  auto bytes = MakeZip({{"bomb.bin", std::string(1024 * 1024, '\0')}});
  // The packed size gives no hint of the 1 MiB inside, so the limit has to act on the inflated
  // bytes.
  ASSERT_LT(bytes.size(), 20000u);
  engine::ZipEntry refused = ZipArchive::ReadFirstEntry(bytes, 64 * 1024);
  EXPECT_FALSE(refused.ok);
  EXPECT_TRUE(refused.bytes.empty());
  // A limit equal to the entry's size still lets it through.
  engine::ZipEntry allowed = ZipArchive::ReadFirstEntry(bytes, 1024 * 1024);
  EXPECT_TRUE(allowed.ok) << allowed.error;
  EXPECT_EQ(allowed.bytes.size(), 1024u * 1024u);
}

TEST(ZipReader, ArchiveWithoutEntriesHasNoFirstEntry) {
  // The smallest valid zip: an end-of-central-directory record alone.
  std::vector<uint8_t> empty = {0x50, 0x4b, 0x05, 0x06, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  engine::ZipEntry entry = ZipArchive::ReadFirstEntry(empty);
  EXPECT_FALSE(entry.ok);
}

}  // namespace
