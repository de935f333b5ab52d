// The small self-contained views: scrollbar, shimmer, tutorial hand,
// version label, splash screen and window-transition button.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "LogLib/Log.h"
#include "Main/Start/GameStartBehaviour.h"
#include "Main/Start/StartComponents.h"
#include "Main/UI/ApplicationVersionView.h"
#include "Main/UI/ExtendedScrollbar.h"
#include "Main/UI/GameView.h"
#include "Main/UI/PresentationComponents.h"
#include "Main/UI/ShimmerEffect.h"
#include "Main/UI/TransitionBehaviour.h"
#include "Main/UI/UITutorialHand.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Core/Paths.h"
#include "engine/Device/Device.h"
#include "engine/Events/PointerEventData.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Resources/Template.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace {

// Runs the views on a loop that the test steps by hand: Make() builds a small object tree from
// JSON text, Seconds() moves time on, and the test reads the result back. The engine keeps its
// folders, tweens, device values and caches in static state, so TearDown() resets them for the
// next test.
class PresentSmallViews : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    // The splash opens "Main", and the game starts there: its profile goes
    // to a folder of this test.
    persistent = std::filesystem::temp_directory_path() / ("pd_small_views_" + std::to_string(::getpid()));
    engine::Paths::SetPersistentFolder(persistent.string());
    // Scenes and templates name their components by text, so the types are registered before
    // anything is built.
    game::RegisterStartComponents();
  }
  void TearDown() override {
    engine::SceneLoader::UnloadAll();
    game::Log::ResetForTests();
    engine::Application::Reset();
    engine::Paths::Reset();
    std::error_code error;
    std::filesystem::remove_all(persistent, error);
    engine::Tweens::Reset();
    engine::Device::Reset();
    engine::MainThreadQueue::Clear();
    engine::SceneLoader::UnloadAll();
    engine::Resources::ClearCache();
  }
  // A copy of a template text whose root is named `name`.
  engine::GameObject* Make(const std::string& name, const std::string& json) {
    std::string error;
    auto tmpl = engine::Template::Parse("Tests/" + name, name + ".json", json, &error);
    // A text that does not parse fails the test with the parser's message and gives null.
    EXPECT_NE(tmpl, nullptr) << error;
    return tmpl ? tmpl->Instantiate() : nullptr;
  }
  void Seconds(float seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame: 0.5 seconds are 30 frames and 1.15
    // seconds are 69. The clock is virtual, so the test does not wait in real time.
    for (int i = 0, n = static_cast<int>(seconds * 60.0f + 0.5f); i < n; ++i) loop.StepFrame(1.0 / 60.0);
  }

  std::filesystem::path persistent;
  // The order matters: the tweens subscribe to the loop, so it is declared first. Members are
  // destroyed from last to first, so the scene goes, then the subscriptions, then the loop.
  engine::Loop loop{engine::LoopClock::Virtual};
  std::array<engine::Loop::Subscription, 2> tweens = engine::Tweens::AttachToLoop(loop);
  std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Views");
};

TEST_F(PresentSmallViews, ScrollbarPressJumpsToThePressedHeight) {
  auto* bar = Make("Bar", R"({"template": 1, "root": {"name": "Bar", "rect": {"size": [20, 200]},
                       "components": [{"type": "ExtendedScrollbar"}]}})")
                  ->GetComponent<game::ExtendedScrollbar>();
  ASSERT_NE(bar, nullptr);
  struct Case {
    float y;
    float value;
  };
  // The bar is 200 high around 0, so a press at y gives (y + 100) / 200, held between 0 and 1: 50
  // gives 0.75 and -150 gives 0. In this order each press must change the value the one before it
  // left.
  for (const Case& c :
       {Case{-150, 0.0f}, Case{300, 1.0f}, Case{50, 0.75f}, Case{-100, 0.0f}, Case{0, 0.5f}}) {
    engine::PointerEventData press;
    press.position = {5, c.y};
    bar->OnPointerDown(press);
    EXPECT_FLOAT_EQ(bar->Value(), c.value) << "pressed at " << c.y;
  }
}

