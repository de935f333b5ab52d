#pragma once
// Shared set-up of the window tests: the presentation fixture (shipped data,
// the template service, the game's logger with its lines captured), the
// "Main" scene with its UI root, scripted input through the scene's event
// system, and a context with the timer, the touch input, the audio, a small
// English localisation and the window manager, initialised on the scene's
// windows layer, and the canvas laid out on the camera. Frames run the engine and then the timer's post-tick
// (where the touch input reads the back key).
//
// `journal` records the manager's events, one word each:
//   SET_INPUT:false  OPEN:ExitPopup  START:ExitPopup  CLOSE:ExitPopup
// Sample windows are registered under spare ids with ReplaceMediator.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Main/Config/ConfigRanges.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Channel.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/HintManager/HintManager.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/LocalizationManager/ISessionCountProvider.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/PrefabManager/PresentationFixture.h"
#include "Main/Managers/WindowManager/BackgroundMediator.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/Support/MainSceneViews.h"
#include "Main/UI/GameView.h"
#include "Main/UI/PresentationComponents.h"
#include "Main/UI/Windows/BaseWindowMediator.h"
#include "Main/UI/Windows/Samples/SampleWindowView.h"
#include "engine/Input/Input.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Render/Screen.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"

namespace windowtest {

class OneSession : public game::ISessionCountProvider {
 public:
  int SessionsCount() const override { return 1; }
};

// A window mediator over any window view V, recording what reaches it.
template <class V>
class SampleMediator : public game::BaseWindowMediator<V> {
 public:
  std::string viewType;  // empty: the view class's name
  float alpha = game::BaseWindowMediator<>::kDefaultAlphaBackground;
  game::SoundType openSound = game::SoundType::None;
  game::SoundType closeSound = game::SoundType::None;
  bool closeButtonCloses = true;
  std::vector<std::string> inputs;
  int initializes = 0;
  int hideEnds = 0;
  game::Arguments lastArgs;

  std::string ViewType() const override {
    return viewType.empty() ? game::BaseWindowMediator<V>::ViewType() : viewType;
  }
  float GetAlphaBackground() const override { return alpha; }
  game::SoundType OpenSound() const override { return openSound; }
  game::SoundType CloseSound() const override { return closeSound; }
  bool IsCloseBtnBehaviourActive() const override { return closeButtonCloses; }
  void Initialize(const game::Arguments& args) override {
    ++initializes;
    lastArgs = args;
  }
  V* Shown() const { return this->View(); }

 protected:
  void Show() override { this->View()->INPUT_RECEIVED.Add({this, &SampleMediator::OnInput}); }
  void Hide() override { this->View()->INPUT_RECEIVED.Remove({this, &SampleMediator::OnInput}); }
  void HideEnd() override { ++hideEnds; }

 private:
  void OnInput(typename V::Input input, const std::any& arg) {
    const std::string* text = std::any_cast<std::string>(&arg);
    inputs.push_back(std::to_string(static_cast<int>(input)) + ":" + (text ? *text : std::string("-")));
  }
};

using SampleWindowMediator = SampleMediator<game::SampleWindowView>;

class WindowScene : public presenttest::PresentationFixture {
 protected:
  void SetUp() override {
    engine::Screen::SetResolution(1280, 720, false);
    PresentationFixture::SetUp();
    game::RegisterPresentationComponents();
    engine::Time::SetTimeScale(1.0f);
    engine::Application::Reset();
    engine::Input::Reset();
    engine::Input::Attach(loop);
    script = &engine::Input::UseScripted();
    ASSERT_NE(maintest::LoadMainSceneViews(), nullptr);
    gameView = engine::GameObject::Find("/Controller")->GetComponent<game::GameView>();
    ASSERT_NE(gameView, nullptr);
    // The game is shown: the loading screen over the scene has given way.
    gameView->SwitchToViewState(game::GameViewType::Game);

    timer = std::make_shared<game::Timer>();
    localization = std::make_shared<game::LocalizationManager>();
    audio = std::make_shared<game::AudioManager>();
    input = std::make_shared<game::InputManager>();
    windows = std::make_shared<game::WindowManager>();
    context->Install(timer, std::make_shared<game::DataManager>(), std::make_shared<game::GameStateManager>(),
                     localization, *gameView, audio, input, windows,
                     std::make_shared<game::HintManager>());  // every window mediator holds it
    context->InstallByType<game::ISessionCountProvider>(std::make_shared<OneSession>());
    context->InstallByType<game::IWindowInputState>(windows);
    Apply();
    localization->Initialize(std::vector<game::LocalizationLanguageInfo>{
        {"English",
         {{"exit_title", "Exit Game"},
          {"exit_description", "Are you sure you want to quit the game?"},
          {"yes", "Yes"},
          {"no", "No"}}}});
    audio->Initialize();
    input->Initialize();
    windows->Initialize(gameView);
    Record();
    Frame();
    // The render system lays the canvas out on its camera in a running game.
    engine::Canvas::ForceUpdateCanvases();
  }

