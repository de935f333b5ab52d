#pragma once
// A level on the shipped data, headless, for the level tests: the "Main"
// scene (main camera, UI root, input module), virtual frames of 1/60 s with
// the Timer driven by the frame loop (TICK in the update phase, FIXED_TICK
// at every fixed step, POST_TICK after the late tweens), tweens, a fixed
// calendar time whose milliseconds seed the level's random numbers, the
// template service, the window service on the scene's windows layer (the
// loading screen has given way), the touch input, the audio service with
// its journal (AudioRecorder), the shipped configuration and the player's
// managers a level reads.
//
//   StartLevel(level);                       // hub, scene, fitting, orders and customers
//   HubRecorder events(hub);
//   Seconds(2.5);
//   Tap("Level/Table/Salad");                // a touch-down on the object's renderer
//   EndLevel();                              // also run by TearDown
//
// StartLevel is the part of a level start that these modules need: the
// level state itself builds the rest.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Main/Config/ConfigRanges.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/Application/ApplicationEvents.h"
#include "Main/Managers/CustomerManager/CustomerManager.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/DateTimeManager/DateTimeManager.h"
#include "Main/Managers/InputManager/IWindowInputState.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/PrefabManager/PresentationFixture.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/Support/MainSceneViews.h"
#include "Main/UI/GameView.h"
#include "Main/UI/GameViewType.h"
#include "Main/UI/PresentationComponents.h"
#include "Main/Utils/MathUtil.h"
#include "Restaurant/Level/Client/ClientModule.h"
#include "Restaurant/Level/LevelView.h"
#include "Restaurant/Level/Order/OrdersModule.h"
#include "Restaurant/Level/RestaurantComponents.h"
#include "Restaurant/Managers/GameManager.h"
#include "Restaurant/Managers/IGameManager.h"
#include "Restaurant/Support/AudioRecorder.h"
#include "Restaurant/Support/LevelTestConfig.h"
#include "engine/Core/Clock.h"
#include "engine/Core/DateTime.h"
#include "engine/Core/EnumNames.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/Screen.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"

namespace game::test {

// The seven restaurant kinds, each with its scene.
inline constexpr RestaurantType kRestaurantKinds[] = {
    RestaurantType::FastFood,   RestaurantType::HotdogsMeatballs, RestaurantType::Seafood,
    RestaurantType::Juices,     RestaurantType::RibsWaffles,      RestaurantType::Mexican,
    RestaurantType::FishChicken};

class LevelHarness : public presenttest::PresentationFixture {
 protected:
  // The calendar time of every run: its milliseconds (250) seed the level.
  static engine::DateTime StartTime() {
    return engine::DateTime(2024, 5, 1, 11, 3, 7, engine::DateTimeKind::Utc).AddMilliseconds(250);
  }
  static constexpr int kSeed = 250;

  // A screen size other than 1280 x 720 is set before SetUp.
  int screenWidth = 1280;
  int screenHeight = 720;

  void SetUp() override {
    engine::Clock::UseVirtual(StartTime(), engine::TimeSpan(0, 0, 0));
    engine::Screen::SetResolution(screenWidth, screenHeight, false);
    engine::Tweens::Reset();
    PresentationFixture::SetUp();
    RegisterPresentationComponents();
    RegisterRestaurantComponents();
    for (RemoteConfig part : ConfigRanges::Parts()) ASSERT_TRUE(config.LoadOffline(part));

    timer = std::make_shared<Timer>();
    audio = std::make_shared<AudioRecorder>();
    input = std::make_shared<InputManager>();
    windows = std::make_shared<WindowManager>();
    data = std::make_shared<DataManager>();
    customers = std::make_shared<CustomerManager>();
    context->Install(timer, std::make_shared<ApplicationEvents>(), data, std::make_shared<DateTimeManager>(),
                     std::make_shared<UserManager>(), std::make_shared<ShopManager>(), customers, input,
                     windows);
    context->InstallByType<AudioManager>(audio);
    context->InstallByType<IWindowInputState>(windows);
    context->Install(config);

    ASSERT_NE(maintest::LoadMainSceneViews(), nullptr);
    gameView = engine::GameObject::Find("/Controller")->GetComponent<GameView>();
    ASSERT_NE(gameView, nullptr);
    gameView->SwitchToViewState(GameViewType::Game);
    context->Install(*gameView);
    Apply();
    data->Initialize();
    context->Get<UserManager>()->Initialize(&config);
    context->Get<ShopManager>()->Initialize(&config);
    customers->Initialize(&config);
    audio->Initialize();
    input->Initialize();
    windows->Initialize(gameView);

    _callbacks = {loop.AddCallback(engine::LoopPhase::Update, [this] { timer->OnFrame(); }),
                  loop.AddCallback(engine::LoopPhase::FixedStep, [this] { timer->OnFixedStep(); }),
                  loop.AddCallback(
                      engine::LoopPhase::LateTweens, [this] { timer->OnLateFrame(); }, 1000)};
    Frame();
  }

  void TearDown() override {
    EndLevel();
    for (int id : _callbacks) loop.RemoveCallback(id);
    // The services go while the scene that holds their objects is still there.
    context->Dispose();
    engine::SceneLoader::UnloadAll();
    PresentationFixture::TearDown();
    engine::Tweens::Reset();
    engine::Time::SetTimeScale(1);
    engine::Screen::Reset();
  }

  // What a test changes on the model and the fitted scene before the modules start.
  using Prepare = std::function<void(GameModel& model, LevelView& view)>;

