// The new-restaurant popup in the running lobby: its texts once the opening
// animation has ended, neither the back key nor the dimmed background closing
// it, Play granting copies of the gifts through the reward window and queueing
// the next level's start popup, and the close button granting only.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main/Lobby/LobbyManager.h"
#include "Main/Managers/MapManager/MapManager.h"
#include "Main/UI/Popup/NewRestaurant/NewRestaurantOpenedPopupMediator.h"
#include "Main/UI/Shop/ShopFlowFixture.h"
#include "engine/Input/Input.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Particles/ParticleSystemRenderer.h"
#include "engine/Render/PixelBuffer.h"
#include "engine/Render/RenderSystem.h"

namespace {

using game::WindowPopUp;
using shoptest::ShopFlow;

class NewRestaurantPopup : public ShopFlow {
 protected:
  static constexpr const char* kClose = "CanvasUI/WindowLayer/NewRestaurantOpened(Clone)/Content/Close_button";
  static constexpr const char* kPlay = "CanvasUI/WindowLayer/NewRestaurantOpened(Clone)/Content/PlayButton";

  game::NewRestaurantOpenedPopupMediator* Mediator() const {
    return dynamic_cast<game::NewRestaurantOpenedPopupMediator*>(
        Windows()->GetMediatorByWindowType(WindowPopUp::NewRestaurantOpened));
  }
  game::NewRestaurantOpenedPopupView* View() const { return Mediator()->View(); }
  // The player has just reached the hot-dog restaurant.
  void ArriveInTheHotdogRestaurant() {
    ReachTheLobby();
    SetPlayer(9, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 0);
    Windows()->Open(WindowPopUp::NewRestaurantOpened);
    Frame();
  }
};

TEST_F(NewRestaurantPopup, TheGiftsShowAfterTheOpeningAndPlayGrantsCopiesAndQueuesTheNextLevel) {
  renderer = std::make_unique<engine::RenderSystem>(nullptr);
  renderer->Attach(loop);
  ArriveInTheHotdogRestaurant();
  ASSERT_TRUE(Windows()->IsOpen(WindowPopUp::NewRestaurantOpened));
  EXPECT_EQ(Text(View()->TitleText()), "A new restaurant is open!");
  EXPECT_FALSE(View()->IsStartAnimationEnded());
  EXPECT_EQ(Text(View()->GemsText()), "") << "not before the opening animation ended";
  ASSERT_TRUE(FramesUntil([this] { return View()->IsStartAnimationEnded(); }, 120));
  EXPECT_EQ(Text(View()->LivesTimeText()), "30 min");
  EXPECT_EQ(Text(View()->GemsText()), "10");
  EXPECT_EQ(Text(View()->BoosterText()), "100");
  Frames(90);  // the gifts pop in, the lock opens
  EXPECT_TRUE(renderer->SaveScreenshot(std::string(PD_TEST_DATA_DIR) + "/../new_restaurant_popup_en.png"));

  // Neither the back key nor the dimmed background closes it.
  engine::Input::UseScripted().KeyPress(engine::KeyCode::Escape);
  Frames(30);
  EXPECT_TRUE(Windows()->IsOpen(WindowPopUp::NewRestaurantOpened));
  EXPECT_FALSE(Mediator()->IsAccessClose());
  Tap("CanvasUI/WindowLayer/Background(Clone)");
  Frames(30);
  EXPECT_TRUE(Windows()->IsOpen(WindowPopUp::NewRestaurantOpened));

  const auto configured = Get<game::GameConfig>()->NewRestaurantsRewardsInfo().Entity;
  Clear();
  ASSERT_TRUE(Tap(kPlay));
  ASSERT_TRUE(FramesUntil([this] { return Windows()->IsOpen(WindowPopUp::RewardsCollectPopup); }, 120));
  const auto& journal = Get<game::StorageManager>()->TransactionItems();
  EXPECT_EQ(journal.size(), 3u) << "the gifts are journalled until the reward window closes";
  for (const auto& entity : journal) EXPECT_NE(entity, configured) << "a copy, not the configuration's entity";
  EXPECT_TRUE(Get<game::LobbyManager>()->Count() > 0 || Logged("Open LevelStartPopup"))
      << "the next level's start popup is queued";
  // A second tap during the closing does nothing more.
  EXPECT_FALSE(Tap(kPlay) && Get<game::StorageManager>()->TransactionItems().size() > 3u);
}

TEST_F(NewRestaurantPopup, TheFireworksDrawOverThePopup) {
  ArriveInTheHotdogRestaurant();
  const auto& fireworks = View()->FireworksParticleSystems();
  ASSERT_EQ(fireworks.size(), 2u);
  ASSERT_TRUE(FramesUntil([&fireworks] { return fireworks[0]->ParticleCount() > 0; }, 120)) << "after its delay";
  Frames(12);  // the sparks spread
  // Drawn only now: a frame with the fireworks and one without.
  renderer = std::make_unique<engine::RenderSystem>(nullptr);
  renderer->RenderFrame();
  const engine::PixelBuffer with = renderer->Frame();
  EXPECT_TRUE(renderer->SaveScreenshot(std::string(PD_TEST_DATA_DIR) + "/../new_restaurant_fireworks.png"));
  for (auto* system : fireworks) system->GetComponent<engine::ParticleSystemRenderer>()->SetEnabled(false);
  renderer->RenderFrame();
  const engine::PixelBuffer& without = renderer->Frame();
  int changed = 0;
  for (int y = 0; y < with.Height(); ++y)
    for (int x = 0; x < with.Width(); ++x) changed += with.Get(x, y) != without.Get(x, y) ? 1 : 0;
  EXPECT_GT(changed, 500) << "the sparks show above the popup";
}

TEST_F(NewRestaurantPopup, TheCloseButtonOnlyGrants) {
  ArriveInTheHotdogRestaurant();
  ASSERT_TRUE(FramesUntil([this] { return View()->IsStartAnimationEnded(); }, 120));
  Clear();
  ASSERT_TRUE(Tap(kClose));
  ASSERT_TRUE(FramesUntil([this] { return Windows()->IsOpen(WindowPopUp::RewardsCollectPopup); }, 120));
  EXPECT_EQ(Get<game::StorageManager>()->TransactionItems().size(), 3u);
  EXPECT_EQ(Get<game::LobbyManager>()->Count(), 0);
  EXPECT_FALSE(Logged("Open LevelStartPopup"));
}

}  // namespace
