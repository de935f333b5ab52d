/*
 * Checks that SecureStore keeps named values in a file only its owner can read, and that they
 * outlast the object that wrote them. The tests write through one store and then open a second on
 * the same path, because a fresh object has to get its values from disk. Failure cases cover a
 * file that does not parse and a write that fails.
 */
#include "engine/Device/SecureStore.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"
#include "engine/Net/NetTestSupport.h"

namespace {

using engine::SecureStore;

// Gives the permission bits without the file type, or 0 when the file cannot be examined, which
// matches no mode expected here.
unsigned Mode(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return 0;
  return st.st_mode & 0777;
}

TEST(DeviceSecureStore, KeepsValuesOwnerOnlyAcrossInstances) {
  pdtest::TempFolder folder;
  std::string path = folder.File("SecureStore");
  // An older file that anyone could read is replaced by an owner-only one.
  ASSERT_TRUE(engine::Files::WriteAtomic(path, R"({"Old": "value"})"));
  // Confirms that the file starts readable by others; otherwise the 0600 check below would prove
  // nothing.
  ASSERT_EQ(Mode(path), 0644u);
  {
    SecureStore store(path);
    EXPECT_EQ(store.Get("Old").value_or(""), "value");
    EXPECT_TRUE(store.Set("SocialAccessToken", "tok-1"));
    EXPECT_TRUE(store.Set("CloudSession", "session \"quoted\""));
    EXPECT_TRUE(store.Remove("Old"));
    // Removing a key that is not there counts as success.
    EXPECT_TRUE(store.Remove("NeverThere"));
  }
  EXPECT_EQ(Mode(path), 0600u);
  SecureStore again(path);
  EXPECT_EQ(again.Get("SocialAccessToken").value_or(""), "tok-1");
  EXPECT_EQ(again.Get("CloudSession").value_or(""), "session \"quoted\"");
  EXPECT_FALSE(again.Get("Old").has_value());
  EXPECT_TRUE(again.Clear());
  EXPECT_FALSE(engine::Files::Exists(path));
  // Clear has to empty the values in memory as well as delete the file.
  EXPECT_FALSE(again.Get("SocialAccessToken").has_value());
  EXPECT_FALSE(SecureStore(path).Get("CloudSession").has_value());
}

TEST(DeviceSecureStore, UnreadableFileIsEmptyAndItsContentIsNeverLogged) {
  pdtest::TempFolder folder;
  std::string path = folder.File("SecureStore");
  ASSERT_TRUE(engine::Files::WriteAtomic(path, "tok-SECRET-123 not json"));
  // Capture starts before the store is made, so a message is caught whether the file is read now
  // or at the first Get.
  pdtest::ConsoleCapture capture;
  SecureStore store(path);
  EXPECT_FALSE(store.Get("CloudSession").has_value());
  // The problem must be reported, but without quoting the content, which may hold a token.
  EXPECT_NE(capture.All().find("not readable"), std::string::npos) << capture.All();
  EXPECT_EQ(capture.All().find("tok-SECRET-123"), std::string::npos);
  // The next change replaces the unreadable file.
  EXPECT_TRUE(store.Set("CloudSession", "s"));
  EXPECT_EQ(SecureStore(path).Get("CloudSession").value_or(""), "s");
}

TEST(DeviceSecureStore, FailedWriteKeepsWhatTheFileHolds) {
  pdtest::TempFolder folder;
  std::string path = folder.File("SecureStore");
  SecureStore store(path);
  ASSERT_TRUE(store.Set("A", "1"));
  pdtest::ConsoleCapture capture;
  // Just one write fails, the one made by the next Set.
  engine::Files::FailNextWritesForTests(1);
  EXPECT_FALSE(store.Set("A", "2"));
  // The old value must be back in memory too, or this object would disagree with the file until it
  // is reopened.
  EXPECT_EQ(store.Get("A").value_or(""), "1");
  EXPECT_EQ(SecureStore(path).Get("A").value_or(""), "1");
}

TEST(DeviceSecureStore, DefaultsToThePersistentFolder) {
  pdtest::TempFolder folder;
  engine::Paths::SetPersistentFolder(folder.Path().string());
  EXPECT_EQ(SecureStore::DefaultPath(), folder.File("SecureStore"));
  EXPECT_EQ(SecureStore().FilePath(), folder.File("SecureStore"));
  // The folder setting is shared by the process and would otherwise point later tests at a deleted
  // folder.
  engine::Paths::Reset();
}

}  // namespace
