/*
 * Checks how the list of enabled channels is built, saved and loaded, and how the recorder writes
 * its numbered file. Init fills Log::Channels() from an enumeration, SaveConfigurationLog writes
 * that list out by name, and LoadConfiguration replaces it from the file. The fixture points the
 * data and persistent folders into a temporary one, so the file checks work on paths of the test
 * alone.
 */
#include "LogLib/LoggerExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "LogFixture.h"
#include "LogLib/LogRecorderUtil.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"
#include "engine/Core/TempFolder.h"

using game::Channel;
using game::Log;
using game::LoggerExtension;
using logtest::LogFixture;

namespace logtest {
// Shares the name Core with the game's channels but is another type, while Sound is a name they
// lack. This shows whether channels are matched by name or by type.
enum class OtherChannels { Core = 0, Sound = 1 };
}
PD_ENUM_NAMES(logtest::OtherChannels, "LogTest.OtherChannels", {"Core", logtest::OtherChannels::Core},
              {"Sound", logtest::OtherChannels::Sound})

namespace {

class LogLibExtension : public LogFixture {
 protected:
  void SetUp() override {
    LogFixture::SetUp();
    // Set before a test asks for a path, since the list file and the recorder's folder are found
    // through these two settings.
    engine::Paths::SetDataFolder(_dir / "data");
    engine::Paths::SetPersistentFolder(_dir / "persistent");
  }
  void TearDown() override {
    // The folders are static settings, so later tests would otherwise go on using this test's
    // paths.
    engine::Paths::Reset();
    LogFixture::TearDown();
  }
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& c : Log::Channels()) names.push_back(c.Name());
    return names;
  }
  coretest::TempFolder _dir;
};

}  // namespace

TEST_F(LogLibExtension, InitEnablesEveryChannelButAudioAndStorage) {
  EXPECT_EQ(Log::Header(), "Pantrydash");
  EXPECT_TRUE(Log::IsUseTimeFormat());
  EXPECT_EQ(Log::LoggerDebugType(), game::LoggerDebugType::EngineConsole);
  const auto names = Names();
  // Three names put in front plus the 36 values of the enumeration, less the two left off: 37.
  // Error and Exception are in both parts, so they occur twice.
  ASSERT_EQ(names.size(), 3u + 36u - 2u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
            (std::vector<std::string>{"Error", "Exception", "Test", "Exception"}));
  EXPECT_EQ(std::count(names.begin(), names.end(), "Audio"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Storage"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Error"), 2);
  EXPECT_EQ(names.back(), "Tournament");
  // One enabled channel in the query is enough, even next to a disabled one; an empty value counts
  // as not enabled.
  EXPECT_TRUE(Log::IsChannelContains({Channel::Audio, Channel::State}));
  EXPECT_FALSE(Log::IsChannelContains({Channel::Audio, engine::EnumValue(), Channel::Storage}));
  // Enabled by name: another enumeration's "Core" is enabled too.
  EXPECT_TRUE(Log::IsChannelContains({logtest::OtherChannels::Core}));
  EXPECT_FALSE(Log::IsChannelContains({logtest::OtherChannels::Sound}));
  Log::Info(logtest::OtherChannels::Core, "x");
  EXPECT_EQ(_lines.back().text, std::string(kStamp) + "<b>[Core]</b>: x");
}

TEST_F(LogLibExtension, ChannelListFileRoundTripAndBadLines) {
  EXPECT_FALSE(LoggerExtension::LoadConfiguration<Channel>());  // no file yet
  const std::string path = LoggerExtension::ConfigurationPath();
  // The path is compared as text, with the .. left unresolved.
  EXPECT_EQ(path, _dir / "data/../Library/Log.txt");

  // The doubled Core checks that saving and loading keep order and duplicates.
  Log::Channels() = {Channel::Core, Channel::Map, Channel::Core};
  LoggerExtension::SaveConfigurationLog();
  EXPECT_EQ(engine::Files::ReadText(path).value(), "Core\nMap\nCore\n");
  // Emptied first, so that the names found afterwards can only come from the file.
  Log::Channels().clear();
  EXPECT_TRUE(LoggerExtension::LoadConfiguration<Channel>());
  EXPECT_EQ(Names(), (std::vector<std::string>{"Core", "Map", "Core"}));

  // One unknown name rejects the whole file: State, although valid and first, isn't taken over
  // either.
  std::ofstream(path, std::ios::trunc) << "State\r\n\r\nNotAChannel\n";
  _lines.clear();
  EXPECT_FALSE(LoggerExtension::LoadConfiguration<Channel>());
  ASSERT_EQ(_lines.size(), 1u);
  EXPECT_EQ(_lines[0].type, engine::LogType::Error);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Core", "Map", "Core"}));  // left as it was

  // Windows line ends and blank lines are accepted when each name is known.
  std::ofstream(path, std::ios::trunc) << "State\r\n\r\nUI\n";
  EXPECT_TRUE(LoggerExtension::LoadConfiguration<Channel>());
  EXPECT_EQ(Names(), (std::vector<std::string>{"State", "UI"}));

  const auto values = LoggerExtension::GetValues<Channel>();
  // Here Audio and Storage are included, as GetValues lists the enumeration and not the enabled
  // channels.
  ASSERT_EQ(values.size(), 36u);
  EXPECT_EQ(values.front(), Channel::Exception);
  EXPECT_EQ(values[20], Channel::DateTime);
  EXPECT_EQ(values.back(), Channel::Tournament);
}

TEST_F(LogLibExtension, RecorderInactiveNeverTouchesTheFileSystem) {
  game::LogRecorderUtil inactive(false, 3);
  inactive.AddLog("text");
  // Checked after AddLog, so neither creating an inactive recorder nor writing to it makes the
  // folder.
  EXPECT_FALSE(engine::Files::Exists(_dir / "persistent"));

  {
    std::ofstream old;
    engine::Files::CreateDirectories(_dir / "persistent/AnalyticLog");
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // the recorder opens the same file.
    std::ofstream(_dir / "persistent/AnalyticLog/AnalyticLog_4.txt") << "from before";
  }
  game::LogRecorderUtil recorder(true, 4);
  EXPECT_EQ(recorder.FilePath(), _dir / "persistent/AnalyticLog/AnalyticLog_4.txt");
  EXPECT_EQ(engine::Files::ReadText(recorder.FilePath()).value(), "");  // truncated
  recorder.AddLog("first");
  // Takes the first entry with it. That the second one lands in a new file shows that AddLog finds
  // its file by path for each entry.
  engine::Files::Delete(recorder.FilePath());
  recorder.AddLog("second");  // the file is made again
  // Each entry is followed by a row of underscores and a line break.
  EXPECT_EQ(engine::Files::ReadText(recorder.FilePath()).value(),
            "second___________________________________________\n");
}
