/*
 * Runs the release configuration download against the fixture's server and checks which archives
 * are requested, what reaches the GameConfig and how the action completes. A test publishes folder
 * names with UseRemoteConfig, registers zip answers with ServePart and then calls Run, in that
 * order, since the folder names decide the addresses. PumpUntil, WaitCompleted and Drain let
 * replies be handled between the checks. Completions collect in _results, so its length tells how
 * often the action finished and its values tell how.
 */
#include "Main/Config/DownloadReleaseConfigAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Main/Config/GameConfig.h"
#include "Main/Config/StartupNetTestSupport.h"
#include "Main/Core/ActionManager.h"
#include "Main/Core/Context.h"
#include "Main/Core/Injector.h"
#include "Main/Managers/OfflineModeManager/OfflineModeManager.h"
#include "Main/Managers/RemoteConfigManager/RemoteConfigManager.h"
#include "engine/RemoteConfig/RemoteConfigClient.h"

namespace downloadreleaseconfigtest {

using game::DownloadReleaseConfigAction;
using game::RemoteConfig;
using startuptest::Answer;

// Has to agree with the bucket set in Settings(), or the registered answers and the requested
// paths no longer meet.
const std::string kBucketPath = "/pantry-dash/jsons/";

// Tests that loop over several cases share one fixture instance, so each pass clears _results and
// calls FreshConfig itself.
class DownloadReleaseConfigActionTest : public startuptest::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    _context = std::make_shared<game::Context>();
    _offline = std::make_shared<game::OfflineModeManager>();
    _actions = std::make_shared<game::ActionManager>();
    // Installing is only half the work: ApplyInstall is called in UseRemoteConfig, after the
    // remote manager has been installed too.
    _context->Install(std::make_shared<game::Injector>(*_context), _offline, _actions);
    _context->Install(_config);
  }
  // Gives a loop's next case a configuration without loaded parts, so an earlier load can't
  // satisfy IsPartLoaded. Call it before UseRemoteConfig or ServeRelease, whose ApplyInstall
  // follows this Install.
  void FreshConfig() {
    _config = std::make_shared<game::GameConfig>();
    _context->Install(_config);
  }
  void TearDown() override {
    _remoteManager.reset();
    _remote.reset();
    _context->Dispose();
    _context.reset();
    StartupFixture::TearDown();
  }

  // Remote config answering `values`, fetched and activated.
  void UseRemoteConfig(const std::string& values) {
    // The answer is registered before the manager's Initialize fetches it.
    Server().Set("/remote", Answer{200, values, "application/json"});
    _remote = std::make_unique<engine::RemoteConfigClient>(Server().Url("/remote"), "", &Client());
    _remoteManager = std::make_shared<game::RemoteConfigManager>(_remote.get());
    _context->Install(_remoteManager);
    _context->ApplyInstall();
    auto task = _remoteManager->Initialize();
    // A failed ASSERT leaves only this helper, not the calling test, which then carries on without
    // remote values.
    ASSERT_TRUE(PumpUntil([&] { return task->IsCompleted(); }));
    ASSERT_TRUE(task->IsSuccess()) << task->Error();
  }
  // Builds the path the action is expected to ask for: ServePart("def", "dda", ...) answers
  // /pantry-dash/jsons/def/dda.zip.
  void ServePart(const std::string& folder, const std::string& file, Answer answer) {
    Server().Set(kBucketPath + folder + "/" + file + ".zip", std::move(answer));
  }
  // The entry is called part.json whatever part it carries, so a successful load shows that the
  // action doesn't pick entries by a part's name.
  static Answer ZipOf(const std::string& text) {
    return Answer{200, startuptest::Zip({{"part.json", text}})};
  }
  // Folders abc and def; the shipped ads and difficulty parts, and `general`.
  void ServeRelease(Answer general) {
    // The version key names the folder of generaldata and adsdata, while all_versions_dda names
    // the folder of dda separately.
    UseRemoteConfig(R"({"v_1_0_12": "abc", "all_versions_dda": "def"})");
    ServePart("abc", "generaldata", std::move(general));
    ServePart("abc", "adsdata", ZipOf(startuptest::ShippedText(RemoteConfig::Ads)));
    ServePart("def", "dda", ZipOf(startuptest::ShippedText(RemoteConfig::DDA)));
  }

  // The version 1.0.12 becomes the remote key v_1_0_12, which is why the remote values in these
  // tests use that key.
  DownloadReleaseConfigAction::Settings Settings() {
    DownloadReleaseConfigAction::Settings settings;
    settings.client = &Client();
    settings.storageBaseAddress = Server().Base();
    settings.bucket = "pantry-dash";
    settings.appVersion = "1.0.12";
    return settings;
  }
  // Runs the action; counts its completions.
  std::shared_ptr<DownloadReleaseConfigAction> Run() {
    auto action = std::make_shared<DownloadReleaseConfigAction>(_config.get(), Settings());
    // Subscribed before AddAction, because the action can complete inside that call: the case
    // without a version folder expects its result as soon as Run returns.
    action->SubscribeComplete(
        game::Callback<bool>::Keyed(this, "complete", [this](bool success) { _results.push_back(success); }));
    _actions->AddAction(action);
    return action;
  }
  // Returns at the first completion. A test that must rule out a second one calls Drain afterwards
  // and compares the whole of _results.
  bool WaitCompleted() {
    return PumpUntil([this] { return !_results.empty(); });
  }

  // The context shares ownership, while the action receives a plain pointer.
  std::shared_ptr<game::GameConfig> _config = std::make_shared<game::GameConfig>();
  std::shared_ptr<game::Context> _context;
  std::shared_ptr<game::OfflineModeManager> _offline;
  std::shared_ptr<game::ActionManager> _actions;
  std::unique_ptr<engine::RemoteConfigClient> _remote;
  std::shared_ptr<game::RemoteConfigManager> _remoteManager;
  // One success flag per completion, so equality with {true} means exactly one completion, and a
  // successful one.
  std::vector<bool> _results;
};

