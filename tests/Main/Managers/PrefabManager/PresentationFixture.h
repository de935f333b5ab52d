#pragma once
// Shared set-up of the presentation tests: virtual frames, a scene with the
// start object, the game's logger with the log lines captured, the shipped
// data of the build, a persistent folder of the test's own, and a context
// with the template service and its loaders (the bundle loader reads the
// shipped bundles of the build; the avatar loaders have no host to ask).
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "LogLib/Log.h"
#include "LogLib/LoggerExtension.h"
#include "Main/Core/ActionManager.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Context.h"
#include "Main/Core/Injector.h"
#include "Main/Core/TaskScheduler.h"
#include "Main/Managers/PrefabManager/AsyncAvatarLoader.h"
#include "Main/Managers/PrefabManager/AsyncBotAvatarLoader.h"
#include "Main/Managers/PrefabManager/AsyncResourceFromBundleLoader.h"
#include "Main/Managers/PrefabManager/AsyncResourceLoader.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/PrefabManager/PrefabPathProvider.h"
#include "Main/Start/GameStartBehaviour.h"
#include "engine/Bundles/BundleCache.h"
#include "engine/Bundles/BundleLoader.h"
#include "engine/Core/Console.h"
#include "engine/Core/Paths.h"
#include "engine/Net/HttpClient.h"
#include "engine/Net/TempFolder.h"
#include "engine/Resources/Resources.h"
#include "engine/Runtime/Loop.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace presenttest {

// One HTTPS client for every presentation test (its completions go through
// the main-thread queue, which the frames run).
inline engine::HttpClient& PresentationHttpClient() {
  static engine::HttpClient client{engine::HttpClientOptions{}};
  return client;
}

class PresentationFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    engine::Paths::SetPersistentFolder(_persistent.Path().string());
    engine::Resources::ClearCache();
    engine::Console::SetPrintEnabled(false);
    game::Log::ResetForTests();
    game::LoggerExtension::Init<game::Channel>(game::LoggerDebugType::EngineConsole);
    _callbackId =
        engine::Console::AddLogCallback([this](const std::string& text, const std::string&, engine::LogType) {
          std::lock_guard lock(_mutex);
          _lines.push_back(text);
        });
    auto* object = engine::GameObject::Create("GameStart");
    start = object->AddComponent<game::GameStartBehaviour>();
    start->SetEnabled(false);  // its routine runner only: no start sequence
    context = std::make_shared<game::Context>();
    scheduler = std::make_shared<game::TaskScheduler>();
    actions = std::make_shared<game::ActionManager>();
    resourceLoader = std::make_shared<game::AsyncResourceLoader>();
    socialAvatars = std::make_shared<game::AsyncAvatarLoader>(&PresentationHttpClient());
    botAvatars = std::make_shared<game::AsyncBotAvatarLoader>(&PresentationHttpClient());
    pathProvider = std::make_shared<game::PrefabPathProvider>();
    prefabs = std::make_shared<game::PrefabManager>();
    context->Install(std::make_shared<game::Injector>(*context), scheduler, actions, *start, resourceLoader);
    InstallBundleLoader();
    context->InstallByType<game::ISocialAvatarLoader>(socialAvatars);
    context->InstallByType<game::IBotAvatarLoader>(botAvatars);
    context->Install(pathProvider, prefabs);
  }

  // Installs the bundle loader; tests may install another before Apply.
  virtual void InstallBundleLoader() {
    _bundleCache = std::make_unique<engine::BundleCache>((_persistent.Path() / "BundleCache").string());
    _bundleLoader =
        std::make_unique<engine::BundleLoader>(PresentationHttpClient(), *_bundleCache, PD_TEST_DATA_DIR);
    bundles = std::make_shared<game::AsyncResourceFromBundleLoader>(_bundleLoader.get());
    context->Install(bundles);
    context->InstallByType<game::IAssetBundleLoader>(bundles);
  }

  void Apply() {
    context->ApplyInstall();
    prefabs->Initialize();
  }

  void TearDown() override {
    context->Dispose();
    context.reset();
    engine::Console::RemoveLogCallback(_callbackId);
    game::Log::ResetForTests();
    engine::Console::SetPrintEnabled(true);
    engine::Resources::ClearCache();
    engine::Paths::Reset();
  }

  void Frame() { loop.StepFrame(1.0 / 60.0); }
  int64_t FrameCount() const { return engine::Time::FrameCount(); }

  bool Logged(const std::string& part) {
    std::lock_guard lock(_mutex);
    for (const auto& line : _lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  int CountLogged(const std::string& part) {
    std::lock_guard lock(_mutex);
    int n = 0;
    for (const auto& line : _lines)
      if (line.find(part) != std::string::npos) ++n;
    return n;
  }

  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"Present"};
  game::GameStartBehaviour* start = nullptr;
  std::shared_ptr<game::Context> context;
  std::shared_ptr<game::TaskScheduler> scheduler;
  std::shared_ptr<game::ActionManager> actions;
  std::shared_ptr<game::AsyncResourceLoader> resourceLoader;
  std::shared_ptr<game::AsyncResourceFromBundleLoader> bundles;  // null when a test installs another
  std::shared_ptr<game::AsyncAvatarLoader> socialAvatars;
  std::shared_ptr<game::AsyncBotAvatarLoader> botAvatars;
  std::shared_ptr<game::PrefabPathProvider> pathProvider;
  std::shared_ptr<game::PrefabManager> prefabs;

 private:
  pdtest::TempFolder _persistent;
  std::unique_ptr<engine::BundleCache> _bundleCache;
  std::unique_ptr<engine::BundleLoader> _bundleLoader;
  int _callbackId = 0;
  std::mutex _mutex;
  std::vector<std::string> _lines;
};

}  // namespace presenttest
