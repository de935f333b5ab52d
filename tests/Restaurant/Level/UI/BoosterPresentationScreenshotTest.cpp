// Headless pictures of the booster presentation in English and German: the
// booster bag, the timed boosters' show-up with the icons flying to their
// seats, and the double coins offer; saved as shots/<name>.<language>.png in
// the test build folder. The flying icon is checked on the frame itself: it
// must be drawn inside the screen, on its way from the path's start to its
// seat.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/BoosterManager/BuyType.h"
#include "Main/Managers/EffectManager/EffectsView.h"
#include "Main/Managers/EffectManager/Effects/BoosterFlyEffect.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/PrefabManager/PrefabPriority.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Restaurant/Domain/GameModel.h"
#include "Restaurant/Level/UI/Popups/LevelWin/DoubleCoinsMediator.h"
#include "Restaurant/Level/UI/Popups/LevelWin/LevelWinPopupMediator.h"
#include "Restaurant/Support/BoosterPresentationHarness.h"
#include "engine/Core/Files.h"
#include "engine/Math/Vector3.h"
#include "engine/Render/Camera.h"
#include "engine/Render/PixelBuffer.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"

namespace game::test {
namespace {

class BoosterPresentationScreenshotTest : public BoosterPresentationHarness {
 protected:
  void SetUp() override {
    BoosterPresentationHarness::SetUp();
    renderer = std::make_unique<engine::RenderSystem>(nullptr);
    renderer->Attach(loop);
    engine::Files::CreateDirectories(Folder());
  }
  void TearDown() override {
    BoosterPresentationHarness::TearDown();
    renderer.reset();
  }
  static std::string Folder() { return std::string(PD_TEST_DATA_DIR) + "/../shots"; }
  void Shot(const std::string& name, int language) {
    EXPECT_TRUE(renderer->SaveScreenshot(Folder() + "/" + name + "." + (language == 0 ? "en" : "de") + ".png"));
  }
  // The last timed icon flight fired (null when none was).
  const BoosterFlyAction* TimedFlight() const {
    for (auto flight = boosterFlights.rbegin(); flight != boosterFlights.rend(); ++flight)
      if (IsTemporaryFlight(**flight)) return flight->get();
    return nullptr;
  }

  // The icon of the flight is on its way: its view is active under the canvas'
  // effects layer, lies inside the screen and well apart from both the path's
  // start and its seat, with the seat still ahead across; and the last frame
  // shows it (the pixels around it change when the effects layer is faded out).
  void ExpectOnItsWay(const BoosterFlyAction& flight, const std::string& moment) {
    SCOPED_TRACE(moment);
    BoosterFlyEffect* icon = flight.Effect();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(icon->IsActiveAndEnabled());
    engine::Transform* layer = gameView->EffectsView()->RectTransformFactory();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(icon->GetTransform()->IsChildOf(layer));
    EXPECT_TRUE(layer->IsChildOf(gameView->Canvas()->GetTransform()));
    EXPECT_GT(icon->GetTransform()->LocalScale().x, 0.3f);

    const engine::Vector3 at = icon->GetTransform()->Position();
    const engine::Vector3 start = flight.Path().front();
    const engine::Vector3 seat = flight.Path().back();
    EXPECT_GT(at.x, std::min(start.x, seat.x) + 0.5f);
    EXPECT_LT(at.x, std::max(start.x, seat.x) - 0.5f);
    EXPECT_GT((at - start).Magnitude(), 1.0f);
    EXPECT_GT((seat - at).Magnitude(), 1.0f);

    engine::Camera* camera = gameView->UICamera();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 viewport = camera->WorldToViewportPoint(at);
    EXPECT_GT(viewport.x, 0.05f);
    EXPECT_LT(viewport.x, 0.95f);
    EXPECT_GT(viewport.y, 0.05f);
    EXPECT_LT(viewport.y, 0.95f);

    const engine::PixelBuffer drawn = renderer->Frame();
    engine::CanvasGroup* group = gameView->EffectsView()->RectTransformFactoryCanvasGroup();
    ASSERT_NE(group, nullptr);
    const float alpha = group->Alpha();
    group->SetAlpha(0.0f);
    renderer->RenderFrame();
    const engine::PixelBuffer without = renderer->Frame();
    group->SetAlpha(alpha);
    renderer->RenderFrame();
    const int cx = static_cast<int>(viewport.x * static_cast<float>(drawn.Width()));
    const int cy = static_cast<int>((1.0f - viewport.y) * static_cast<float>(drawn.Height()));
    int changed = 0, total = 0;
    for (int y = cy - 20; y <= cy + 20; ++y)
      for (int x = cx - 20; x <= cx + 20; ++x) {
        const engine::Rgba8 a = drawn.Get(x, y);
        const engine::Rgba8 b = without.Get(x, y);
        ++total;
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24) ++changed;
      }
    EXPECT_GT(changed, total / 4) << "the icon at (" << cx << ", " << cy << ") is not on the frame";
  }

