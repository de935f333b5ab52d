// The whole game started against the local hosted services of tools/ (in
// process, on 127.0.0.1, their clock fixed): the online start, what each
// kind of bad answer of the fault table leads to, and a server that goes
// away while a signed-in player with a linked profile is in the lobby.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <thread>

#include "Main/Start/StartFixture.h"
#include "Main/Managers/DataManager/CloudClients.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/DataManager/DatabaseProxy.h"
#include "Main/Managers/GoogleLoginManager/GoogleLoginManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/PrefabManager/AsyncResourceFromBundleLoader.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"
#include "Main/UI/Popups/OfflineMode/OfflineModePopupMediator.h"
#include "Main/UI/Popups/OfflineMode/OfflineModePopupView.h"
#include "Main/UI/TextOverride.h"
#include "Tools/HostedServices/HostedTestSupport.h"
#include "engine/Accounts/PlatformSignIn.h"
#include "engine/AppConfig/AppConfig.h"
#include "engine/Bundles/BundleLoader.h"
#include "engine/Core/Files.h"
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
    config.Set(engine::AppConfig::kDatabaseUrl, url);
    config.Set(engine::AppConfig::kSignInTokenSecret, pdtest::kHostedTestSecret);
    config.Set(engine::AppConfig::kHttpExtraCaFile, pdtest::HostedCertificates().CaFile());
    engine::AppConfig::SetCurrent(std::move(config));
    ResetClients();
    engine::PlatformSignIn::ResetDefaultInstance();
  }
  void TearDown() override {
    StartFixture::TearDown();
    ResetClients();
    engine::PlatformSignIn::ResetDefaultInstance();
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

  // The game quits; the next start on the same folder, with no line of the
  // run before.
  void Relaunch() {
    Quit();
    engine::Preferences::Unload();
    Clear();
    ResetClients();
    Launch();
    Frame();
  }
  // No database request of the game is queued or on its way.
  bool CloudIdle() {
    auto* proxy = dynamic_cast<game::DatabaseProxy*>(Get<game::DataManager>()->Database());
    return Get<game::CloudClients>()->Connection().Pending() == 0 &&
           (proxy == nullptr || proxy->PendingOperations() == 0);
  }
  std::vector<std::string> LinesWith(const std::string& part) {
    std::vector<std::string> found;
    for (const std::string& line : Lines())
      if (line.find(part) != std::string::npos) found.push_back(line);
    return found;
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
    if (!c.errorState) {
      EXPECT_FALSE(Logged("LoadTime ethernet date time :1/5/2026")) << "device time";
    }
  }
}

