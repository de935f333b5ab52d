// Headless screenshots of the loading screen: at about half progress with a
// German tip, on the first-start and on the normal background, and stopped
// under the exit popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Main/Support/FramePixels.h"
#include "Main/UI/Loading/LoadingScreenFixture.h"
#include "engine/Render/RenderSystem.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Text.h"

namespace {

// ReadyLocalization(1) selects these texts. ShootHalfway looks for the shown tip by whole-string
// equality, so spelling and umlauts have to match the configuration.
const std::vector<std::string> kGermanTips = {"Verbessere deine Küche im Laden, um schneller zu kochen.",
                                              "Kombos bringen zusätzliche Münzen.",
                                              "Sammle Schlüssel, um die Truhen auf der Karte zu öffnen.",
                                              "Booster helfen bei schweren Levels.",
                                              "Komm jeden Tag für den Tagesbonus zurück.",
                                              "Zufriedene Gäste vergeben Likes.",
                                              "Erledige Tagesaufgaben für Geschenke.",
                                              "Pflücke Äpfel vom Apfelbaum.",
                                              "Verbranntes Essen kommt in den Müll."};

class PresentLoadingScreenShot : public loadingtest::LoadingScreenFixture {
 protected:
  void SetUp() override {
    LoadingScreenFixture::SetUp();
    renderer = std::make_unique<engine::RenderSystem>(nullptr);
    // Attached to the loop, the renderer follows the frames that Frames() steps, so a test reads
    // pixels after stepping.
    renderer->Attach(loop);
  }
  void TearDown() override {
    // The renderer goes first, while the loop and the scene it draws still exist.
    renderer.reset();
    LoadingScreenFixture::TearDown();
  }

  int Brightness(int cx, int cy, int half) const {
    return pdtest::MeanBrightness(renderer->Frame(), cx, cy, half);
  }

  // Pixels along the bar's middle line that are the fill's green.
  int GreenAlongTheBar(int fromX, int toX) const {
    const auto& frame = renderer->Frame();
    int count = 0;
    for (int x = fromX; x < toX; ++x) {
      // y = 500 is the bar's middle row: 140 below the centre of the 720-high screen.
      auto p = frame.Get(x, 360 + 140);
      if (p.g > 150 && p.r < 140 && p.b < 140) ++count;
    }
    return count;
  }

  void ShootHalfway(const std::string& file) {
    StartScreen();
    loading->SetTotalProgress(50);
    // Ten ticks of 0.05 reach 0.5; the other four add a creep far below the tolerance of 0.01.
    Frames(14);
    ASSERT_NEAR(mediator->Model()->Progress, 0.5f, 0.01f);
    const std::string tip = loadingView->Tip()->GetText();
    EXPECT_NE(std::find(kGermanTips.begin(), kGermanTips.end(), tip), kGermanTips.end()) << tip;
    ASSERT_TRUE(renderer->SaveScreenshot(std::string(PD_TEST_DATA_DIR) + "/../" + file));
    // The bar's track runs from x 280 to 1000: its left half is filled.
    EXPECT_GT(GreenAlongTheBar(300, 620), 280);
    // The track's middle is x 640, and both spans keep 20 pixels clear of it and of the track's
    // ends. Each is 320 pixels wide, so the left may miss fewer than 40 green pixels and the right
    // may hold fewer than 20.
    EXPECT_LT(GreenAlongTheBar(660, 980), 20);
  }

  std::unique_ptr<engine::RenderSystem> renderer;
};

TEST_F(PresentLoadingScreenShot, HalfwayWithAGermanTipOnTheFirstStart) {
  ReadyLocalization(1);
  ShootHalfway("loading_screen_first_start_de.png");
}

TEST_F(PresentLoadingScreenShot, HalfwayWithAGermanTipLaterOn) {
  ReadyLocalization(1);
  // Has to come before ShootHalfway, which starts the screen and with it the choice of background.
  loading->SetFirstLoading();
  ShootHalfway("loading_screen_de.png");
}

TEST_F(PresentLoadingScreenShot, TheExitPopupOverTheStoppedLoadingScreen) {
  ReadyLocalization(0);
  StartScreen();
  loading->SetTotalProgress(50);
  Frames(14);
  // The layout is updated and then drawn by one more frame, so the brightness taken next is a
  // settled baseline without the window.
  engine::Canvas::ForceUpdateCanvases();
  Frames(1);
  const int open = Brightness(60, 60, 20);
  windows->Open(game::WindowPopUp::ExitPopup);
  Frames(45);  // the show, the buttons sliding in
  EXPECT_EQ(view->ViewType(), game::GameViewType::LoadingWithWindow);
  ASSERT_TRUE(
      renderer->SaveScreenshot(std::string(PD_TEST_DATA_DIR) + "/../loading_screen_exit_popup_en.png"));
  // A corner box is compared with its own earlier brightness: a baseline of 100 has to fall below
  // 60, yet stay above 10, which a black or missing screen would not.
  EXPECT_LT(Brightness(60, 60, 20), open * 6 / 10) << "the loading screen lies dimmed under the window";
  EXPECT_GT(Brightness(60, 60, 20), 10) << "and is still drawn";
}

}  // namespace