TEST_F(DownloadReleaseConfigActionTest, DownloadsTheThreePartsFromTheRemoteFolders) {
  // The folder for v_1_0_11 is a decoy: the request list below would show it if the wrong version
  // were picked.
  UseRemoteConfig(R"({"v_1_0_12": "abc", "all_versions_dda": "def", "v_1_0_11": "old"})");
  // The second entry is not valid JSON. The part still loads, so only the archive's first entry
  // can have been used.
  ServePart(
      "abc", "generaldata",
      Answer{200, startuptest::Zip({{"generaldata.json", startuptest::ShippedText(RemoteConfig::GeneralData)},
                                    {"second.json", "{broken"}})});
  ServePart("abc", "adsdata", ZipOf(startuptest::ShippedText(RemoteConfig::Ads)));
  Answer dda = ZipOf(startuptest::ShippedText(RemoteConfig::DDA));
  // Holding one of the three replies keeps the action unfinished until Release, which makes the
  // state in between observable.
  dda.held = true;
  ServePart("def", "dda", dda);

  auto action = Run();
  // Checked before any pumping, so Run itself loaded the shipped internal part. It has to come
  // first because GeneralData is refused while Internal is not loaded.
  EXPECT_TRUE(_config->IsPartLoaded(RemoteConfig::Internal))
      << "the shipped internal part, before any download";
  // Three requests less the two answered ones leave the held dda request.
  ASSERT_TRUE(PumpUntil([&] { return action->RequestsInFlight() == 1; }));
  EXPECT_TRUE(_results.empty()) << "not before the third reply";
  // A part is loaded when its own reply is handled, not after the last one.
  EXPECT_TRUE(_config->IsPartLoaded(RemoteConfig::GeneralData));
  Server().Release();
  ASSERT_TRUE(WaitCompleted()) << startuptest::AllLogs();
  Drain();
  EXPECT_EQ(_results, std::vector<bool>{true}) << startuptest::AllLogs();
  std::vector<std::string> requests = Server().Requests();
  // The three downloads overlap and may reach the server in any order, so the paths are sorted
  // before comparing. The fourth path is the remote config fetch.
  std::sort(requests.begin(), requests.end());
  EXPECT_EQ(requests, (std::vector<std::string>{"/pantry-dash/jsons/abc/adsdata.zip",
                                                "/pantry-dash/jsons/abc/generaldata.zip",
                                                "/pantry-dash/jsons/def/dda.zip", "/remote"}));
  EXPECT_EQ(action->JsonGeneralData(), startuptest::ShippedText(RemoteConfig::GeneralData))
      << "the first entry";
  EXPECT_EQ(action->JsonAds(), startuptest::ShippedText(RemoteConfig::Ads));
  EXPECT_EQ(action->JsonDDA(), startuptest::ShippedText(RemoteConfig::DDA));
  // Internal came from the shipped files, so no downloaded text is kept for it.
  EXPECT_EQ(action->JsonInternal(), "");
  for (RemoteConfig part : game::ConfigRanges::Parts()) EXPECT_TRUE(_config->IsPartLoaded(part));
  // The finished action has left the manager.
  EXPECT_EQ(_actions->Count(), 0u);
}

