#pragma once
// Shared set-up of the effect tests: the presentation fixture (shipped data
// and templates, the captured log) with the "Main" scene's views (the game
// does not start) and its UI root, a
// context with the effect service and what the effects use (the store, the
// sprites, the UI links, touch input, a recording audio service, the timer,
// the performance service and a double of the map's coin conversion), and a
// game state that runs the effects module. Three currency counters sit on the
// HUD layer: coins at the top left, gems at the top right, lives at the top
// middle; the fallback counter of None is the gems'.
//
// Frames step the engine at 1/60 s, then the timer's tick and post-tick.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Main/Core/ActionManager.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Core/ModuleGameState.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/EffectManager/EffectsModule.h"
#include "Main/Managers/EffectManager/EffectsView.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/PerformanceManager/PerformanceManager.h"
#include "Main/Managers/PrefabManager/PresentationFixture.h"
#include "Main/Managers/SpriteManager/ICoinsConverter.h"
#include "Main/Managers/SpriteManager/ICurrentCoinsProvider.h"
#include "Main/Managers/SpriteManager/ImageOverrideSpinnerManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Main/Support/MainSceneViews.h"
#include "Main/UI/GameView.h"
#include "Main/UI/PresentationComponents.h"
#include "engine/Render/Screen.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"

namespace effecttest {

using game::EntityType;
using game::SoundType;

// Every sound asked for, in order.
class RecordingAudio : public game::AudioManager {
 public:
  void PlaySound(SoundType type) override {
    sounds.push_back(type);
    times.push_back(engine::Time::GameTime());
  }
  std::vector<SoundType> sounds;
  std::vector<float> times;
};

// The map's coin kind and its conversion of coins of any country into it.
class MapDouble : public game::ICoinsConverter, public game::ICurrentCoinsProvider {
 public:
  EntityType GetCurrentCoinsType() const override { return coins; }
  EntityList ConvertCoinsToCurrentMoney(const EntityList& entities) const override {
    EntityList out;
    for (const auto& entity : entities) {
      const bool isCoins = entity->Id == EntityType::CoinsUSA || entity->Id == EntityType::CoinsFrance ||
                           entity->Id == EntityType::CoinsItaly;
      out.push_back(isCoins ? std::make_shared<game::Entity>(coins, entity->Count) : entity);
    }
    return out;
  }
  EntityType coins = EntityType::CoinsUSA;
};

// A game state with the effects module, disposed with the state.
class EffectsState : public game::ModuleGameState {
 public:
  void Initialize() override { AddModule<game::EffectsModule, game::EffectsView>(GetGameView()); }
  void Dispose() override { DisposeLevelModules(); }
};

// Another state, without effects.
class QuietState : public game::ModuleGameState {
 public:
  void Initialize() override {}
};

class EffectScene : public presenttest::PresentationFixture {
 protected:
  void SetUp() override {
    engine::Screen::SetResolution(1280, 720, false);
    PresentationFixture::SetUp();
    game::RegisterPresentationComponents();
    engine::Time::SetTimeScale(1.0f);
    engine::Application::Reset();
    engine::Tweens::Reset();
    _tweenHooks = engine::Tweens::AttachToLoop(loop);
    ASSERT_NE(maintest::LoadMainSceneViews(), nullptr);
    gameView = engine::GameObject::Find("/Controller")->GetComponent<game::GameView>();
    ASSERT_NE(gameView, nullptr);
    gameView->SwitchToViewState(game::GameViewType::Game);

    timer = std::make_shared<game::Timer>();
    states = std::make_shared<game::GameStateManager>();
    audio = std::make_shared<RecordingAudio>();
    input = std::make_shared<game::InputManager>();
    effects = std::make_shared<game::EffectManager>();
    links = std::make_shared<game::UILinkManager>();
    sprites = std::make_shared<game::SpriteManager>();
    store = std::make_shared<game::StorageManager>();
    performance = std::make_shared<game::PerformanceManager>();
    map = std::make_shared<MapDouble>();
    context->Install(timer, std::make_shared<game::DataManager>(), states, *gameView, input, effects, links,
                     sprites, std::make_shared<game::ImageOverrideSpinnerManager>(), store, performance);
    context->InstallByType<game::AudioManager>(audio);
    context->InstallByType<game::ICoinsConverter>(map);
    context->InstallByType<game::ICurrentCoinsProvider>(map);
    Apply();
    input->Initialize();
    Frame();
    engine::Canvas::ForceUpdateCanvases();
    coinsCounter = Counter("CoinsCounter", {-560, 290});
    gemsCounter = Counter("GemsCounter", {560, 290});
    livesCounter = Counter("LivesCounter", {0, 290});
    links->LinkCurrencyRect(EntityType::CoinsUSA, *coinsCounter);
    links->LinkCurrencyRect(EntityType::CoinsFrance, *coinsCounter);
    links->LinkCurrencyRect(EntityType::Gems, *gemsCounter);
    links->LinkCurrencyRect(EntityType::Life, *livesCounter);
    links->LinkCurrencyRect(EntityType::None, *gemsCounter);
    states->SwitchToState<EffectsState>();
  }

