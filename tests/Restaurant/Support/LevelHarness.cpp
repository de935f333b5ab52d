// The level harness's set-up and level start, compiled once for every level test.
#include "Restaurant/Support/LevelHarness.h"

namespace game::test {

// Builds a headless game around the main scene, then starts and ends levels inside it. SetUp
// installs the shared services and hooks the timer to the frame loop; StartLevel adds a hub, a
// scene and the modules on top, and EndLevel takes exactly those off, so one test can play several
// levels in turn. The touch helpers find an object by its scene path and then step the loop.
LevelHarness::LevelHarness() = default;
LevelHarness::~LevelHarness() = default;

void LevelHarness::SetUp() {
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

  // These callbacks capture the fixture, so their ids are kept and TearDown removes them before
  // the services are disposed.
  _callbacks = {loop.AddCallback(engine::LoopPhase::Update, [this] { timer->OnFrame(); }),
                loop.AddCallback(engine::LoopPhase::FixedStep, [this] { timer->OnFixedStep(); }),
                loop.AddCallback(
                    engine::LoopPhase::LateTweens, [this] { timer->OnLateFrame(); }, 1000)};
  Frame();
}

void LevelHarness::TearDown() {
  // The level goes first because ending it still needs the context, the game view and the loaded
  // scene.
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

void LevelHarness::StartLevel(const LevelInfo& level, bool withCustomers, const Prepare& prepare, std::string scene) {
  // Clears any level still running, which also resets levelView to null as the search below
  // requires. With no level, each step of it is skipped.
  EndLevel();
  MathUtil::InitSeed(context->Get<DateTimeManager>()->Now().Millisecond());
  hub = std::make_shared<GameManager>(level, config, audio.get(), DDAValuesModel{});
  // The name is settled before the scene is requested below, since the request reads it from the
  // model.
  hub->Model().BundleName = scene.empty() ? engine::EnumName(level.Type) : scene;
  context->Install(hub);
  context->InstallByType<IGameManager>(hub);
  context->Get<Injector>()->Inject(hub);

  _scene = prefabs->Get(hub->Model().BundleName, true, PrefabPriority::Normal);
  // A failed ASSERT leaves only this function, not the calling test, so the level then stays half
  // started; EndLevel copes by checking its pointers.
  ASSERT_FALSE(_scene->IsError());
  sceneRoot = _scene->Instantiate(nullptr);
  ASSERT_NE(sceneRoot, nullptr);
  // Only direct children of the root are searched, and the first one with a LevelView wins because
  // later ones fail the null check.
  for (engine::Transform* child : sceneRoot->GetTransform()->Children())
    if (auto* view = child->GetGameObject()->GetComponent<LevelView>(); view != nullptr && !levelView)
      levelView = view;
  ASSERT_NE(levelView, nullptr);
  levelView->SetUICamera(gameView->UICamera());
  levelView->SetCanvasOrderCamera(gameView->UICamera());
  context->Install(*levelView);
  levelView->GetGameObject()->SetActive(true);
  _fitting = levelView->StartRoutine(levelView->ApplyResolutionScaleFactor(gameView));
  // The fitting is a routine that advances with the loop. It gets at most five frames: if it
  // finishes in the second, the loop stops there; if it is still running after the fifth, the
  // assertion below fails.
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

void LevelHarness::EndLevel() {
  // Modules are disposed in the order they were added, orders before customers, while the hub and
  // the view are still installed.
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
    // The instance goes back through the result that created it, so the handle is released only
    // after this block.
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

void LevelHarness::AddModule(const std::shared_ptr<Module<>>& module) {
  // Listed before it is initialised, so EndLevel disposes it in any case. Injection comes before
  // Initialize, which may then use the injected services.
  _modules.push_back(module);
  context->Get<Injector>()->Inject(module.get());
  module->Initialize();
}

void LevelHarness::Tap(const std::string& path) {
  input->EmulateTouch(PointOf(path));
  Frame();
}

void LevelHarness::DoubleTap(const std::string& path) {
  // The point is taken once, so both touches land on the same spot even if the object moves during
  // the frame between them.
  const engine::Vector3 point = PointOf(path);
  input->EmulateTouch(point);
  Frame();
  input->EmulateDoubleClick(point);
  Frame();
}

engine::Vector3 LevelHarness::PointOf(const std::string& path) {
  engine::GameObject* object = engine::GameObject::Find(path);
  // ASSERT cannot be used in a function that returns a value. A missing path therefore marks the
  // test failed and yields a default vector, and the tap still goes ahead there.
  EXPECT_NE(object, nullptr) << path;
  return object != nullptr ? object->GetTransform()->Position() : engine::Vector3();
}

LevelInfo LevelHarness::Level(RestaurantType kind, std::vector<CustomerRestaurantInfo> records, float startTimer,
                              float delay) const {
  LevelInfo level;
  for (int i = 0; i < config.LevelsCount(); ++i) {
    if (config.GetLevel(i).Type == kind) {
      level = config.GetLevel(i);
      break;
    }
  }
  // Set again for the case where no configured level has this kind and the record is still a
  // default one.
  level.Type = kind;
  level.Customers = std::move(records);
  level.LevelStartCustomerTimer = startTimer;
  level.DelayTime = delay;
  return level;
}

}  // namespace game::test
