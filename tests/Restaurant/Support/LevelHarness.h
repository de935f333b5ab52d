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

  LevelHarness();
  ~LevelHarness() override;

  void SetUp() override;
  void TearDown() override;

  // What a test changes on the model and the fitted scene before the modules start.
  using Prepare = std::function<void(GameModel& model, LevelView& view)>;

  // A level of the shipped configuration's kind of restaurant (its scene
  // named after the kind unless one is given). `withCustomers` false leaves
  // the customers module out (orders are then opened by hand).
  void StartLevel(const LevelInfo& level, bool withCustomers = true, const Prepare& prepare = nullptr,
                  std::string scene = "");

  // The level's teardown: modules in order, the fitting reverted, the hub
  // and the level view uninstalled, the scene given back.
  void EndLevel();

  void AddModule(const std::shared_ptr<Module<>>& module);

  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) loop.StepFrame(1.0 / 60.0);
  }
  // Whole frames for that much game time.
  void Seconds(double seconds) { Frame(static_cast<int>(seconds * 60.0 + 0.5)); }

  // A touch-down on the object at the scene path, through the touch input.
  void Tap(const std::string& path);
  // Two touch-downs on it, the second a frame later (a double tap).
  void DoubleTap(const std::string& path);
  engine::Vector3 PointOf(const std::string& path);

  // A level of the kind with the given customer records, start timer and
  // delay between customers (the rest of the shipped first level of that kind).
  LevelInfo Level(RestaurantType kind, std::vector<CustomerRestaurantInfo> records, float startTimer = 2,
                  float delay = 3) const;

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
