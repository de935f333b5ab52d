// Headless pictures of the level's popups and HUDs in English and German:
// each row opens a window by its name with its arguments over a running
// sample level (3-2, with a secondary goal), steps the clock and saves
// shots/<name>.<language>.png in the test build folder. Later popups add
// their rows.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Main/Core/Entity.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"
#include "Restaurant/Support/LevelPopupHarness.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/Files.h"
#include "engine/Render/RenderSystem.h"

namespace game::test {
namespace {

struct ShotRow {
  std::string name;    // the shot's file name
  std::string window;  // a WindowPopUp name; empty: the level screen itself
  Arguments args;
  double seconds;      // from the open to the picture
  int level = 7;       // the level's index
  int dishes = 0;      // dishes served in a row before the picture
};

void PrintTo(const ShotRow& row, std::ostream* out) { *out << row.name; }

class LevelPopupScreenshotTest : public LevelPopupHarness, public ::testing::WithParamInterface<ShotRow> {
 protected:
  void SetUp() override {
    LevelPopupHarness::SetUp();
    renderer = std::make_unique<engine::RenderSystem>(nullptr);
    renderer->Attach(loop);
  }
  void TearDown() override {
    LevelPopupHarness::TearDown();
    renderer.reset();
  }
  std::unique_ptr<engine::RenderSystem> renderer;
};

TEST_P(LevelPopupScreenshotTest, ShowsInEnglishAndGerman) {
  const ShotRow& row = GetParam();
  auto* localization = context->Get<LocalizationManager>();
  const std::string folder = std::string(PD_TEST_DATA_DIR) + "/../shots";
  engine::Files::CreateDirectories(folder);
  const char* languages[] = {"en", "de"};
  for (int language = 0; language < 2; ++language) {
    localization->SetLocalization(language, false);
    ASSERT_NE(Play(LevelAt(row.level)), nullptr);
    ASSERT_TRUE(RunUntilLoaded());
    if (row.window.empty()) {
      Seconds(row.seconds);
      for (int dish = 0; dish < row.dishes; ++dish) Hub()->DISH_COMPLETE.Invoke(0, 0);
      if (row.dishes > 0) Seconds(1.2);
    } else {
      Seconds(7);  // the start bar has gone and the goals are up
      const auto window = engine::EnumParse<WindowPopUp>(row.window);
      ASSERT_TRUE(window.has_value()) << row.window;
      if (*window == WindowPopUp::LevelWinPopUp) Hub()->SetPause(true);  // as the level's end opens it
      windows->Open(*window, row.args);
      Seconds(row.seconds);
      ASSERT_TRUE(windows->IsOpen(*window)) << row.window;
    }
    EXPECT_TRUE(renderer->SaveScreenshot(folder + "/" + row.name + "." + languages[language] + ".png"));
    Leave();
    Frame(2);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shots, LevelPopupScreenshotTest,
    ::testing::Values(ShotRow{"LevelStartBar", "", Arguments(), 2.0}, ShotRow{"LevelHud", "", Arguments(), 8.0},
                      ShotRow{"LevelStartPopup", "LevelStartPopup", Arguments(6, 1), 2.0},
                      ShotRow{"LevelRestartPopUp", "LevelRestartPopUp", Arguments(6, 1), 2.0},
                      ShotRow{"LevelWinPopUp", "LevelWinPopUp",
                              Arguments(std::vector<std::shared_ptr<Entity>>{
                                  std::make_shared<Entity>(EntityType::Key, 2),
                                  std::make_shared<Entity>(EntityType::CoinsUSA, 120),
                                  std::make_shared<Entity>(EntityType::CoinsUSA, 40)}),
                              8.0},
                      ShotRow{"AreYouSurePopup", "AreYouSurePopup", Arguments(), 1.0},
                      ShotRow{"AdsNoInventory", "AdsNoInventory", Arguments(std::string("10_seconds_ad")), 1.0},
                      ShotRow{"ComboAndActiveBoostersHuds", "", Arguments(), 8.0, 12, 4},
                      ShotRow{"LevelFailedPopup", "LevelFailedPopup", Arguments(), 1.0},
                      ShotRow{"LevelPausePopUp", "LevelPausePopUp", Arguments(), 2.0},
                      ShotRow{"SecondChancePopup", "SecondChancePopup", Arguments(), 1.0},
                      ShotRow{"ThirtySecondsPopup", "ThirtySecondsPopup", Arguments(), 1.0},
                      ShotRow{"ThreeCustomersPopup", "ThreeCustomersPopup", Arguments(), 1.0}),
    [](const ::testing::TestParamInfo<ShotRow>& info) { return info.param.name; });

}  // namespace
}  // namespace game::test