TEST_F(OnlineStart, TheServerGoneMidRunKeepsTheSaveOnTheDeviceAndTheNextStartPlaysOffline) {
  const std::string bundle = _server.Url() + "/pantry-dash/AddressableAssets/Android/1/remotesample_standalonewindows";
  // A first start signs in and links its profile, as the account windows do.
  Launch();
  ASSERT_TRUE(NetFramesUntil([&] { return Reached("GamePlayState"); })) << _server.Log();
  engine::PlatformSignIn::DefaultInstance().SetAccount(engine::PlatformSignIn::Account{"K", "K Player"});
  Get<game::GoogleLoginManager>()->Login();
  ASSERT_TRUE(NetFramesUntil([&] { return Get<game::CloudClients>()->Auth().IsSignedIn(); })) << _server.Log();
  auto* data = Get<game::DataManager>();
  ASSERT_TRUE(data->LinkAccount("K", data->CurrentUser(), game::LoginAppType::Google));
  ASSERT_TRUE(NetFramesUntil([&] { return CloudIdle(); }));
  const std::string id = data->CurrentUserId();
  ASSERT_NE(_server.Log().find("PUT /db/Users_6/" + id + " -> 200"), std::string::npos) << _server.Log();

  // The next start reaches the lobby, which preloads the downloaded bundle.
  // The first start was stamped on the device's clock (today) before the
  // server's (fixed in January 2026) came in: a player of no age, not of a
  // negative one.
  Relaunch();
  ASSERT_TRUE(NetFramesUntil([&] { return Get<game::WindowManager>()->IsOpen(game::WindowPopUp::CoverWindow); }))
      << _server.Log();
  Frames(40);  // its show
  ASSERT_TRUE(Tap("CanvasUI/WindowLayer/Cover(Clone)/Content/PlayButton"));
  ASSERT_TRUE(NetFramesUntil([&] { return StateName() == "LobbyState" && Logged("Loaded bundle " + bundle); }))
      << StateName() << "\n" << _server.Log();
  data = Get<game::DataManager>();
  EXPECT_FALSE(data->CurrentUser().IsLocal());
  ASSERT_TRUE(NetFramesUntil([&] { return !data->IsSavePending() && CloudIdle(); }));

  _server.Stop();
  Clear();
  data->SaveInt(game::DataType::DynamicDifficultyAdjustment, 7);
  ASSERT_TRUE(NetFramesUntil([&] { return !data->IsSavePending() && CloudIdle(); }));
  const auto saved = game::DataManager::Deserialize<game::DataManager::User>(
      engine::Files::ReadText(data->ProfilePath()).value_or(""));
  EXPECT_EQ(saved.Datas[static_cast<size_t>(game::DataType::DynamicDifficultyAdjustment)], "7");

  // A bundle the cache no longer holds (a state change let go of the loaded
  // one) is asked for: five attempts, then the warning.
  auto* bundles = Get<game::AsyncResourceFromBundleLoader>();
  bundles->Collect();
  engine::BundleLoader::Shared().Cache().ClearAllVersions("remotesample_standalonewindows");
  ASSERT_FALSE(bundles->IsCached("RemoteSample"));
  bundles->Download("RemoteSample");
  EXPECT_TRUE(NetFramesUntil([&] { return Logged("Could not load from " + bundle); }, 600));
  EXPECT_EQ(Count("Could not load from "), 1);
  EXPECT_FALSE(bundles->IsCached("RemoteSample"));

  // The failed write surfaces once, when the profile service lets go of the
  // database at the quit.
  ASSERT_TRUE(NetFramesUntil([&] { return !data->IsSavePending() && CloudIdle(); }));
  Quit();
  const std::vector<std::string> cloudLines = LinesWith("[CloudServices]");
  ASSERT_EQ(cloudLines.size(), 1u) << ::testing::PrintToString(cloudLines);
  EXPECT_NE(cloudLines[0].find("A database write failed: Users_6: "), std::string::npos) << cloudLines[0];
  const auto before = game::DataManager::Deserialize<game::DataManager::User>(
      engine::Files::ReadText(Folder() / "DataManager_User").value_or(""));
  ASSERT_EQ(before.Id, id);

  // Without the server: the error state and the offline popup's start
  // wording, on the profile as it was left.
  Relaunch();
  ASSERT_TRUE(NetFramesUntil([&] { return Reached("GameErrorState"); }));
  EXPECT_TRUE(Logged("Change state Game.States.GameErrorState"));
  data = Get<game::DataManager>();
  EXPECT_EQ(data->CurrentUserId(), id);
  // Every slot as the last run left it, but the session count this start
  // has added itself.
  ASSERT_EQ(data->CurrentUser().Datas.size(), before.Datas.size());
  for (size_t slot = 0; slot < before.Datas.size(); ++slot) {
    if (slot == static_cast<size_t>(game::DataType::Sessions)) continue;
    EXPECT_EQ(data->CurrentUser().Datas[slot], before.Datas[slot]) << "slot " << slot;
  }
  EXPECT_EQ(data->LoadInt(game::DataType::DynamicDifficultyAdjustment), 7);
  const auto sessions = [](const game::DataManager::User& user) {
    return nlohmann::json::parse(user.Datas[static_cast<size_t>(game::DataType::Sessions)].value_or("{}"))
        .value("CountSession", -1);
  };
  EXPECT_EQ(sessions(data->CurrentUser()), sessions(before) + 1);
  auto* windows = Get<game::WindowManager>();
  ASSERT_TRUE(NetFramesUntil([&] { return windows->IsOpen(game::WindowPopUp::OfflineModePopup); }, 300));
  Frames(40);
  auto* popup = dynamic_cast<game::OfflineModePopupMediator*>(
      windows->GetMediatorByWindowType(game::WindowPopUp::OfflineModePopup));
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->View(), nullptr);
  EXPECT_EQ(popup->View()->DescriptionText()->GetText(),
            Get<game::LocalizationManager>()->Get("offline_mode_tip1"));
}

}  // namespace
