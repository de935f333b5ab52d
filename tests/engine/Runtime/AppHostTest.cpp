// The app's frame loop headless: the engine systems step with it (tweens
// move), a screenshot that cannot be saved fails the run, and a run that
// draws only its screenshot frame still lays its canvases out every frame,
// so a finger hits what a drawn frame would show.
#include "engine/Runtime/AppHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Core/Console.h"
#include "engine/Core/TempFolder.h"
#include "engine/Events/EventComponents.h"
#include "engine/Events/EventSystem.h"
#include "engine/Events/StandaloneInputModule.h"
#include "engine/Input/Input.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Input/TapScript.h"
#include "engine/Render/Screen.h"
#include "engine/Resources/Template.h"
#include "engine/Runtime/Application.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"

namespace {

class HeadlessAppHost : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Tweens::Reset();
    engine::Application::Reset();
  }
  void TearDown() override {
    engine::Tweens::Reset();
    engine::Application::Reset();
  }
  static engine::AppArgs Args(std::vector<std::string> args) {
    engine::AppArgs parsed;
    EXPECT_TRUE(parsed.Parse(args)) << parsed.Error();
    return parsed;
  }
};

TEST_F(HeadlessAppHost, TweensMoveWithTheFrames) {
  engine::AppHost host(Args({"--headless"}));
  engine::Scene scene("Start");
  float value = 0.0f;
  engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.5f)
      .SetEase(engine::Ease::Linear);
  EXPECT_EQ(host.Run(15), 0);  // a quarter of a second at 1/60 s a frame
  EXPECT_NEAR(value, 0.5f, 0.01f);
}

TEST_F(HeadlessAppHost, AScreenshotThatCannotBeSavedFailsTheRun) {
  engine::Console::SetPrintEnabled(false);
  {
    engine::AppHost host(Args({"--headless", "--frames", "2", "--screenshot", "/nonexistent/folder/x.png"}));
    engine::Scene scene("Start");
    EXPECT_EQ(host.Run(2), 1);
  }
  engine::Application::Reset();
  coretest::TempFolder folder;
  {
    engine::AppHost host(Args({"--headless", "--frames", "2", "--screenshot", folder / "shot.png"}));
    engine::Scene scene("Start");
    EXPECT_EQ(host.Run(2), 0);
  }
  engine::Console::SetPrintEnabled(true);
  EXPECT_TRUE(std::filesystem::exists(folder / "shot.png"));
}

// A canvas scaled 2x (640 x 360 units on the 1280 x 720 screen) with a
// column that stacks two buttons from its top. The buttons are authored at
// the column's centre: only the layout puts them where they show.
constexpr const char* kColumnTemplate = R"({"template": 1,
 "root": {"name": "Screen", "rect": {"size": [640, 360]},
  "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"},
                 {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                  "referenceResolution": [640, 360], "matchWidthOrHeight": 1}],
  "children": [
   {"name": "Column", "rect": {"size": [200, 300]},
    "components": [{"type": "VerticalLayoutGroup", "spacing": 20, "childAlignment": "UpperCenter",
                    "childControlWidth": false, "childControlHeight": false,
                    "childForceExpandWidth": false, "childForceExpandHeight": false}],
    "children": [
     {"name": "First", "rect": {"size": [200, 40]},
      "components": [{"type": "Image"}, {"type": "Button"}]},
     {"name": "Second", "rect": {"size": [200, 40]},
      "components": [{"type": "Image"}, {"type": "Button"}]}]}]}})";

TEST_F(HeadlessAppHost, AFrameThatIsNotDrawnStillLaysOutTheCanvasesForTheTaps) {
  engine::Console::SetPrintEnabled(false);
  engine::RegisterEventAndEffectComponents();
  engine::Screen::SetResolution(1280, 720, false);
  {
    engine::AppHost host(Args({"--headless"}));
    host.Renderer().SetDrawOnlyForScreenshots(true);
    engine::Scene scene("Start");
    auto* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::StandaloneInputModule>();
    std::string error;
    auto column = engine::Template::Parse("Tests/Screen", "Tests/Screen.json", kColumnTemplate, &error);
    ASSERT_TRUE(column) << error;
    engine::GameObject* screen = column->Instantiate();
    ASSERT_NE(screen, nullptr);
    engine::GameObject* second = screen->GetTransform()->Find("Column/Second")->GetGameObject();
    int clicks = 0, wrongClicks = 0;
    second->GetComponent<engine::Button>()->OnClick().AddListener([&] { ++clicks; });
    screen->GetTransform()
        ->Find("Column/First")
        ->GetGameObject()
        ->GetComponent<engine::Button>()
        ->OnClick()
        .AddListener([&] { ++wrongClicks; });
    engine::ScriptedInputSource& finger = engine::Input::UseScripted();

    host.GetLoop().StepFrame(1 / 60.0);
    // The second button's centre: 150 - 40 - 20 - 20 = 70 units above the
    // column's centre, twice that in pixels above the screen's centre.
    engine::Vector2 centre;
    ASSERT_TRUE(engine::TapScript::ScreenPoint(*second, centre));
    EXPECT_NEAR(centre.x, 640.0f, 0.01f);
    EXPECT_NEAR(centre.y, 500.0f, 0.01f) << "the hit bounds are the laid-out ones";

    finger.Press(0, {640, 500});
    host.GetLoop().StepFrame(1 / 60.0);
    finger.Release(0);
    host.GetLoop().StepFrame(1 / 60.0);
    EXPECT_EQ(clicks, 1) << "a finger on the shown button taps it";
    EXPECT_EQ(wrongClicks, 0);
    EXPECT_EQ(host.Renderer().FramesDrawn(), 0) << "and nothing was drawn";
  }
  engine::Screen::Reset();
  engine::Console::SetPrintEnabled(true);
}

TEST_F(HeadlessAppHost, ARunThatDrawsOnlyForScreenshotsDrawsTheScreenshotFrame) {
  engine::Console::SetPrintEnabled(false);
  coretest::TempFolder folder;
  {
    engine::AppHost host(Args({"--headless", "--frames", "5", "--screenshot", folder / "shot.png"}));
    host.Renderer().SetDrawOnlyForScreenshots(true);
    engine::Scene scene("Start");
    EXPECT_EQ(host.Run(8), 0);
    EXPECT_EQ(host.Renderer().FramesDrawn(), 1) << "frame 5 only";
  }
  engine::Console::SetPrintEnabled(true);
  EXPECT_TRUE(std::filesystem::exists(folder / "shot.png"));
}

}  // namespace
