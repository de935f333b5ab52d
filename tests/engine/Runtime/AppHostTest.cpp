// The app's frame loop headless: the engine systems step with it (tweens
// move), and a screenshot that cannot be saved fails the run.
#include "engine/Runtime/AppHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Core/Console.h"
#include "engine/Core/TempFolder.h"
#include "engine/Runtime/Application.h"
#include "engine/Scene/Scene.h"
#include "engine/Tween/Tweens.h"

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

}  // namespace
