// A child process saves the profile in a loop and is killed with SIGKILL at
// arbitrary moments; after every kill the file must hold a complete profile.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "Main/Managers/DataManager/DataManager.h"
#include "ProfileTestSupport.h"
#include "engine/Core/KilledChild.h"

namespace profilecrashtest {

using game::DataManager;
using game::DataType;

struct Bulk {
  int64_t Round = 0;
  std::string Filler;
  PD_JSON_FIELDS(Round, Filler)
};

// The child: every round fills a number of slots with large records and
// writes the whole profile at once, telling the parent through the pipe.
[[noreturn]] void SaveForever(int signalFd) {
  DataManager data;
  data.Initialize();
  int64_t round = 0;
  Bulk bulk;
  bulk.Filler.assign(3000, 'x');
  while (true) {
    ++round;
    bulk.Round = round;
    for (int slot : {0, 1, 2, 4, 8, 9, 14, 29, 54}) data.Save(static_cast<DataType>(slot), bulk);
    data.SaveUpdate();
    const char tick = 1;
    if (::write(signalFd, &tick, 1) != 1) ::_exit(3);
  }
}

class ProfileCrashTest : public profiletest::ProfileFixture {};

TEST_F(ProfileCrashTest, KilledWhileSavingLeavesACompleteProfile) {
  std::mt19937 random(12345);
  int64_t lastRound = 0;
  std::string lastId;
  bool written = false;  // a child has reported a finished write
  for (int kill = 0; kill < 200; ++kill) {
    pdtest::KilledChild child([](int reportFd) { SaveForever(reportFd); });
    ASSERT_TRUE(child.Started());
    // Let it finish 0 to 2 writes, then spin a little: the kill lands
    // anywhere in the next write.
    const int writes = static_cast<int>(random() % 3);
    char tick = 0;
    for (int i = 0; i < writes; ++i) ASSERT_EQ(::read(child.ReportFd(), &tick, 1), 1);
    written = written || writes > 0;
    volatile uint64_t spin = 0;
    const uint64_t spins = random() % 200000;
    for (uint64_t i = 0; i < spins; ++i) spin = spin + i;
    ASSERT_TRUE(child.Kill()) << "the child ended by itself";

    auto text = FileText();
    if (!text) {
      ASSERT_FALSE(written) << "kill " << kill << ": the profile file is gone";
      continue;
    }
    nlohmann::json json;
    ASSERT_NO_THROW(json = nlohmann::json::parse(*text)) << "kill " << kill;
    ASSERT_EQ(json["Version"], 6);
    ASSERT_EQ(json["Datas"].size(), 255u);
    const std::string id = json["Id"];
    if (!lastId.empty()) {
      ASSERT_EQ(id, lastId) << "the profile was replaced";
    }
    lastId = id;
    // Every slot of a round is written in the same file: all equal.
    const auto first = nlohmann::json::parse(json["Datas"][0].get<std::string>());
    const int64_t round = first["Round"];
    for (int slot : {1, 2, 4, 8, 9, 14, 29, 54}) {
      const auto record = nlohmann::json::parse(json["Datas"][slot].get<std::string>());
      ASSERT_EQ(record["Round"], round);
      ASSERT_EQ(record["Filler"].get<std::string>().size(), 3000u);
    }
    lastRound = round;
  }
  EXPECT_GT(lastRound, 0);
  // The next start removes what the kills left behind.
  DataManager& data = StartAndInitialize();
  EXPECT_EQ(data.CurrentUserId(), lastId);
  for (const auto& name : FolderNames()) EXPECT_EQ(name.find(".pdtmp"), std::string::npos) << name;
}

}  // namespace profilecrashtest