TEST_F(DownloadReleaseConfigActionTest, TwoFailuresCompleteOnceAndTheLateReplyChangesNothing) {
  UseRemoteConfig(R"({"v_1_0_12": "abc", "all_versions_dda": "def"})");
  // Both failures count as one outcome: two bad replies must still give a single false in
  // _results.
  ServePart("abc", "generaldata", Answer{404, "missing", "text/plain"});
  ServePart("abc", "adsdata", Answer{500, "<html>error</html>", "text/html"});
  Answer late = ZipOf(startuptest::ShippedText(RemoteConfig::DDA));
  late.held = true;
  ServePart("def", "dda", late);

  auto action = Run();
  ASSERT_TRUE(WaitCompleted());
  // The third part's request may be dropped with the action's failure before it goes out; when it
  // did reach the server, its late reply must change nothing.
  Server().WaitHeld();
  EXPECT_EQ(_results, std::vector<bool>{false});
  Server().Release();
  Drain();
  EXPECT_EQ(_results, std::vector<bool>{false}) << "completed once";
  EXPECT_EQ(action->JsonDDA(), "") << "the late reply is not taken";
  EXPECT_FALSE(_config->IsPartLoaded(RemoteConfig::DDA));
  // The count ends at zero whether the third request was dropped or answered late.
  EXPECT_EQ(action->RequestsInFlight(), 0);
}

