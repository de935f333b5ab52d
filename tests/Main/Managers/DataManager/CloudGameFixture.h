#pragma once
// The profile tests against the cloud server of tools/: the server on
// 127.0.0.1 with the test secret (the sign-in stand-ins sign with it), an
// HTTPS client delivering through a pump, and game instances, each with its
// own persistent folder, cloud clients, timer and profile service. The first
// instance uses the process's persistent folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Main/Core/Context.h"
#include "Main/Core/Injector.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/Application/ApplicationEvents.h"
#include "Main/Managers/DataManager/CloudClients.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/DataManager/DatabaseProxy.h"
#include "Main/Managers/ProfileTestSupport.h"
#include "engine/Accounts/PlatformSignIn.h"
#include "engine/Accounts/SocialSdk.h"
#include "engine/Cloud/CloudTestSupport.h"
#include "engine/Cloud/SignedToken.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Device/Device.h"

namespace cloudtest {

inline constexpr const char* kUsers = "Users_6";
inline constexpr const char* kAccounts = "Accounts_6";

// One game instance: its folder, cloud clients and services.
struct GameInstance {
  GameInstance(const std::string& folderPath, const std::string& url, engine::HttpClient* client)
      : folder(folderPath),
        cloud(folderPath, url, client),
        context(std::make_shared<game::Context>()),
        timer(std::make_shared<game::Timer>()),
        events(std::make_shared<game::ApplicationEvents>()),
        data(
            std::make_shared<game::DataManager>(game::DatabaseProxy::CreateIfConfigured(cloud), folderPath)) {
    context->Install(std::make_shared<game::Injector>(*context), timer, events, data);
    context->Install(cloud);
  }
  ~GameInstance() { context->Dispose(); }
  GameInstance(const GameInstance&) = delete;
  GameInstance& operator=(const GameInstance&) = delete;

  // Injects everything installed so far (tests add their services first).
  void Apply() { context->ApplyInstall(); }
  game::DatabaseProxy* Proxy() const { return dynamic_cast<game::DatabaseProxy*>(data->Database()); }
  bool Idle() const {
    auto* proxy = Proxy();
    return cloud.Connection().Pending() == 0 && (proxy == nullptr || proxy->PendingOperations() == 0);
  }
  std::string FileText() const { return engine::Files::ReadText(data->ProfilePath()).value_or(""); }

  std::string folder;
  mutable game::CloudClients cloud;
  std::shared_ptr<game::Context> context;
  std::shared_ptr<game::Timer> timer;
  std::shared_ptr<game::ApplicationEvents> events;
  std::shared_ptr<game::DataManager> data;
};

class CloudGameFixture : public profiletest::ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    ASSERT_TRUE(_server.Start());
    _secret.emplace(_server.Url());
    _client = pdtest::MakeQuickTestClient(pdtest::CloudCertificates(), _pump);
    engine::Device::SetDeviceName("Test phone");
    engine::PlatformSignIn::ResetDefaultInstance();
    engine::SocialSdk::ResetDefaultInstance();
  }
  void TearDown() override {
    _instances.clear();
    _extraFolders.clear();
    engine::PlatformSignIn::ResetDefaultInstance();
    engine::SocialSdk::ResetDefaultInstance();
    ProfileFixture::TearDown();
    _client.reset();
    _server.Stop();
    _secret.reset();
    engine::Device::Reset();
  }

  // A game instance on the process's persistent folder (the first) or a
  // folder of its own; `url` empty: the test server, "-": no server.
  GameInstance& Instance(bool ownFolder = false, const std::string& url = "") {
    std::string folder = _folder.string();
    if (ownFolder) {
      _extraFolders.push_back(std::make_unique<pdtest::TempFolder>());
      folder = _extraFolders.back()->Path().string();
    }
    const std::string address = url.empty() ? _server.Url() : (url == "-" ? std::string() : url);
    _instances.push_back(std::make_unique<GameInstance>(folder, address, _client.get()));
    return *_instances.back();
  }

  // A platform id token for the account.
  static std::string PlatformToken(const std::string& account) {
    return engine::SignedToken::Sign(
        {"platform", account, account + " Player", engine::SignedToken::NowUnixSeconds() + 3600},
        pdtest::kCloudTestSecret);
  }
  // Signs the instance in at the server as the account.
  void SignIn(GameInstance& game, const std::string& account) {
    std::optional<engine::AuthClient::Result> result;
    game.cloud.Auth().SignIn({"platform", PlatformToken(account)},
                             [&](const engine::AuthClient::Result& r) { result = r; });
    ASSERT_TRUE(_pump.PumpUntil([&] { return result.has_value(); }));
    ASSERT_EQ(result->status, engine::AuthClient::Status::Succeeded) << result->error;
  }
  // An instance with its services injected, signed in as the account (none:
  // signed out) and its profile initialised.
  GameInstance& Started(bool ownFolder = false, const std::string& account = "") {
    GameInstance& game = Instance(ownFolder);
    game.Apply();
    if (!account.empty()) SignIn(game, account);
    game.data->Initialize();
    return game;
  }
  // Runs the main thread until every request of the instance has ended.
  void Settle(GameInstance& game) {
    ASSERT_TRUE(_pump.PumpUntil([&] { return game.Idle(); }));
  }
  // Waits for a read; its SUCCESS flags in order.
  std::vector<bool> Await(const std::shared_ptr<game::DataProxy>& read) {
    auto flags = std::make_shared<std::vector<bool>>();
    read->SUCCESS.Add(game::Callback<bool>([flags](bool exists) { flags->push_back(exists); }));
    EXPECT_TRUE(_pump.PumpUntil([&] { return read->Task().IsCompleted; }));
    engine::MainThreadQueue::RunPending();
    return *flags;
  }
  // One frame of an instance: the clock moves, the main-thread queue runs,
  // then the timer's frame and post-tick.
  void Frame(GameInstance& game, double seconds = 1.0 / 60.0) {
    engine::Clock::AdvanceVirtual(seconds);
    engine::MainThreadQueue::RunPending();
    game.timer->OnFrame();
    game.timer->OnLateFrame();
  }

  std::optional<std::string> Stored(const char* node, const std::string& child) {
    return _server.Server().Value(node, child);
  }
  nlohmann::json StoredJson(const char* node, const std::string& child) {
    auto value = Stored(node, child);
    return value ? nlohmann::json::parse(*value) : nlohmann::json();
  }
  int CountLogged(const std::string& part) const {
    std::lock_guard lock(_mutex);
    int count = 0;
    for (const auto& line : _lines) count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
  }

  pdtest::CloudTestServer _server;
  std::optional<pdtest::UseSecret> _secret;
  pdtest::MainThreadPump _pump;
  std::unique_ptr<engine::HttpClient> _client;
  std::vector<std::unique_ptr<pdtest::TempFolder>> _extraFolders;
  std::vector<std::unique_ptr<GameInstance>> _instances;
};

}  // namespace cloudtest