TEST_F(PresentSmallViews, ShimmerStartsLeftOfTheMaskAndSweepsAcross) {
  // The mask starts with a size and place of its own, 10 by 10 at the centre, so that its move
  // onto the button can be seen.
  auto* root = Make("Shiny", R"({"template": 1, "root": {"name": "Shiny", "rect": {"size": [400, 200]},
      "components": [{"type": "ShimmerEffect", "_shiningObject": "@Button#Image", "_mask": "@Mask#Image",
                      "_shimmer": "@Mask/Shimmer", "_startingDelay": 0.5, "_delay": 1}],
      "children": [
        {"name": "Button", "rect": {"position": [30, 10], "size": [200, 80]},
         "components": [{"type": "Image", "sprite": "Sprites/UI/Button"}]},
        {"name": "Mask", "rect": {"size": [10, 10]}, "components": [{"type": "Image"}],
         "children": [{"name": "Shimmer", "rect": {"size": [40, 80]}}]}]}})");
  auto* shimmer = root->GetComponent<game::ShimmerEffect>();
  auto* stripe = root->GetTransform()->Find("Mask/Shimmer")->GetGameObject()->GetRectTransform();
  auto* mask = root->GetTransform()->Find("Mask")->GetGameObject()->GetRectTransform();
  ASSERT_FALSE(shimmer->IsInited());

  shimmer->StopShine();  // before any shine: the origin is still worked out
  EXPECT_TRUE(shimmer->IsInited());
  EXPECT_EQ(mask->SizeDelta(), engine::Vector2(200, 80));
  EXPECT_EQ(mask->AnchoredPosition(), engine::Vector2(30, 10)) << "the mask sits on the shining image";
  // The start is 30 - 100 - 140 = -210 and the end 210. The mask is 200 wide and the stripe 40, so
  // the stripe is out of sight beyond 120 from the middle, on either side.
  EXPECT_EQ(shimmer->ShimmerOriginPos(), engine::Vector2(30 - 100 - 140, 10));
  EXPECT_EQ(stripe->AnchoredPosition(), shimmer->ShimmerOriginPos());
  EXPECT_FLOAT_EQ(shimmer->EndPosX(), 210.0f);

  shimmer->Shine();
  Seconds(0.5f);
  EXPECT_NEAR(stripe->AnchoredPosition().x, -210.0f, 1.0f) << "waits its starting delay";
  Seconds(3.0f);
  EXPECT_NEAR(stripe->AnchoredPosition().x, 210.0f, 0.5f);
  shimmer->StopShine();
  EXPECT_EQ(stripe->AnchoredPosition(), shimmer->ShimmerOriginPos());
  // Stopping must also end the tweens, which are counted under the component's own transform; a
  // live one could move the stripe off its origin again.
  EXPECT_EQ(engine::Tweens::Count(shimmer->GetTransform()), 0);
}

TEST_F(PresentSmallViews, TutorialHandBobsDownAndBackWhileShown) {
  // The root starts inactive, so the hand's resting place is taken and the bobbing begins when the
  // test activates it.
  auto* root = Make("Pointer", R"({"template": 1, "root": {"name": "Pointer", "active": false,
      "components": [{"type": "UITutorialHand", "_hand": "@Hand"}],
      "children": [{"name": "Hand", "transform": {"position": [10, 50, 0]}}]}})");
  engine::Transform* hand = root->GetTransform()->Find("Hand");
  root->SetActive(true);
  EXPECT_EQ(root->GetComponent<game::UITutorialHand>()->RestingPosition(), engine::Vector3(10, 50, 0));
  // One stroke takes 1.15 seconds: from 50 down to 20, then back to 50.
  Seconds(1.15f);
  EXPECT_NEAR(hand->LocalPosition().y, 20.0f, 0.5f);
  Seconds(1.15f);
  EXPECT_NEAR(hand->LocalPosition().y, 50.0f, 0.5f);
  // Half a second puts the hand in mid-stroke, so the check after the next activation can tell the
  // resting place from the place where it stopped.
  Seconds(0.5f);
  root->SetActive(false);
  EXPECT_EQ(engine::Tweens::Count(root->GetTransform()), 0);
  root->SetActive(true);  // starts again from the resting place
  EXPECT_EQ(hand->LocalPosition(), engine::Vector3(10, 50, 0));
}

