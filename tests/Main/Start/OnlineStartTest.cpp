// The whole game started against the local hosted services of tools/ (in
// process, on 127.0.0.1, their clock fixed): the online start, and what
// each kind of bad answer of the fault table leads to.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "Main/Start/StartFixture.h"
#include "Tools/HostedServices/HostedTestSupport.h"
#include "engine/AppConfig/AppConfig.h"
#include "engine/Bundles/BundleLoader.h"
#include "engine/Net/HttpClient.h"
#include "engine/RemoteConfig/RemoteConfigClient.h"

namespace {

class OnlineStart : public starttest::StartFixture {
 protected:
  void SetUp() override {
    StartFixture::SetUp();
    ASSERT_TRUE(_server.Start()) << _server.Log();
    engine::AppConfig config = engine::AppConfig::LoadFromFolders();
    const std::string url = _server.Url();
    config.Set(engine::AppConfig::kStorageHost, _server.Host());
    config.Set(engine::AppConfig::kTimeUrl, url + "/time");
    config.Set(engine::AppConfig::kSheetsBaseAddress, url);
    config.Set(engine::AppConfig::kSheetsSpreadsheetId, "pantrydash-local");
    config.Set(engine::AppConfig::kRemoteConfigUrl, url + "/remote-config");
    config.Set(engine::AppConfig::kHttpExtraCaFile, pdtest::HostedCertificates().CaFile());
    engine::AppConfig::SetCurrent(std::move(config));
    ResetClients();
  }
  void TearDown() override {
    StartFixture::TearDown();
    ResetClients();
    engine::AppConfig::ResetCurrent();
    _server.Stop();
  }
  static void ResetClients() {
    engine::BundleLoader::ResetShared();
    engine::RemoteConfigClient::ResetDefaultInstance();
    engine::HttpClient::ResetShared();
  }

  // Frames with a little real time each, so that the server's answers come
  // in while the virtual clock runs.
  bool NetFramesUntil(const std::function<bool()>& condition, int limit = 3000) {
    for (int i = 0; i < limit; ++i) {
      if (condition()) return true;
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return condition();
  }
  bool Reached(const std::string& state) {
    std::vector<std::string> states = StateChanges();
    return std::find(states.begin(), states.end(), state) != states.end();
  }

  pdtest::HostedTestServer _server;
};

TEST_F(OnlineStart, TheStartDownloadsItsConfigurationAndTakesTheServersTime) {
  Launch();
  ASSERT_TRUE(NetFramesUntil([&] { return Reached("GamePlayState") || Reached("GameErrorState"); }))
      << _server.Log();
  EXPECT_EQ(StateChanges(), (std::vector<std::string>{"GameAgreementState", "GameUpdateState",
                                                      "GameAuthorizationState", "GameInitializeState",
                                                      "GamePlayState"}))
      << _server.Log();
  for (const char* line : {"Downloaded generaldata from release/generaldata.zip",
                           "Downloaded adsdata from release/adsdata.zip", "Downloaded dda from release/dda.zip",
                           "LoadTime ethernet date time :"})
    EXPECT_TRUE(Logged(line)) << line;
  EXPECT_FALSE(Logged("offline_mode_tip1"));
}

TEST_F(OnlineStart, BadAnswersEndInTheErrorStateOrFallBackToDeviceTime) {
  struct Case {
    tools::HostedFault fault;
    const char* logged;
    bool errorState;
  };
  const std::vector<Case> cases = {
      {{.path = "/pantry-dash/jsons/release/generaldata.zip", .truncate = true},
       "The generaldata archive cannot be opened: ", true},
      {{.path = "/time", .date = "not a date"}, "The Date header \"not a date\" did not parse", false},
      {{.path = "/time", .status = 500}, "No server time: ", false},
      {{.path = "/v4/spreadsheets/", .status = 500}, "Protocol error: HTTP status 500", true},
      {{.path = "/remote-config", .status = 500}, "Remote config failed: ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    _server.SetFaults({c.fault});
    Quit();
    engine::Preferences::Unload();
    Clear();
    ResetClients();
    Launch();
    // A returning player's start waits on the cover window for a tap on play.
    ASSERT_TRUE(NetFramesUntil([&] {
      return Reached("GamePlayState") || Reached("GameErrorState") || Logged("Open CoverWindow");
    })) << _server.Log();
    EXPECT_TRUE(NetFramesUntil([&] { return Logged(c.logged); }, 300)) << _server.Log() << [&] {
      std::string config;
      for (const std::string& line : Lines())
        if (line.find("[Config]") != std::string::npos) config += line + "\n";
      return config;
    }();
    EXPECT_EQ(Reached("GameErrorState"), c.errorState);
    if (!c.errorState) EXPECT_FALSE(Logged("LoadTime ethernet date time :1/5/2026")) << "device time";
  }
}

}  // namespace