  void TearDown() override {
    states->SwitchToState<QuietState>();
    context->Dispose();
    engine::Tweens::Reset();
    engine::SceneLoader::UnloadAll();
    PresentationFixture::TearDown();
    engine::Time::SetTimeScale(1.0f);
    engine::Application::Reset();
    engine::Screen::Reset();
  }

  // A 96 x 96 counter on the HUD layer at the canvas point.
  engine::RectTransform* Counter(const std::string& name, engine::Vector2 position) {
    engine::Transform* layer = engine::GameObject::Find("/CanvasUI/HudsLayer")->GetTransform();
    auto* object = engine::GameObject::CreateWithRect(name, layer);
    auto* rect = object->GetRectTransform();
    rect->SetSizeDelta({96, 96});
    rect->SetAnchoredPosition(position);
    object->AddComponent<engine::Image>()->SetColor(engine::Color(0.2f, 0.2f, 0.3f, 1.0f));
    engine::Canvas::ForceUpdateCanvases();
    return rect;
  }

  // One engine frame at 1/60 s, then the timer's tick and post-tick.
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      loop.StepFrame(1.0 / 60.0);
      timer->OnFrame();
      timer->OnLateFrame();
    }
  }
  // Frames until `seconds` of game time have passed since `start`.
  void RunUntil(float start, float seconds) {
    while (engine::Time::GameTime() < start + seconds - 1e-4f) Frame();
  }
  float Now() const { return engine::Time::GameTime(); }

  static std::vector<std::shared_ptr<game::Entity>> Entities(
      std::initializer_list<std::pair<EntityType, int>> list) {
    std::vector<std::shared_ptr<game::Entity>> out;
    for (const auto& [kind, count] : list) out.push_back(std::make_shared<game::Entity>(kind, count));
    return out;
  }
  // The grant in the store, as a caller puts it there before the flight.
  void Grant(std::initializer_list<std::pair<EntityType, int>> list) {
    store->ImmediateAddEntities(Entities(list));
  }

  int Count(SoundType sound) const {
    int n = 0;
    for (SoundType s : audio->sounds) n += s == sound ? 1 : 0;
    return n;
  }
  // The active copies under the UI effects parent whose name starts so.
  int ActiveEffects(const std::string& name, bool world = false) const {
    game::EffectsView* view = gameView->EffectsView();
    engine::Transform* parent = world ? view->TransformFactory() : view->RectTransformFactory();
    int n = 0;
    for (engine::Transform* child : parent->Children())
      if (child->GetGameObject()->ActiveSelf() && child->GetGameObject()->Name().rfind(name, 0) == 0) ++n;
    return n;
  }

  // The first active copy under the effects parent whose name starts so.
  engine::GameObject* FirstActive(const std::string& name, bool world = false) const {
    game::EffectsView* view = gameView->EffectsView();
    engine::Transform* parent = world ? view->TransformFactory() : view->RectTransformFactory();
    for (engine::Transform* child : parent->Children())
      if (child->GetGameObject()->ActiveSelf() && child->GetGameObject()->Name().rfind(name, 0) == 0)
        return child->GetGameObject();
    return nullptr;
  }

  game::GameView* gameView = nullptr;
  std::shared_ptr<game::Timer> timer;
  std::shared_ptr<game::GameStateManager> states;
  std::shared_ptr<RecordingAudio> audio;
  std::shared_ptr<game::InputManager> input;
  std::shared_ptr<game::EffectManager> effects;
  std::shared_ptr<game::UILinkManager> links;
  std::shared_ptr<game::SpriteManager> sprites;
  std::shared_ptr<game::StorageManager> store;
  std::shared_ptr<game::PerformanceManager> performance;
  std::shared_ptr<MapDouble> map;
  engine::RectTransform* coinsCounter = nullptr;
  engine::RectTransform* gemsCounter = nullptr;
  engine::RectTransform* livesCounter = nullptr;

 private:
  std::array<engine::Loop::Subscription, 2> _tweenHooks;
};

}  // namespace effecttest
