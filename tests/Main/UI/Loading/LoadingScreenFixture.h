#pragma once
// The "Main" scene with its loading screen, the game's timer ticking from the
// frames (TICK in the update phase, POST_TICK in the late update, as the
// start object drives it), the touch input, the audio, the loading,
// localisation and window services. Frames are virtual; Frames(n, dt) steps n
// frames of dt seconds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main/Config/ConfigRanges.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/Application/ApplicationEvents.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/InputManager/IWindowInputState.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/LoadingManager/LoadingManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/PrefabManager/PresentationFixture.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/Support/MainSceneViews.h"
#include "Main/UI/GameView.h"
#include "Main/UI/Loading/LoadingMediator.h"
#include "Main/UI/Loading/LoadingView.h"
#include "Main/UI/PresentationComponents.h"
#include "engine/Render/Screen.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"

namespace loadingtest {

// Hands the frames to the game's timer, as the start object does.
class TimerDriver : public engine::Component {
 public:
  game::Timer* timer = nullptr;

 protected:
  void Update() override {
    if (timer != nullptr) timer->OnFrame();
  }
  void LateUpdate() override {
    if (timer != nullptr) timer->OnLateFrame();
  }
};

class FirstSession : public game::ISessionCountProvider {
 public:
  int SessionsCount() const override { return 1; }
};

class LoadingScreenFixture : public presenttest::PresentationFixture {
 protected:
  void SetUp() override {
    engine::Screen::SetResolution(1280, 720, false);
    PresentationFixture::SetUp();
    game::RegisterPresentationComponents();
    ASSERT_NE(maintest::LoadMainSceneViews(), nullptr);
    view = engine::GameObject::Find("/Controller")->GetComponent<game::GameView>();
    ASSERT_NE(view, nullptr);
    loadingView = view->LoadingView();
    ASSERT_NE(loadingView, nullptr);
    timer = std::make_shared<game::Timer>();
    engine::GameObject::Create("Ticks")->AddComponent<TimerDriver>()->timer = timer.get();
    localization = std::make_shared<game::LocalizationManager>();
    input = std::make_shared<game::InputManager>();
    loading = std::make_shared<game::LoadingManager>();
    audio = std::make_shared<game::AudioManager>();
    windows = std::make_shared<game::WindowManager>();
    context->Install(timer, std::make_shared<game::ApplicationEvents>(),
                     std::make_shared<game::DataManager>(), std::make_shared<game::GameStateManager>(),
                     localization, *view, audio, input, windows, loading);
    context->InstallByType<game::LoadingEvents>(loading);
    context->InstallByType<game::IWindowInputState>(windows);
    context->InstallByType<game::ISessionCountProvider>(std::make_shared<FirstSession>());
    Apply();
    audio->Initialize();
    input->Initialize();
    windows->Initialize(view);
  }

  void TearDown() override {
    if (mediator) mediator->Dispose();
    mediator.reset();
    context->Dispose();  // before the scene that holds the game view goes
    engine::SceneLoader::UnloadAll();
    PresentationFixture::TearDown();
    engine::Time::SetTimeScale(1.0f);
    engine::Screen::Reset();
  }

  void Frames(int count, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < count; ++i) loop.StepFrame(seconds);
  }

  // A loading screen as a loading state makes it.
  void StartScreen(bool isStopOnWindow = true) {
    mediator = std::make_shared<game::LoadingMediator>(isStopOnWindow);
    context->Get<game::Injector>()->Inject(mediator);
    mediator->Initialize();
  }

  // The shipped configuration's languages, the fonts loaded.
  void ReadyLocalization(int language = 0) {
    for (game::RemoteConfig part : game::ConfigRanges::Parts()) ASSERT_TRUE(config.LoadOffline(part));
    localization->Initialize(&config);
    localization->SetLocalization(language, false);
    for (int i = 0; i < 30 && !localization->TryToProcessFontBundles(); ++i) Frames(1);
    ASSERT_TRUE(localization->IsInitialized());
  }

  bool TouchesOn() const { return input->IsActive(); }

  game::GameConfig config;
  game::GameView* view = nullptr;
  game::LoadingView* loadingView = nullptr;
  std::shared_ptr<game::Timer> timer;
  std::shared_ptr<game::LocalizationManager> localization;
  std::shared_ptr<game::InputManager> input;
  std::shared_ptr<game::LoadingManager> loading;
  std::shared_ptr<game::AudioManager> audio;
  std::shared_ptr<game::WindowManager> windows;
  std::shared_ptr<game::LoadingMediator> mediator;
};

}  // namespace loadingtest
