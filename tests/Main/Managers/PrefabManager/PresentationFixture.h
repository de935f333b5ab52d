#pragma once
// Shared set-up of the presentation tests: virtual frames, a scene with the
// start object, the game's logger with the log lines captured, the shipped
// data of the build, and a context with the template service and its loaders.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "LogLib/Log.h"
#include "LogLib/LoggerExtension.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Context.h"
#include "Main/Core/Injector.h"
#include "Main/Core/TaskScheduler.h"
#include "Main/Managers/PrefabManager/AsyncResourceLoader.h"
#include "Main/Managers/PrefabManager/NoBundleLoader.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/PrefabManager/PrefabPathProvider.h"
#include "Main/Managers/PrefabManager/ShippedAvatarLoader.h"
#include "Main/Support/GameStartBehaviour.h"
#include "engine/Core/Console.h"
#include "engine/Core/Paths.h"
#include "engine/Resources/Resources.h"
#include "engine/Runtime/Loop.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace presenttest {

class PresentationFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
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
    context = std::make_shared<game::Context>();
    scheduler = std::make_shared<game::TaskScheduler>();
    resourceLoader = std::make_shared<game::AsyncResourceLoader>();
    avatars = std::make_shared<game::ShippedAvatarLoader>();
    pathProvider = std::make_shared<game::PrefabPathProvider>();
    prefabs = std::make_shared<game::PrefabManager>();
    context->Install(std::make_shared<game::Injector>(*context), scheduler, *start, resourceLoader);
    InstallBundleLoader();
    context->InstallByType<game::ISocialAvatarLoader>(avatars);
    context->InstallByType<game::IBotAvatarLoader>(avatars);
    context->Install(pathProvider, prefabs);
  }

  // Installs the bundle loader; tests may install another before Apply.
  virtual void InstallBundleLoader() {
    context->InstallByType<game::IAssetBundleLoader>(std::make_shared<game::NoBundleLoader>());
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
  std::shared_ptr<game::AsyncResourceLoader> resourceLoader;
  std::shared_ptr<game::ShippedAvatarLoader> avatars;
  std::shared_ptr<game::PrefabPathProvider> pathProvider;
  std::shared_ptr<game::PrefabManager> prefabs;

 private:
  int _callbackId = 0;
  std::mutex _mutex;
  std::vector<std::string> _lines;
};

}  // namespace presenttest
