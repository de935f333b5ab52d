// Headless screenshots of the start on a fresh folder with no hosts: the
// offline popup over the loading screen, and on the next start the cover
// window after that popup was tapped away.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"
#include "Main/Start/StartFixture.h"
#include "Main/UI/GameView.h"
#include "Main/UI/GameViewType.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Render/Screen.h"

namespace {

class StartShots : public starttest::StartFixture {
 protected:
  void SetUp() override {
    engine::Screen::SetResolution(1280, 720, false);
    StartFixture::SetUp();
    renderer = std::make_unique<engine::RenderSystem>(nullptr);
    renderer->Attach(loop);
  }
  void TearDown() override {
    StartFixture::TearDown();
    renderer.reset();
    engine::Screen::Reset();
  }
  // Open, then `frames` more for the show and the widgets sliding in.
  bool ShownAfterItsAnimation(game::WindowPopUp window, int frames) {
    if (!FramesUntil([this, window] { return Get<game::WindowManager>()->IsOpen(window); }, 120))
      return false;
    Frames(frames);
    return true;
  }
  engine::Rgba8 Pixel(int x, int y) const { return renderer->Frame().Get(x, y); }
  void Save(const std::string& file) const {
    const std::string path = std::string(PD_TEST_DATA_DIR) + "/../" + file;
    EXPECT_TRUE(renderer->SaveScreenshot(path)) << path;
  }

  std::unique_ptr<engine::RenderSystem> renderer;
};

TEST_F(StartShots, TheOfflinePopupAtTheFirstStartAndTheCoverAtTheNext) {
  Launch();
  Frame();
  ASSERT_TRUE(ShownAfterItsAnimation(game::WindowPopUp::OfflineModePopup, 40));
  Save("start_offline_popup.png");
  const engine::Rgba8 panel = Pixel(400, 250);
  EXPECT_GT(panel.b, panel.r) << "the blue panel of the popup";
  // Behind it the loading screen, under the dimmer.
  EXPECT_EQ(Get<game::GameView>()->ViewType(), game::GameViewType::LoadingWithWindow);
  const engine::Rgba8 corner = Pixel(40, 40);
  EXPECT_GT(corner.r, corner.b) << "the loading screen's warm background";
  EXPECT_LT(corner.r + corner.g + corner.b, 200) << "dimmed";

  Restart();
  ASSERT_TRUE(ShownAfterItsAnimation(game::WindowPopUp::OfflineModePopup, 40));
  ASSERT_TRUE(Tap("CanvasUI/WindowLayer/OfflineMode(Clone)/Content/Close_button"));
  ASSERT_TRUE(ShownAfterItsAnimation(game::WindowPopUp::CoverWindow, 95));
  Save("start_cover.png");
  const engine::Rgba8 background = Pixel(20, 20);
  EXPECT_GT(background.r, 200) << "the cover's orange fills the screen";
  EXPECT_LT(background.b, 100);
}

}  // namespace