  // A level of the shipped configuration's kind of restaurant (its scene
  // named after the kind unless one is given). `withCustomers` false leaves
  // the customers module out (orders are then opened by hand).
  void StartLevel(const LevelInfo& level, bool withCustomers = true, const Prepare& prepare = nullptr,
                  std::string scene = "") {
    EndLevel();
    MathUtil::InitSeed(context->Get<DateTimeManager>()->Now().Millisecond());
    hub = std::make_shared<GameManager>(level, config, audio.get(), DDAValuesModel{});
    hub->Model().BundleName = scene.empty() ? engine::EnumName(level.Type) : scene;
    context->Install(hub);
    context->InstallByType<IGameManager>(hub);
    context->Get<Injector>()->Inject(hub);

    _scene = prefabs->Get(hub->Model().BundleName, true, PrefabPriority::Normal);
    ASSERT_FALSE(_scene->IsError());
    sceneRoot = _scene->Instantiate(nullptr);
    ASSERT_NE(sceneRoot, nullptr);
    for (engine::Transform* child : sceneRoot->GetTransform()->Children())
      if (auto* view = child->GetGameObject()->GetComponent<LevelView>(); view != nullptr && !levelView)
        levelView = view;
    ASSERT_NE(levelView, nullptr);
    levelView->SetUICamera(gameView->UICamera());
    levelView->SetCanvasOrderCamera(gameView->UICamera());
    context->Install(*levelView);
    levelView->GetGameObject()->SetActive(true);
    _fitting = levelView->StartRoutine(levelView->ApplyResolutionScaleFactor(gameView));
    for (int i = 0; i < 5 && levelView->IsRoutineRunning(_fitting); ++i) Frame();
    ASSERT_FALSE(levelView->IsRoutineRunning(_fitting));
    if (prepare) prepare(hub->Model(), *levelView);

    orders = std::make_shared<OrdersModule>();
    AddModule(orders);
    if (withCustomers) {
      clients = std::make_shared<ClientModule>();
      AddModule(clients);
    }
  }

  // The level's teardown: modules in order, the fitting reverted, the hub
  // and the level view uninstalled, the scene given back.
  void EndLevel() {
    for (const auto& module : _modules) module->Dispose();
    _modules.clear();
    orders.reset();
    clients.reset();
    if (levelView != nullptr) {
      levelView->StopAllRoutines();
      levelView->RevertResolutionScaleFactor(gameView);
      levelView->GetGameObject()->SetActive(false);
      context->UninstallByType<LevelView>();
      levelView = nullptr;
    }
    if (sceneRoot != nullptr) {
      _scene->Destroy(sceneRoot);
      _scene->Collect();
      sceneRoot = nullptr;
    }
    _scene.reset();
    if (hub) {
      context->UninstallByType<GameManager>();
      context->UninstallByType<IGameManager>();
      hub.reset();
    }
  }

  void AddModule(const std::shared_ptr<Module<>>& module) {
    _modules.push_back(module);
    context->Get<Injector>()->Inject(module.get());
    module->Initialize();
  }

  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) loop.StepFrame(1.0 / 60.0);
  }
  // Whole frames for that much game time.
  void Seconds(double seconds) { Frame(static_cast<int>(seconds * 60.0 + 0.5)); }

  // A touch-down on the object at the scene path, through the touch input.
  void Tap(const std::string& path) {
    input->EmulateTouch(PointOf(path));
    Frame();
  }
  // Two touch-downs on it, the second a frame later (a double tap).
  void DoubleTap(const std::string& path) {
    const engine::Vector3 point = PointOf(path);
    input->EmulateTouch(point);
    Frame();
    input->EmulateDoubleClick(point);
    Frame();
  }
  engine::Vector3 PointOf(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object != nullptr ? object->GetTransform()->Position() : engine::Vector3();
  }

  // A level of the kind with the given customer records, start timer and
  // delay between customers (the rest of the shipped first level of that kind).
  LevelInfo Level(RestaurantType kind, std::vector<CustomerRestaurantInfo> records, float startTimer = 2,
                  float delay = 3) const {
    LevelInfo level;
    for (int i = 0; i < config.LevelsCount(); ++i) {
      if (config.GetLevel(i).Type == kind) {
        level = config.GetLevel(i);
        break;
      }
    }
    level.Type = kind;
    level.Customers = std::move(records);
    level.LevelStartCustomerTimer = startTimer;
    level.DelayTime = delay;
    return level;
  }

  GameConfig config;
  std::shared_ptr<Timer> timer;
  std::shared_ptr<AudioRecorder> audio;
  std::shared_ptr<InputManager> input;
  std::shared_ptr<WindowManager> windows;
  std::shared_ptr<DataManager> data;
  std::shared_ptr<CustomerManager> customers;
  GameView* gameView = nullptr;
  std::shared_ptr<GameManager> hub;
  engine::GameObject* sceneRoot = nullptr;
  LevelView* levelView = nullptr;
  std::shared_ptr<OrdersModule> orders;
  std::shared_ptr<ClientModule> clients;

 private:
  std::array<engine::Loop::Subscription, 2> _tweens = engine::Tweens::AttachToLoop(loop);
  std::vector<int> _callbacks;
  std::vector<std::shared_ptr<Module<>>> _modules;
  engine::RoutineHandle _fitting;
  std::shared_ptr<PrefabResult> _scene;
};

}  // namespace game::test