  void TearDown() override {
    renderer.reset();
    context->Dispose();  // the services first: some hold objects of the scene
    engine::Input::Detach();
    engine::Input::Reset();
    engine::SceneLoader::UnloadAll();
    PresentationFixture::TearDown();
    engine::Time::SetTimeScale(1.0f);
    engine::Application::Reset();
    engine::Screen::Reset();
  }

  // For the screenshot tests: the shipped configuration's texts and fonts, and
  // a renderer that draws every frame. The language the set-up chose (0) is
  // not loaded again by SetLocalization(0): switch to another one first.
  void UseShippedTextsAndRenderer() {
    for (game::RemoteConfig part : game::ConfigRanges::Parts()) ASSERT_TRUE(shippedConfig.LoadOffline(part));
    localization->Initialize(&shippedConfig);
    for (int i = 0; i < 10 && !localization->TryToProcessFontBundles(); ++i) Frame();
    renderer = std::make_unique<engine::RenderSystem>(nullptr);
    renderer->Attach(loop);
  }

  void Record() {
    windows->SET_INPUT.Add(game::Callback<bool>(
        [this](bool value) { Note(std::string("SET_INPUT:") + (value ? "true" : "false")); }));
    windows->WINDOW_POPUP_OPEN.Add(game::Callback<game::WindowPopUp>(
        [this](game::WindowPopUp id) { Note("OPEN:" + engine::EnumName(id)); }));
    windows->WINDOW_POPUP_START_CLOSING.Add(game::Callback<game::WindowPopUp>(
        [this](game::WindowPopUp id) { Note("START:" + engine::EnumName(id)); }));
    windows->WINDOW_POPUP_CLOSE.Add(game::Callback<game::WindowPopUp>(
        [this](game::WindowPopUp id) { Note("CLOSE:" + engine::EnumName(id)); }));
  }

  // One engine frame at 1/60 s, then the timer's post-tick.
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      loop.StepFrame(1.0 / 60.0);
      timer->OnLateFrame();
    }
  }
  // Frames until `seconds` of scaled time have passed since `start`.
  void RunUntil(float start, float seconds) {
    while (engine::Time::GameTime() < start + seconds - 1e-4f) Frame();
  }

  // A sample window registered under `id` (a full-screen window when the
  // windows map holds the id).
  template <class M = SampleWindowMediator>
  std::shared_ptr<M> Register(game::WindowPopUp id) {
    auto mediator = std::make_shared<M>();
    windows->ReplaceMediator(id, mediator);
    return mediator;
  }

  game::BackgroundView* Dimmer() const { return windows->Background()->View(); }
  bool DimmerActive() const { return Dimmer()->GetGameObject()->ActiveSelf(); }
  int DimmerIndex() const { return Dimmer()->GetTransform()->GetSiblingIndex(); }
  float DimmerAlpha() const { return Dimmer()->Image()->GetColor().a; }

  // A tap on the screen point, pressed and lifted on the next frame.
  void Tap(engine::Vector2 screen) {
    script->Press(0, screen);
    Frame();
    script->Release(0);
    Frame(2);
  }
  void PressBack() {
    script->KeyPress(engine::KeyCode::Escape);
    Frame(2);
  }

  void Note(const std::string& word) { journal += (journal.empty() ? "" : " ") + word; }
  std::string Take() {
    std::string out = journal;
    journal.clear();
    return out;
  }

  // Sets a template field of a live component through its declaration.
  static void SetField(engine::Component& component, const std::string& field, const nlohmann::json& value) {
    const auto* entry = engine::ComponentRegistry::Find(engine::ComponentRegistry::NameOf(component));
    ASSERT_NE(entry, nullptr);
    const engine::FieldDecl* decl = entry->FindField(field);
    ASSERT_NE(decl, nullptr);
    engine::FieldContext ctx;
    ASSERT_TRUE(decl->read(component, value, ctx));
  }

  engine::ScriptedInputSource* script = nullptr;
  game::GameView* gameView = nullptr;
  std::shared_ptr<game::Timer> timer;
  std::shared_ptr<game::LocalizationManager> localization;
  std::shared_ptr<game::AudioManager> audio;
  std::shared_ptr<game::InputManager> input;
  std::shared_ptr<game::WindowManager> windows;
  game::GameConfig shippedConfig;
  std::unique_ptr<engine::RenderSystem> renderer;
  std::string journal;
};

}  // namespace windowtest
