/*
 * Checks what the remote config manager answers before, during and after its start, against the
 * fixture's test server. A test first sets the server's answer and any device or app settings,
 * then builds the manager through Make, then calls Initialize and looks at the returned task. That
 * task is either complete at once, when there is nothing to ask, or needs the loop to be pumped
 * until the server's answer is in. Offline, a missing host and a failed request all leave the
 * lookups empty, but only the failed request ends the task with an error.
 */
#include "Main/Managers/RemoteConfigManager/RemoteConfigManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main/Config/GameConfig.h"
#include "Main/Config/StartupNetTestSupport.h"
#include "Main/Core/Context.h"
#include "Main/Core/Injector.h"
#include "Main/Managers/OfflineModeManager/OfflineModeManager.h"
#include "engine/AppConfig/AppConfig.h"
#include "engine/Device/Device.h"
#include "engine/RemoteConfig/RemoteConfigClient.h"

namespace remoteconfigmanagertest {

using game::RemoteConfigManager;
using startuptest::Answer;

class RemoteConfigManagerTest : public startuptest::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    _context = std::make_shared<game::Context>();
    _offline = std::make_shared<game::OfflineModeManager>();
    // The injector is built on the context, so the context has to exist by now. The manager is
    // added later, in Make, once a test has chosen its client.
    _context->Install(std::make_shared<game::Injector>(*_context), _offline, _config);
  }
  void TearDown() override {
    _manager.reset();
    _service.reset();
    _context->Dispose();
    // The default client and the current app config are shared by the whole process, and some
    // tests replace them. Left in place, they would hand this test's host to the next one.
    engine::RemoteConfigClient::ResetDefaultInstance();
    engine::AppConfig::ResetCurrent();
    StartupFixture::TearDown();
  }
  // Null picks the manager's default constructor instead of the fixture's client. Tests that pass
  // null set the app config and reset the default client beforehand. A second call replaces the
  // manager, so don't keep the earlier reference.
  RemoteConfigManager& Make(engine::RemoteConfigClient* service) {
    _manager = service != nullptr ? std::make_shared<RemoteConfigManager>(service)
                                  : std::make_shared<RemoteConfigManager>();
    _context->Install(_manager);
    _context->ApplyInstall();
    return *_manager;
  }
  // The fixture owns the client; the raw pointer is valid until the next call or TearDown.
  engine::RemoteConfigClient* Service(const std::string& url) {
    _service = std::make_unique<engine::RemoteConfigClient>(url, "remote-key-42", &Client());
    return _service.get();
  }

  std::shared_ptr<game::GameConfig> _config = std::make_shared<game::GameConfig>();
  std::shared_ptr<game::Context> _context;
  std::shared_ptr<game::OfflineModeManager> _offline;
  std::unique_ptr<engine::RemoteConfigClient> _service;
  std::shared_ptr<RemoteConfigManager> _manager;
};

TEST_F(RemoteConfigManagerTest, FetchesAndActivatesTheServiceValues) {
  Server().Set("/remote",
               Answer{200, R"({"v_1_0_12": "abc", "all_versions_dda": "def"})", "application/json"});
  RemoteConfigManager& manager = Make(Service(Server().Url("/remote")));
  EXPECT_EQ(manager.GetValue("v_1_0_12"), "") << "never opened";
  auto task = manager.Initialize();
  // The answer can't arrive until the loop runs, so the task must still be open here.
  EXPECT_FALSE(task->IsCompleted());
  ASSERT_TRUE(PumpUntil([&] { return task->IsCompleted(); }));
  EXPECT_TRUE(task->IsSuccess()) << task->Error();
  EXPECT_TRUE(manager.IsOpened());
  // VersionKey turns 1.0.12 into v_1_0_12, the first key served above.
  EXPECT_EQ(manager.GetValue(RemoteConfigManager::VersionKey("1.0.12")), "abc");
  EXPECT_EQ(manager.GetValue("all_versions_dda"), "def");
  EXPECT_EQ(manager.GetValue("v_9_9_9"), "");
}

