#include "engine/Analytics/AnalyticsService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"
#include "engine/Net/NetTestSupport.h"

namespace {

using engine::AnalyticsService;
using Parameter = engine::AnalyticsService::Parameter;

class AnalyticsServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetPersistentFolder(_folder.Path().string());
    engine::Clock::UseVirtual(engine::DateTime(2024, 5, 1, 11, 3, 7, 250, engine::DateTimeKind::Utc),
                              engine::TimeSpan(3, 0, 0));
    AnalyticsService::ResetDefaultInstance();
  }
  void TearDown() override {
    AnalyticsService::ResetDefaultInstance();
    engine::Clock::UseReal();
    engine::Paths::Reset();
  }

  static AnalyticsService& Service() { return AnalyticsService::DefaultInstance(); }

  static std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream text(engine::Files::ReadText(path).value_or(""));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }

  pdtest::TempFolder _folder;
};

TEST_F(AnalyticsServiceTest, WritesOneLinePerEventWithTimeNameAndOrderedParameters) {
  Service().LogEvent("level_extra_win");
  engine::Clock::AdvanceVirtual(2.5);
  Service().LogEvent("purchase_completed", {Parameter::Text("package_id", "gems_100"),
                                            Parameter::Double("value", static_cast<double>(4.99f)),
                                            Parameter::Text("current_level", "")});

  EXPECT_EQ(AnalyticsService::FilePath(), _folder.File("Analytics/events.jsonl"));
  const auto lines = Lines(AnalyticsService::FilePath());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], R"({"time":"2024-05-01T11:03:07.250Z","name":"level_extra_win","params":[]})");
  EXPECT_EQ(lines[1],
            R"({"time":"2024-05-01T11:03:09.750Z","name":"purchase_completed","params":[)"
            R"({"name":"package_id","text":"gems_100"},{"name":"value","double":4.989999771118164},)"
            R"({"name":"current_level","text":""}]})");

  const auto& recent = Service().RecentEvents();
  ASSERT_EQ(recent.size(), 2u);
  EXPECT_EQ(recent[1].name, "purchase_completed");
  EXPECT_EQ(recent[1].time, engine::DateTime(2024, 5, 1, 11, 3, 9, 750, engine::DateTimeKind::Utc));
  ASSERT_EQ(recent[1].parameters.size(), 3u);
  EXPECT_EQ(recent[1].parameters[1], Parameter::Double("value", static_cast<double>(4.99f)));
}

TEST_F(AnalyticsServiceTest, KeepsTheLastThousandEventsInMemory) {
  for (int i = 0; i < 1005; ++i) Service().LogEvent("event_" + std::to_string(i));
  const auto& recent = Service().RecentEvents();
  ASSERT_EQ(recent.size(), AnalyticsService::kKeptEvents);
  EXPECT_EQ(recent.front().name, "event_5");
  EXPECT_EQ(recent.back().name, "event_1004");
  EXPECT_EQ(Lines(AnalyticsService::FilePath()).size(), 1005u) << "the file keeps them all";
}

TEST_F(AnalyticsServiceTest, RollsOverPastOneMegabyteAndDeletingRemovesBothFiles) {
  const std::string padding(1000, 'x');
  const std::string path = AnalyticsService::FilePath();
  // Writes padded events until the events file rolls over; the index of the
  // event that started the new file.
  const auto writeUntilRollOver = [&](const std::string& prefix) {
    for (int i = 0;; ++i) {
      const auto before = engine::Files::Exists(path) ? std::filesystem::file_size(path) : 0;
      Service().LogEvent(prefix + std::to_string(i), {Parameter::Text("padding", padding)});
      if (std::filesystem::file_size(path) < before) return i;
    }
  };

  const int firstRoll = writeUntilRollOver("a_");
  EXPECT_GT(firstRoll, 900);
  auto older = Lines(AnalyticsService::OlderFilePath());
  auto current = Lines(AnalyticsService::FilePath());
  ASSERT_EQ(current.size(), 1u) << "a new events file starts with the line that did not fit";
  EXPECT_EQ(nlohmann::json::parse(current[0])["name"], "a_" + std::to_string(firstRoll));
  EXPECT_EQ(nlohmann::json::parse(older.front())["name"], "a_0");
  EXPECT_LE(std::filesystem::file_size(AnalyticsService::OlderFilePath()), AnalyticsService::kMaxFileBytes);
  EXPECT_GT(std::filesystem::file_size(AnalyticsService::OlderFilePath()) + current[0].size() + 1,
            AnalyticsService::kMaxFileBytes);

  writeUntilRollOver("b_");
  older = Lines(AnalyticsService::OlderFilePath());
  EXPECT_EQ(nlohmann::json::parse(older.front())["name"], "a_" + std::to_string(firstRoll))
      << "the second roll-over replaces the older file";
  EXPECT_EQ(Lines(AnalyticsService::FilePath()).size(), 1u);

  EXPECT_TRUE(AnalyticsService::DeleteFiles());
  EXPECT_FALSE(engine::Files::Exists(AnalyticsService::FilePath()));
  EXPECT_FALSE(engine::Files::Exists(AnalyticsService::OlderFilePath()));
  EXPECT_TRUE(AnalyticsService::DeleteFiles()) << "nothing left to delete is fine";
}

TEST_F(AnalyticsServiceTest, AFailedWriteThrowsWithoutThePlayersFolderAndKeepsTheEvent) {
  // A folder where the file should be: not even root can append to it.
  std::filesystem::create_directories(AnalyticsService::FilePath());
  try {
    Service().LogEvent("level_start", {Parameter::Text("current_level", "3")});
    FAIL() << "no error";
  } catch (const AnalyticsService::WriteError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("Analytics/events.jsonl"), std::string::npos) << message;
    EXPECT_EQ(message.find(_folder.Path().string()), std::string::npos) << message;
  }
  ASSERT_EQ(Service().RecentEvents().size(), 1u);
  EXPECT_EQ(Service().RecentEvents()[0].name, "level_start");

  std::filesystem::remove(AnalyticsService::FilePath());
  Service().LogEvent("level_win");
  EXPECT_EQ(Lines(AnalyticsService::FilePath()).size(), 1u)
      << "writing works again once the file can be written";
}

TEST_F(AnalyticsServiceTest, NamesAndTextsOfAnyContentGiveOneValidLine) {
  const std::string name = "tutorial \"first\" step\\one\nline two\t\x01";
  const std::string broken = "bad \xff\xfe utf8";
  Service().LogEvent(name, {Parameter::Text("text", broken), Parameter::Double("tiny", 0.00002),
                            Parameter::Double("big", 1e300)});
  const auto lines = Lines(AnalyticsService::FilePath());
  ASSERT_EQ(lines.size(), 1u);
  const auto json = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(json["name"], name);
  EXPECT_EQ(json["params"][0]["text"], "bad \xEF\xBF\xBD\xEF\xBF\xBD utf8") << "invalid bytes are replaced";
  EXPECT_EQ(json["params"][1]["double"].get<double>(), 0.00002);
  EXPECT_EQ(json["params"][2]["double"].get<double>(), 1e300);
}

}  // namespace