TEST_F(PresentSmallViews, VersionLabelShowsOnlyInDevelopmentBuilds) {
  const std::string json = R"({"template": 1, "root": {"name": "Version", "rect": {"size": [200, 40]},
      "components": [{"type": "ApplicationVersionView", "_txt": "@Label#Text"}],
      "children": [{"name": "Label", "rect": {"size": [200, 40]}, "components": [{"type": "Text"}]}]}})";
  engine::Device::SetAppVersion("1.4.2");
  for (bool development : {true, false}) {
    // Set before Make(), since the view reads the flag as it is built. The label's text is filled
    // in both cases; only its active state follows the flag.
    engine::Device::SetDevelopmentBuild(development);
    engine::GameObject* root = Make("Version", json);
    auto* label = root->GetTransform()->Find("Label")->GetGameObject();
    EXPECT_EQ(label->ActiveSelf(), development);
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "v:1.4.2");
  }
}

TEST_F(PresentSmallViews, TransitionButtonsAskForTheirWindowOnlyWhileEnabled) {
  for (bool additional : {false, true}) {
    auto* root = Make("Go", std::string(R"({"template": 1, "root": {"name": "Go", "rect": {},
        "components": [{"type": "Image"}, {"type": "Button"},
                       {"type": "TransitionBehaviour", "_type": "DailyBonus", "_transitionButton": "@#Button",
                        "isAdditional": )") +
                                (additional ? "true" : "false") + "}]}}");
    ASSERT_NE(root, nullptr);
    auto* transition = root->GetComponent<game::TransitionBehaviour>();
    EXPECT_EQ(transition->IsAdditional(), additional);
    std::vector<game::WindowPopUp> asked;
    // The callback refers to this pass's own list. The transition is disabled before the pass
    // ends, which takes its listener off the button, so no later press reaches the list.
    transition->OPEN_WINDOW.Add(
        game::Callback<game::WindowPopUp>([&](game::WindowPopUp id) { asked.push_back(id); }));
    auto* button = root->GetComponent<engine::Button>();
    button->Press();
    EXPECT_EQ(asked, std::vector<game::WindowPopUp>({game::WindowPopUp::DailyBonus}));
    transition->SetEnabled(false);
    EXPECT_EQ(button->OnClick().ListenerCount(), 0);
    button->Press();
    EXPECT_EQ(asked.size(), 1u);
  }
}

TEST_F(PresentSmallViews, SplashShowsItsLoadingThenOpensTheMainScene) {
  scene.reset();
  ASSERT_NE(engine::SceneLoader::Load("Splash"), nullptr);
  engine::GameObject* splash = engine::GameObject::Find("/CanvasSplash");
  ASSERT_NE(splash, nullptr);
  engine::GameObject* loading = splash->GetTransform()->Find("Loading")->GetGameObject();
  EXPECT_FALSE(loading->ActiveSelf());
  // The first frame only shows the loading object, with Splash still loaded; the second replaces
  // the scene. The frame between them lets the loading object appear before Main is opened.
  loop.StepFrame(1.0 / 60.0);
  EXPECT_TRUE(loading->ActiveSelf());
  EXPECT_EQ(engine::SceneLoader::LoadedScenes().front()->Name(), "Splash");
  loop.StepFrame(1.0 / 60.0);
  ASSERT_EQ(engine::SceneLoader::LoadedScenes().size(), 1u);
  EXPECT_EQ(engine::SceneLoader::LoadedScenes().front()->Name(), "Main");
  // Main replaces Splash rather than joining it, so the pointers splash and loading are dead from
  // here on, and objects are found by path again.
  EXPECT_EQ(engine::GameObject::Find("/CanvasSplash"), nullptr);
  ASSERT_NE(engine::GameObject::Find("/Controller"), nullptr);
  EXPECT_NE(engine::GameObject::Find("/Controller")->GetComponent<game::GameView>(), nullptr);
  EXPECT_NE(engine::GameObject::Find("/Controller")->GetComponent<game::GameStartBehaviour>(), nullptr);
}

}  // namespace
