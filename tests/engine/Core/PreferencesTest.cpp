/*
 * Stores values through Preferences, saves them and reads them back from preferences.json in a
 * temporary folder. Unload drops the values in memory, so the next access has to load the file;
 * without it the getters would only show what was just set. The cases cover a plain round trip,
 * text that is not UTF-8 and a file that does not parse.
 */
#include "engine/Core/Preferences.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"
#include "engine/Core/TempFolder.h"

using engine::Preferences;

namespace {

class CorePreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Console::SetPrintEnabled(false);
    // The folder is set before Unload, so the first access of the test loads from the temporary
    // folder and not from the real one.
    engine::Paths::SetPersistentFolder(_dir.Path());
    Preferences::Unload();
  }
  void TearDown() override {
    // Unloaded here too, so that values from this test do not reach the next user of Preferences.
    Preferences::Unload();
    engine::Paths::Reset();
    engine::Console::SetPrintEnabled(true);
  }
  // Lives until after TearDown, so the folder still exists while Preferences is unloaded.
  coretest::TempFolder _dir;
};

}  // namespace

TEST_F(CorePreferencesTest, RoundTripThroughTheFile) {
  Preferences::SetInt("lives", 5);
  Preferences::SetFloat("volume", 0.3f);
  Preferences::SetFloat("whole", 2.0f);
  Preferences::SetString("name", "Chef \"Ana\"\n");
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");
  ASSERT_TRUE(Preferences::Save());
  EXPECT_TRUE(engine::Files::Exists(_dir / "preferences.json"));

  Preferences::Unload();
  EXPECT_EQ(Preferences::GetInt("lives"), 5);
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.3f);
  // A whole number saved as a float must still read as a float; the integer under "lives" does
  // not, and gives the default below.
  EXPECT_EQ(Preferences::GetFloat("whole"), 2.0f);
  EXPECT_EQ(Preferences::GetString("name"), "Chef \"Ana\"\n");
  EXPECT_FALSE(Preferences::HasKey("gone"));
  // Wrong type or missing key: the default.
  EXPECT_EQ(Preferences::GetInt("name", -1), -1);
  EXPECT_EQ(Preferences::GetFloat("lives", 9.5f), 9.5f);
  EXPECT_EQ(Preferences::GetString("missing", "d"), "d");

  Preferences::DeleteAll();
  ASSERT_TRUE(Preferences::Save());
  Preferences::Unload();
  EXPECT_FALSE(Preferences::HasKey("lives"));
}

TEST_F(CorePreferencesTest, TextThatIsNotUtf8IsSavedWithReplacementsAndLaterSavesGoOn) {
  // The literal is split because A is a hex digit and would otherwise be read as part of \xfe.
  Preferences::SetString("name", std::string("Chef \xff\xfe"
                                             "Ana"));
  Preferences::SetInt("lives", 3);
  EXPECT_TRUE(Preferences::Save());
  Preferences::SetInt("lives", 4);
  EXPECT_TRUE(Preferences::Save());
  Preferences::Unload();
  // The two invalid bytes each become one U+FFFD, which is EF BF BD in UTF-8.
  EXPECT_EQ(Preferences::GetString("name"),
            "Chef \xEF\xBF\xBD\xEF\xBF\xBD"
            "Ana");
  EXPECT_EQ(Preferences::GetInt("lives"), 4);
}

TEST_F(CorePreferencesTest, CorruptFileIsLoggedAndStartsEmpty) {
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load.
  std::ofstream(_dir / "preferences.json") << "{\"lives\": 5,";
  int errors = 0;
  const int id =
      engine::Console::AddLogCallback([&](const std::string&, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Error) ++errors;
      });
  // This first access triggers the load, which logs one error and keeps the bad text under a
  // .corrupt name.
  EXPECT_FALSE(Preferences::HasKey("lives"));
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(engine::Files::ReadText(_dir / "preferences.json.corrupt").value(), "{\"lives\": 5,");
  Preferences::SetInt("lives", 3);
  ASSERT_TRUE(Preferences::Save());
  Preferences::Unload();
  EXPECT_EQ(Preferences::GetInt("lives"), 3);
  engine::Console::RemoveLogCallback(id);
}
