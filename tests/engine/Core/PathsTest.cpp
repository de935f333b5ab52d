/*
 * Checks where Paths puts the persistent and data folders and how it joins names. The persistent
 * folder is looked up from three sources, tried here from weakest to strongest: XDG_DATA_HOME, the
 * game's own variable, then an explicit setting. Paths and the environment are shared by the
 * process, so Reset runs before and after.
 */
#include "engine/Core/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Core/Files.h"
#include "engine/Core/TempFolder.h"

using engine::Paths;

TEST(CorePaths, PersistentFolderFollowsSettingEnvironmentAndXdg) {
  coretest::TempFolder dir;
  const char* savedEnv = std::getenv("PANTRYDASH_PERSISTENT");
  // Copied, because the pointer from getenv may not survive the changes below.
  const std::string saved = savedEnv ? savedEnv : "";
  ::unsetenv("PANTRYDASH_PERSISTENT");
  ::setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
  Paths::Reset();
  EXPECT_EQ(Paths::PersistentFolder(), dir / "pantrydash");
  EXPECT_TRUE(engine::Files::IsDirectory(dir / "pantrydash"));  // created on demand

  ::setenv("PANTRYDASH_PERSISTENT", (dir / "env/").c_str(), 1);
  // The variable takes effect without a Reset, and its trailing slash is dropped.
  EXPECT_EQ(Paths::PersistentFolder(), dir / "env");
  Paths::SetPersistentFolder(dir / "set");
  EXPECT_EQ(Paths::PersistentFolder(), dir / "set");

  Paths::Reset();
  if (savedEnv) {
    ::setenv("PANTRYDASH_PERSISTENT", saved.c_str(), 1);
  } else {
    ::unsetenv("PANTRYDASH_PERSISTENT");
  }
  ::unsetenv("XDG_DATA_HOME");
}

TEST(CorePaths, DataFolderAndCombine) {
  Paths::SetDataFolder("/opt/game/data/");
  EXPECT_EQ(Paths::DataFolder(), "/opt/game/data");
  Paths::Reset();
  EXPECT_FALSE(Paths::DataFolder().empty());
  EXPECT_EQ(Paths::Combine("a/", "/b"), "a/b");
  EXPECT_EQ(Paths::Combine("a", "b"), "a/b");
  EXPECT_EQ(Paths::Combine("", "b"), "b");
}

TEST(CorePaths, JoinFileNameKeepsOutsideNamesInsideTheFolder) {
  EXPECT_EQ(Paths::JoinFileName("/p/Avatars", "FB_123").value_or(""), "/p/Avatars/FB_123");
  // Leading dots are accepted; the name is refused when it is exactly . or .., or holds a
  // separator or line break.
  EXPECT_EQ(Paths::JoinFileName("/p/Avatars", "..x").value_or(""), "/p/Avatars/..x");
  for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "/etc", "a\nb"}) {
    EXPECT_FALSE(Paths::JoinFileName("/p/Avatars", bad).has_value()) << bad;
  }
}