TEST_F(RemoteConfigManagerTest, OfflineCompletesAtOnceWithoutAsking) {
  Server().Set("/remote", Answer{200, R"({"v_1_0_12": "abc"})", "application/json"});
  // Either condition alone must be enough, so each pass clears both and then sets just one.
  for (bool flag : {true, false}) {
    SCOPED_TRACE(flag ? "offline flag" : "no reachability");
    engine::Device::Reset();
    _offline->Reset();
    if (flag) {
      _offline->SwitchToOffline();
    } else {
      engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    }
    RemoteConfigManager& manager = Make(Service(Server().Url("/remote")));
    auto task = manager.Initialize();
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_TRUE(task->IsSuccess());
    // Success doesn't mean opened: the task ends without an error while the manager stays closed.
    EXPECT_FALSE(manager.IsOpened());
    EXPECT_EQ(manager.GetValue("v_1_0_12"), "");
  }
  // Lets a request that was queued by mistake reach the server; without this, an empty list could
  // just mean it was read too early.
  Drain();
  EXPECT_TRUE(Server().Requests().empty());
}

TEST_F(RemoteConfigManagerTest, ConfiguredNoReachabilitySendsNothingToTheConfiguredHost) {
  Server().Set("/remote", Answer{200, R"({"v_1_0_12": "abc"})", "application/json"});
  engine::AppConfig config;
  config.Set(engine::AppConfig::kRemoteConfigUrl, Server().Url("/remote"));
  config.Set(engine::AppConfig::kInternetReachability, "NotReachable");
  engine::AppConfig::SetCurrent(config);
  // The order counts: the config is made current first, and the device and the default client are
  // reset after it so that they take their settings from it.
  engine::Device::Reset();
  engine::RemoteConfigClient::ResetDefaultInstance();
  RemoteConfigManager& manager = Make(nullptr);
  // Nothing switched the offline flag on; the configured reachability alone gives this result.
  EXPECT_TRUE(_offline->IsOffline());
  auto task = manager.Initialize();
  EXPECT_TRUE(task->IsCompleted());
  EXPECT_TRUE(task->IsSuccess());
  Drain();
  EXPECT_TRUE(Server().Requests().empty());
  engine::Device::Reset();
}

TEST_F(RemoteConfigManagerTest, NoRemoteConfigHostAnswersEmptyValuesAtOnce) {
  engine::AppConfig config;  // the defaults name no host
  engine::AppConfig::SetCurrent(config);
  engine::RemoteConfigClient::ResetDefaultInstance();
  RemoteConfigManager& manager = Make(nullptr);
  auto task = manager.Initialize();
  EXPECT_TRUE(task->IsCompleted());
  EXPECT_TRUE(task->IsSuccess());
  EXPECT_EQ(manager.GetValue("v_1_0_12"), "");
  EXPECT_EQ(manager.GetValue("all_versions_dda"), "");
}

TEST_F(RemoteConfigManagerTest, FailureEndsTheTaskWithTheErrorAndNoSecret) {
  Server().Set("/remote", Answer{500, "boom", "text/plain"});
  RemoteConfigManager& manager = Make(Service(Server().Url("/remote")));
  auto task = manager.Initialize();
  // A 500 is a real answer that has to travel back, so this failure needs pumping, unlike the
  // offline cases.
  ASSERT_TRUE(PumpUntil([&] { return task->IsCompleted(); }));
  EXPECT_FALSE(task->IsSuccess());
  EXPECT_NE(task->Error().find("500"), std::string::npos) << task->Error();
  // The status code belongs in the error text, the client's key doesn't: an error text may end up
  // in a log.
  EXPECT_EQ(task->Error().find("remote-key-42"), std::string::npos);
  EXPECT_EQ(manager.GetValue("v_1_0_12"), "");
}

}  // namespace remoteconfigmanagertest
