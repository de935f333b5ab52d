// The start popup's shop button in the running lobby, with the restaurant
// plug-in as the app loads it: it opens the shop of its level's restaurant,
// where the recommended frier is bought.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Start/GameStartBehaviour.h"
#include "Main/UI/Shop/ShopFlowFixture.h"
#include "Restaurant/Level/RestaurantComponents.h"
#include "Restaurant/Managers/RestaurantInitializationManager.h"

namespace {

using game::RestaurantType;
using game::WindowPopUp;

// Adds the restaurant plug-in to the managers the app starts with, then takes it out again after
// each test. The list is reached through a static accessor and outlives the fixture, so an entry
// left behind would carry over into later tests.
class LevelStartShopButton : public shoptest::ShopFlow {
 protected:
  void SetUp() override {
    ShopFlow::SetUp();
    game::RegisterRestaurantComponents();
    // Must come before the test reaches the lobby, as the plug-in has to be listed when the app
    // starts its managers.
    game::GameStartBehaviour::InitializedManagers().push_back(plugIn);
  }
  void TearDown() override {
    ShopFlow::TearDown();
    auto& managers = game::GameStartBehaviour::InitializedManagers();
    managers.erase(std::remove(managers.begin(), managers.end(), plugIn), managers.end());
  }
  // One pointer is kept for the whole test, so TearDown can find and erase exactly the entry that
  // SetUp added.
  std::shared_ptr<game::Manager> plugIn = std::make_shared<game::RestaurantInitializationManager>();
};

TEST_F(LevelStartShopButton, TheStartPopupsShopButtonOpensTheShopOfItsLevelsRestaurant) {
  // Written without a leading slash because Tap takes it that way. The Find calls put the slash in
  // front.
  static constexpr const char* kUpgradeHolder =
      "CanvasUI/WindowLayer/LevelStart(Clone)/PopupAnimator/Content/back/Buttons/UpgradeHolder/";
  ReachTheLobby();
  SetPlayer(6, {0, 1}, 200);
  Windows()->Open(WindowPopUp::LevelStartPopup, game::Arguments(6, 0));
  ASSERT_TRUE(WaitForWindow(WindowPopUp::LevelStartPopup));
  EXPECT_TRUE(Shown(engine::GameObject::Find(std::string("/") + kUpgradeHolder + "Upgrade Button/Badge")))
      << "the shop recommends the frier";
  EXPECT_TRUE(Shown(engine::GameObject::Find(std::string("/") + kUpgradeHolder + "TimeToUpgrade")));
  Frames(30);  // the shop icon blinks
  Shoot("level_start_shop_badge.png");
  Clear();
  ASSERT_TRUE(Tap(std::string(kUpgradeHolder) + "Upgrade Button"));
  // Waits up to 240 frames, since the shop needs time to open and become ready.
  ASSERT_TRUE(FramesUntil([this] { return Shop() != nullptr && Shop()->IsReady(); }, 240));
  EXPECT_EQ(Shop()->Restaurant(), RestaurantType::FastFood);
  EXPECT_EQ(Get<game::SessionManager>()->CoinsSpent, RestaurantType::FastFood);
  game::ShopItemView* frier = nullptr;
  ExpectTheFrierOffered(frier);
  ASSERT_NE(frier, nullptr);
  OpenTheFrierPopup();
  // A failed assert inside a helper leaves only that helper, so the test has to stop here itself
  // before buying.
  ASSERT_FALSE(HasFatalFailure());
  BuyTheFrier(frier);
  EXPECT_TRUE(Windows()->IsOpen(WindowPopUp::LevelStartPopup)) << "the start popup waits under the shop";
}

}  // namespace