  std::unique_ptr<engine::RenderSystem> renderer;
};

TEST_F(BoosterPresentationScreenshotTest, TheBagTheShowUpTheIconsInFlightAndTheOffer) {
  auto* localization = context->Get<LocalizationManager>();
  for (int language = 0; language < 2; ++language) {
    localization->SetLocalization(language, false);
    ASSERT_NE(Play(LevelAt(7, BoosterType::BurnProofer | BoosterType::InstantCook | BoosterType::TemporaryEasyCombo)),
              nullptr);
    ASSERT_TRUE(RunUntilLoaded());
    for (int i = 0; i < 600 && windows->IsOpen(WindowPopUp::LevelStartBarPopup); ++i) Frame();
    Seconds(0.4);
    Shot("TemporaryBoosterShowUp", language);
    boosterFlights.clear();
    for (int i = 0; i < 600 && windows->IsAnyPopupOpen(); ++i) Frame();
    const BoosterFlyAction* timed = TimedFlight();
    ASSERT_NE(timed, nullptr);
    EXPECT_EQ(timed->Type(), BoosterType::TemporaryEasyCombo);
    Seconds(0.3);
    Shot("BoosterIconsInFlight", language);
    ExpectOnItsWay(*timed, "0.3 s into the flight");
    Seconds(0.7);  // the timed icon is half way along its 2 s flight
    Shot("BoosterIconsMidFlight", language);
    ExpectOnItsWay(*timed, "half way");
    Seconds(1.3);
    Shot("BoosterIconsSeated", language);
    ASSERT_NE(timed->Effect(), nullptr);
    const engine::Vector3 seated = timed->Effect()->GetTransform()->Position();
    EXPECT_NEAR(seated.x, timed->Path().back().x, 1e-3);
    EXPECT_NEAR(seated.y, timed->Path().back().y, 1e-3);

    context->Get<UserManager>()->SetLevelIndex(12);  // level 5: some boosters still locked
    windows->Open(WindowPopUp::BoosterPackPopup, BuyType::InLobby);
    Seconds(1.5);
    Shot("BoosterPackPopup", language);
    windows->CloseAll();
    Seconds(1);

    auto offer = std::make_shared<DoubleCoinsMediator>();
    context->Get<Injector>()->Inject(offer.get());
    offer->Mediate(context->Get<PrefabManager>()->Get("Popups/LevelWin/DoubleCoinsView", true, PrefabPriority::Normal),
                   gameView->WindowsLayer());
    offer->InternalShow();
    offer->AnimateButton();
    Seconds(1);
    Shot("DoubleCoinsView", language);
    offer->InternalHide();
    offer->Unmediate();
    Leave();
    Frame(2);
  }
}

// The pause popup while the win streak's first two steps are reached (timed
// burn proofer and easy combo of 30 s), then the win popup of that level with
// coins 101 and combo 37, its offer popped in with the title and watched once.
TEST_F(BoosterPresentationScreenshotTest, ThePausePopupsTimedBoostersAndTheWinPopupWithItsDoubleCoinsOffer) {
  auto* localization = context->Get<LocalizationManager>();
  ads->available = {"double_coins"};
  context->Get<UserManager>()->SetLevelIndex(3);
  liveOps->running = {LiveOpsModel{LiveOpsType::GardenParty, 4, "GardenParty"}};
  for (int language = 0; language < 2; ++language) {
    localization->SetLocalization(language, false);
    ASSERT_NE(Play(LevelAt(3)), nullptr);
    ASSERT_TRUE(RunUntilLoaded());
    for (int i = 0; i < 600 && windows->IsAnyPopupOpen(); ++i) Frame();
    windows->Open(WindowPopUp::LevelPausePopUp);
    Seconds(1);
    Shot("LevelPauseWinStreak", language);
    windows->CloseAll();
    Seconds(0.5);
    OpenWinWithCoins(101, 37);
    Seconds(7.5);
    Shot("LevelWinDoubleCoins", language);
    auto* win = dynamic_cast<LevelWinPopupMediator<LevelWinPopupView>*>(
        windows->GetMediatorByWindowType(WindowPopUp::LevelWinPopUp));
    ASSERT_NE(win, nullptr);
    ASSERT_NE(win->DoubleCoins(), nullptr);
    win->DoubleCoins()->View()->ClaimButton()->OnClick().Invoke();
    ads->Watch(config.LevelWinDoubleCoinsInfo().Name);
    Seconds(0.4);
    Shot("LevelWinDoubleCoinsWatched", language);
    windows->CloseAll();
    Leave();
    Frame(2);
  }
}

}  // namespace
}  // namespace game::test
