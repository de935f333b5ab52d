// A headless screenshot of a small screen with the same localised title in
// English and in German, each in a TextOverride.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Main/Config/ConfigRanges.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/Application/ApplicationEvents.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/PrefabManager/PresentationFixture.h"
#include "Main/Support/ScreenCanvas.h"
#include "Main/UI/TextOverride.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Render/Screen.h"
#include "engine/Scene/RectTransform.h"
#include "engine/UI/Image.h"

namespace {

// Answers with a fixed count of 1. It is installed under its interface type, so whoever asks the
// context for a session counter gets it.
class NoSessions : public game::ISessionCountProvider {
 public:
  int SessionsCount() const override { return 1; }
};

class PresentTextScreenshot : public presenttest::PresentationFixture {
 protected:
  void SetUp() override {
    // Set before the base fixture and the renderer are set up. The pixel bands in the test are
    // counted in rows of this 360-row screen.
    engine::Screen::SetResolution(640, 360, false);
    PresentationFixture::SetUp();
    folder = std::filesystem::temp_directory_path() / ("pd_present_shot_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::Paths::SetPersistentFolder(folder.string());
    data = std::make_shared<game::DataManager>();
    localization = std::make_shared<game::LocalizationManager>();
    context->Install(std::make_shared<game::Timer>(), std::make_shared<game::ApplicationEvents>(), data,
                     std::make_shared<game::GameStateManager>(), localization);
    context->InstallByType<game::ISessionCountProvider>(std::make_shared<NoSessions>());
    // The managers are installed before Apply(), and the data manager starts after it, once the
    // context is complete and the folder is set.
    Apply();
    data->Initialize();
    renderer = std::make_unique<engine::RenderSystem>(nullptr);
    // Attached to the loop, so stepping a frame also fills renderer->Frame(), which BrightPixels()
    // reads.
    renderer->Attach(loop);
  }
  void TearDown() override {
    renderer.reset();
    PresentationFixture::TearDown();
    engine::Screen::Reset();
    engine::Paths::Reset();
    // With an error code remove_all reports a failure instead of throwing, so a folder that cannot
    // be removed does not fail the test.
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }
  game::TextOverride* Label(engine::Transform* canvas, const std::string& name, float y) {
    auto* go = engine::GameObject::CreateWithRect(name, canvas);
    auto* rt = go->GetRectTransform();
    rt->SetSizeDelta({600, 80});
    rt->SetAnchoredPosition({0, y});
    auto* text = go->AddComponent<game::TextOverride>();
    text->SetFontSize(34);
    text->SetHorizontalAlignment(engine::TextHorizontalAlign::Center);
    text->SetVerticalAlignment(engine::TextVerticalAlign::Middle);
    return text;
  }
  // Bright pixels in the band of rows [top, bottom).
  int BrightPixels(int top, int bottom) const {
    const auto& frame = renderer->Frame();
    int count = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < frame.Width(); ++x) {
        auto p = frame.Get(x, y);
        // All three channels must pass 200, so white text counts and a strong colour such as (255,
        // 0, 0) does not.
        if (p.r > 200 && p.g > 200 && p.b > 200) ++count;
      }
    return count;
  }

  std::filesystem::path folder;
  std::shared_ptr<game::DataManager> data;
  std::shared_ptr<game::LocalizationManager> localization;
  std::unique_ptr<engine::RenderSystem> renderer;
};

TEST_F(PresentTextScreenshot, EnglishAndGermanTitlesAreBothDrawn) {
  game::GameConfig config;
  for (game::RemoteConfig part : game::ConfigRanges::Parts()) ASSERT_TRUE(config.LoadOffline(part));
  localization->Initialize(&config);
  // The fonts may take some frames to arrive. Ten tries bound the wait, and the ASSERT below stops
  // the test if they never come.
  for (int i = 0; i < 10 && !localization->TryToProcessFontBundles(); ++i) Frame();
  ASSERT_TRUE(localization->IsInitialized());

  engine::Transform* screen = pdtest::CreateScreenCanvas();
  // 60 above and 60 below the middle: the titles fall on either side of row 180, where the two
  // counted bands meet.
  auto* english = Label(screen, "English", 60);
  auto* german = Label(screen, "German", -60);

  // The text is looked up under the language set at that moment. The first label keeps its English
  // words after the switch, so one frame shows both.
  localization->SetLocalization(0, false);
  english->SetText(localization->Get("agreement_title"));
  localization->SetLocalization(1, false);
  german->SetText(localization->Get("agreement_title"));
  EXPECT_EQ(english->GetText(), "Welcome to Pantrydash");
  EXPECT_EQ(german->GetText(), "Willkommen bei Pantrydash");
  EXPECT_EQ(english->Font(), localization->MainFont);  // the language's font, applied when enabled
  EXPECT_EQ(english->Font()->Name(), "NotoSans");

  Frame();
  // Saved beside the test data, not in the temporary folder, so the picture is still there after
  // TearDown().
  const std::string shot = std::string(PD_TEST_DATA_DIR) + "/../present_text_en_de.png";
  ASSERT_TRUE(renderer->SaveScreenshot(shot));
  // English in the upper half, German in the lower half.
  EXPECT_GT(BrightPixels(60, 180), 200);
  EXPECT_GT(BrightPixels(180, 300), 200);
}

}  // namespace
