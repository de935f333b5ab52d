// The kitchen shop in the running lobby: the shop of a restaurant with its
// slots, prices and recommendation mark, its upgrade popup and a purchase,
// opening without a restaurant, a locked slot's hint, a layout that does not
// load, and screenshots in English and German.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main/Managers/HintManager/HintManager.h"
#include "Main/Managers/LoadingManager/LoadingManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/UI/Hints/HintView.h"
#include "Main/UI/Shop/ShopFlowFixture.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Resources/Resources.h"

namespace {

using game::ItemUpgradeType;
using game::RestaurantType;
using game::ShopParameters;
using game::WindowPopUp;
using shoptest::ShopFlow;

class ShopWindowFlow : public ShopFlow {};

TEST_F(ShopWindowFlow, TheFrierIsBoughtFromTheFastFoodShopAndTheMarkMovesOn) {
  ReachTheLobby();
  SetPlayer(6, {0, 1}, 200);
  ASSERT_TRUE(OpenShop(game::Arguments(RestaurantType::FastFood)));
  // The helper fills frier by reference. If it found no slot the pointer is still null, and the
  // ASSERT below ends the test before BuyTheFrier() needs it.
  game::ShopItemView* frier = nullptr;
  ExpectTheFrierOffered(frier);
  ASSERT_NE(frier, nullptr);
  EXPECT_EQ(Get<game::SessionManager>()->CoinsSpent, RestaurantType::FastFood);
  Shoot("shop_window_en.png");
  OpenTheFrierPopup();
  // An ASSERT that fails inside a helper returns only from that helper, so the test looks for it
  // here before it takes a picture of a popup that may not be open.
  ASSERT_FALSE(HasFatalFailure());
  Shoot("shop_upgrade_popup_en.png");
  BuyTheFrier(frier);

  // The same screens in German.
  Get<game::LocalizationManager>()->SetLocalization(1, false);
  // The shop is closed and opened again so that its texts are set up under the new language; the
  // wait makes sure the old window is gone before the new opening.
  ASSERT_TRUE(Tap(kShopClose));
  ASSERT_TRUE(FramesUntil([this] { return !Windows()->IsOpen(WindowPopUp::ShopWindow); }, 120));
  ASSERT_TRUE(OpenShop(game::Arguments(RestaurantType::FastFood)));
  Shoot("shop_window_de.png");
  ASSERT_TRUE(Tap(std::string(kSlots) + "FastFoodChicken"));
  ASSERT_TRUE(WaitForWindow(WindowPopUp::ShopUpgradePopup));
  EXPECT_EQ(Text(Popup()->View()->Title()), "Verbessern");
  EXPECT_EQ(Text(Popup()->View()->ItemName()), "Hähnchen");
  Shoot("shop_upgrade_popup_de.png");
}

TEST_F(ShopWindowFlow, WithoutARestaurantTheShopShowsThePlayersAndRecordsNone) {
  ReachTheLobby();
  SetPlayer(9, {}, 200);  // the first row of the hot-dog restaurant
  // With empty arguments the shop takes the restaurant from the player's level, and CoinsSpent is
  // None; opening with a given restaurant records that one.
  ASSERT_TRUE(OpenShop(game::Arguments()));
  EXPECT_EQ(Shop()->Restaurant(), RestaurantType::HotdogsMeatballs);
  EXPECT_EQ(Get<game::SessionManager>()->CoinsSpent, RestaurantType::None);
  // The buns' slot stands for the back buns too.
  game::ShopItemView* buns = Slot("HotdogsMeatballsHotdogBuns");
  ASSERT_NE(buns, nullptr);
  EXPECT_EQ(buns->Types().size(), 2u);
  EXPECT_EQ(Slot("HotdogsMeatballsHotdogBunsBack"), nullptr);
  int marks = 0;
  for (auto* slot : Shop()->Layout()->Items) marks += Shown(slot->RecommendedPanel()) ? 1 : 0;
  EXPECT_EQ(marks, 0) << "no completed row recommends anything";
}

TEST_F(ShopWindowFlow, ALockedSlotTellsTheLevelItUnlocksAtForThreeSeconds) {
  ReachTheLobby();
  // row[7] holds the unlock level as text. The edit comes before the shop opens, and the player at
  // level 2 is below both values, so both slots are locked.
  EditShopRows([](nlohmann::json& row) {
    if (row[1] == "FastFoodPlate") row[7] = "3";
    if (row[1] == "FastFoodSalad") row[7] = "9";  // the restaurant has no ninth level
  });
  SetPlayer(3, {}, 200);  // level 2 of the fast-food restaurant
  ASSERT_TRUE(OpenShop(game::Arguments(RestaurantType::FastFood)));
  game::ShopItemView* plate = Slot("FastFoodPlate");
  ASSERT_NE(plate, nullptr);
  EXPECT_TRUE(Shown(plate->ButtonBox()->GetGameObject()));
  EXPECT_FALSE(Shown(plate->Place()->GetGameObject()));
  EXPECT_EQ(Text(plate->PriceText()), "");
  Clear();
  ASSERT_TRUE(Tap(std::string(kSlots) + "FastFoodPlate"));
  auto* hints = Get<game::HintManager>();
  ASSERT_NE(hints->InfoPanel(), nullptr);
  EXPECT_EQ(hints->InfoPanel()->InfoText(), "Unlocks at level 3-1");
  EXPECT_FALSE(Windows()->IsOpen(WindowPopUp::ShopUpgradePopup));
  // 180 frames are three seconds at 60 per second; 30 more leave time for the closing.
  Frames(60 * 3 + 30);
  EXPECT_EQ(hints->InfoPanel(), nullptr) << "closed after three seconds";

  Clear();
  ASSERT_TRUE(Tap(std::string(kSlots) + "FastFoodSalad"));
  // The panel was already gone before this tap, so null here means that the tap opened none; the
  // log line tells the level instead.
  EXPECT_EQ(hints->InfoPanel(), nullptr) << "nothing to format";
  EXPECT_TRUE(Logged("FastFoodSalad unlocks at level 9"));
}

TEST_F(ShopWindowFlow, ALayoutThatDoesNotLoadClosesTheShopAndFreesTheTouches) {
  ReachTheLobby();
  Clear();
  // A restaurant without a layout template.
  Windows()->Open(WindowPopUp::ShopWindow, game::Arguments(static_cast<RestaurantType>(42)));
  EXPECT_TRUE(FramesUntil([this] { return !Windows()->IsOpen(WindowPopUp::ShopWindow); }, 240));
  EXPECT_TRUE(Logged("The kitchen shop layout 42/ShopUpgradeTool did not load"));
  EXPECT_GE(Get<game::LoadingManager>()->TotalProgress(), 1.0f) << "touches are not locked";
  // Looked up by its full path: no layout object may be left under the closed shop.
  EXPECT_EQ(engine::GameObject::Find("/CanvasUI/WindowLayer/Shop(Clone)/Background/ShopUpgradeTool(Clone)"), nullptr);
}

TEST_F(ShopWindowFlow, ALayoutArrivingAfterTheShopClosedIsNotBuilt) {
  ReachTheLobby();
  Windows()->Open(WindowPopUp::ShopWindow, game::Arguments(RestaurantType::Seafood));
  // No frame is stepped between opening and closing, so the layout is still on its way when the
  // shop goes.
  Windows()->Close(WindowPopUp::ShopWindow);
  ASSERT_TRUE(FramesUntil([this] { return !Windows()->IsOpen(WindowPopUp::ShopWindow); }, 120));
  // Thirty further frames give the late layout time to arrive; it must be dropped, and the loading
  // progress must still reach 1.
  Frames(30);
  EXPECT_EQ(Shop()->Layout(), nullptr);
  EXPECT_GE(Get<game::LoadingManager>()->TotalProgress(), 1.0f);
  // The shop opens normally afterwards.
  ASSERT_TRUE(OpenShop(game::Arguments(RestaurantType::Seafood)));
  EXPECT_NE(Slot("SeafoodRice"), nullptr);
}

}  // namespace