TEST_F(DownloadReleaseConfigActionTest, PartThatDoesNotLoadFailsTheAction) {
  struct Case {
    const char* name;
    Answer answer;
    // Text the log must contain; it tells apart the stages at which a part can be refused.
    const char* logged;
  };
  // Only generaldata is bad in each case, while the ads and difficulty archives are good, so the
  // failure comes from that part. The last case arrives with status 200, so the status alone
  // doesn't reveal it; opening the archive does.
  const Case cases[] = {
      {"parse failure", ZipOf("{\"valueRanges\": [[\"broken"), "did not load"},
      {"empty archive", Answer{200, startuptest::EmptyZip()}, "Can`t load config"},
      {"empty entry", ZipOf(""), "Can`t load config"},
      {"not an archive", Answer{200, "<html>bucket error page</html>", "text/html"}, "cannot be opened"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Messages, results and loaded parts of the previous case would otherwise satisfy the checks
    // of this one.
    game::Log::ResetForTests();
    _results.clear();
    FreshConfig();
    ServeRelease(c.answer);
    auto action = Run();
    ASSERT_TRUE(WaitCompleted());
    Drain();
    EXPECT_EQ(_results, std::vector<bool>{false}) << startuptest::AllLogs();
    EXPECT_TRUE(startuptest::Logged(c.logged)) << startuptest::AllLogs();
    EXPECT_FALSE(_config->IsPartLoaded(RemoteConfig::GeneralData));
  }
}

TEST_F(DownloadReleaseConfigActionTest, DownloadWithoutAParameterFailsItsCheck) {
  auto general = nlohmann::json::parse(startuptest::ShippedText(RemoteConfig::GeneralData));
  // Range 0 is a parameter sheet with names in one row and values in the next. Renaming the cell
  // in row 2 leaves the value in row 3 without a known name.
  general["valueRanges"][0]["values"][2][1] = "MaxLivesX";  // MaxLives is no longer named
  FreshConfig();
  ServeRelease(ZipOf(general.dump()));
  Run();
  ASSERT_TRUE(WaitCompleted());
  Drain();
  EXPECT_EQ(_results, std::vector<bool>{false}) << startuptest::AllLogs();
  EXPECT_TRUE(startuptest::Logged("The parameter MaxLives is missing from the GeneralData part"))
      << startuptest::AllLogs();
  EXPECT_TRUE(startuptest::Logged("The downloaded configuration failed its parameter check"))
      << startuptest::AllLogs();
  // The check runs on tables that have already been taken in, so a failed check leaves the parts
  // loaded and only the result is false.
  for (RemoteConfig part : game::ConfigRanges::Parts()) EXPECT_TRUE(_config->IsPartLoaded(part));
  EXPECT_FALSE(_config->HasValue(game::GameParam::MaxLives));
}

TEST_F(DownloadReleaseConfigActionTest, NoFolderForThisVersionLoadsTheShippedParts) {
  struct Case {
    const char* remote;
    bool warns;
  };
  // The first case has no entry for 1.0.12, which is an ordinary situation and logs nothing. The
  // others have an entry that is refused as a folder name, which warns.
  const Case cases[] = {
      {R"({"v_1_0_11": "abc", "all_versions_dda": "def"})", false},
      {R"({"v_1_0_12": "../x", "all_versions_dda": "def"})", true},
      {R"({"v_1_0_12": "a/b", "all_versions_dda": "def"})", true},
      {R"({"v_1_0_12": "..", "all_versions_dda": "def"})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remote);
    game::Log::ResetForTests();
    _results.clear();
    FreshConfig();
    UseRemoteConfig(c.remote);
    // Taken after UseRemoteConfig, because fetching the remote values is itself a request.
    const size_t before = Server().Requests().size();
    Run();
    // Nothing is pumped between Run and this check, so the completion must happen inside Run.
    EXPECT_EQ(_results, std::vector<bool>{true}) << "at once" << startuptest::AllLogs();
    Drain();
    EXPECT_EQ(Server().Requests().size(), before) << "nothing downloaded";
    for (RemoteConfig part : game::ConfigRanges::Parts()) EXPECT_TRUE(_config->IsPartLoaded(part));
    // Compared with the flag rather than just expected, so an unwanted warning in the first case
    // fails too.
    EXPECT_EQ(startuptest::Logged("is not a folder name"), c.warns) << startuptest::AllLogs();
  }
}

TEST_F(DownloadReleaseConfigActionTest, NoDifficultyFolderUsesTheShippedDda) {
  // The difficulty folder is absent in the first text and refused for its path characters in the
  // second; both must fall back the same way.
  for (const char* remote :
       {R"({"v_1_0_12": "abc"})", R"({"v_1_0_12": "abc", "all_versions_dda": "../def"})"}) {
    SCOPED_TRACE(remote);
    _results.clear();
    FreshConfig();
    UseRemoteConfig(remote);
    ServePart("abc", "generaldata", ZipOf(startuptest::ShippedText(RemoteConfig::GeneralData)));
    ServePart("abc", "adsdata", ZipOf(startuptest::ShippedText(RemoteConfig::Ads)));
    auto action = Run();
    // Loaded within Run, while the other two parts still have to be downloaded.
    EXPECT_TRUE(_config->IsPartLoaded(RemoteConfig::DDA));
    ASSERT_TRUE(WaitCompleted());
    EXPECT_EQ(_results, std::vector<bool>{true}) << startuptest::AllLogs();
    for (const std::string& path : Server().Requests())
      EXPECT_EQ(path.find("dda"), std::string::npos) << path;
  }
}

TEST_F(DownloadReleaseConfigActionTest, ServerThatNeverAnswersEndsInFailure) {
  UseRemoteConfig(R"({"v_1_0_12": "abc", "all_versions_dda": "def"})");
  // All three replies are held and never released, so the wait can end only through the client
  // giving up.
  for (const char* file : {"generaldata", "adsdata"}) {
    Answer silent = ZipOf("{}");
    silent.held = true;
    ServePart("abc", file, silent);
  }
  Answer silent = ZipOf("{}");
  silent.held = true;
  ServePart("def", "dda", silent);
  Run();
  ASSERT_TRUE(WaitCompleted()) << "the client's low-speed limit ends the stalled transfers";
  EXPECT_EQ(_results, std::vector<bool>{false});
  EXPECT_TRUE(startuptest::Logged("error")) << startuptest::AllLogs();
}

TEST_F(DownloadReleaseConfigActionTest, AddressesFollowTheBucketPattern) {
  // The action is never started: ArchiveUrl needs nothing but the settings.
  auto action = std::make_shared<DownloadReleaseConfigAction>(_config.get(), Settings());
  EXPECT_EQ(action->ArchiveUrl("abc", "generaldata"),
            Server().Base() + "/pantry-dash/jsons/abc/generaldata.zip");
  EXPECT_EQ(game::RemoteConfigManager::VersionKey("1.0.12"), "v_1_0_12");
  EXPECT_EQ(game::RemoteConfigManager::VersionKey("2.10.0"), "v_2_10_0");
  // A folder name becomes one segment of the address. Single dots inside it are fine, as in
  // 2024.05, but two in a row, separators, spaces, percent signs and query characters are refused.
  for (const char* good : {"abc", "v1.2_x-3", "2024.05"})
    EXPECT_TRUE(DownloadReleaseConfigAction::IsFolderName(good));
  for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "a..b", "a b", "%2e%2e", "abc?x=1"})
    EXPECT_FALSE(DownloadReleaseConfigAction::IsFolderName(bad)) << bad;
}

}  // namespace downloadreleaseconfigtest
