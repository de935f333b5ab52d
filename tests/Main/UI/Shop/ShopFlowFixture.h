#pragma once
// The kitchen shop in the running game: a second start on a fresh profile up
// to the lobby, with helpers to set the player's progress and coins, open the
// shop and its upgrade popup, read their views and tap them by the play
// bot's paths, an edited copy of the shipped shop sheet, and the steps of
// buying the frier in the shipped FastFood shop; screenshots.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Main/Config/ConfigRanges.h"
#include "Main/Config/GameConfig.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/Start/StartFixture.h"
#include "Main/UI/Shop/ShopItemView.h"
#include "Main/UI/Shop/ShopToolsView.h"
#include "Main/UI/Shop/ShopUpgradeParametersView.h"
#include "Main/UI/Shop/ShopUpgradePopupMediator.h"
#include "Main/UI/Shop/ShopWindowMediator.h"
#include "Main/UI/TextOverride.h"
#include "engine/Core/Files.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/Tweens.h"

namespace shoptest {

using game::WindowPopUp;

class ShopFlow : public starttest::StartFixture {
 protected:
  void TearDown() override {
    renderer.reset();
    StartFixture::TearDown();
  }
  // Saves the screen as the file in the test build folder (drawn from now on).
  void Shoot(const std::string& file) {
    if (!renderer) {
      renderer = std::make_unique<engine::RenderSystem>(nullptr);
      renderer->Attach(loop);
      Frames(2);
    }
    Frames(1);
    EXPECT_TRUE(renderer->SaveScreenshot(std::string(PD_TEST_DATA_DIR) + "/../" + file)) << file;
  }
  static constexpr const char* kOfflineClose = "CanvasUI/WindowLayer/OfflineMode(Clone)/Content/Close_button";
  static constexpr const char* kCoverPlay = "CanvasUI/WindowLayer/Cover(Clone)/Content/PlayButton";
  static constexpr const char* kSlots = "CanvasUI/WindowLayer/Shop(Clone)/Background/ShopUpgradeTool(Clone)/";
  static constexpr const char* kBuy = "CanvasUI/WindowLayer/ShopUpgrade(Clone)/PopupContent/BuyButton";
  static constexpr const char* kShopClose = "CanvasUI/WindowLayer/Shop(Clone)/Close";

  game::WindowManager* Windows() const { return Get<game::WindowManager>(); }
  bool WaitForWindow(WindowPopUp window) {
    if (!FramesUntil([this, window] { return Windows()->IsOpen(window); }, 120)) return false;
    Frames(40);
    return true;
  }
  void PassTheOfflinePopup() {
    ASSERT_TRUE(WaitForWindow(WindowPopUp::OfflineModePopup));
    ASSERT_TRUE(Tap(kOfflineClose));
    ASSERT_TRUE(FramesUntil([this] { return StateName() != "GameErrorState"; }, 60));
  }
  // The first start plays into the first level; the second shows the cover,
  // whose Play leads into the lobby.
  void ReachTheLobby() {
    Launch();
    Frame();
    PassTheOfflinePopup();
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "GamePlayState"; }, 240));
    Restart();
    PassTheOfflinePopup();
    ASSERT_TRUE(WaitForWindow(WindowPopUp::CoverWindow));
    ASSERT_TRUE(Tap(kCoverPlay));
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "LobbyState"; }, 240));
    ASSERT_TRUE(FramesUntil([this] { return !Windows()->IsAnyPopupOpen(); }, 240));
    Frames(30);
  }
  // The player on row `levelIndex` with the rows `won` completed and exactly
  // `coins` US coins.
  void SetPlayer(int levelIndex, std::initializer_list<int> won, int coins) {
    auto* user = Get<game::UserManager>();
    user->SetLevelIndex(levelIndex);
    for (int row : won) user->AddCompletedSubLevel(row);
    auto* store = Get<game::StorageManager>();
    const int have = store->GetCoins(game::EntityType::CoinsUSA);
    if (have > coins) store->SpendCoins(game::EntityType::CoinsUSA, have - coins);
    if (have < coins) store->AddCoins(game::EntityType::CoinsUSA, coins - have);
  }
  // Opens the shop and waits until its loading screen completed.
  bool OpenShop(const game::Arguments& args) {
    Windows()->Open(WindowPopUp::ShopWindow, args);
    return FramesUntil([this] { return Shop() != nullptr && Shop()->IsReady(); }, 240);
  }
  game::ShopWindowMediator* Shop() const {
    return dynamic_cast<game::ShopWindowMediator*>(
        Windows()->GetWindowMediatorByWindowType(WindowPopUp::ShopWindow));
  }
  game::ShopUpgradePopupMediator* Popup() const {
    return dynamic_cast<game::ShopUpgradePopupMediator*>(
        Windows()->GetMediatorByWindowType(WindowPopUp::ShopUpgradePopup));
  }
  game::ShopItemView* Slot(const std::string& name) const {
    auto* object = engine::GameObject::Find(std::string("/") + kSlots + name);
    return object != nullptr ? object->GetComponent<game::ShopItemView>() : nullptr;
  }
  static std::string Text(game::TextOverride* text) { return text != nullptr ? text->GetText() : "<none>"; }
  static bool Shown(const engine::GameObject* object) {
    return object != nullptr && object->ActiveInHierarchy();
  }
  // "current>next" of a row of the popup, or "hidden".
  std::string Row(game::ShopParameters row) const {
    auto* view = Popup()->View()->Parameter(row);
    if (view == nullptr || !view->GetGameObject()->ActiveInHierarchy()) return "hidden";
    return Text(view->Current()) + ">" + Text(view->New());
  }
  std::string ShopSlot() const {
    const auto& slots = Get<game::DataManager>()->CurrentUser().Datas;
    return slots[static_cast<size_t>(game::DataType::Shop)].value_or(std::string());
  }
  int Coins() const { return Get<game::StorageManager>()->GetCoins(game::EntityType::CoinsUSA); }
  // Loads the shipped general part with its shop sheet edited: `edit` gets
  // each row (Restaurant, Item, Level, Time, Amount, Price, UpgradePrice,
  // UnlockLevel, RecommendedFromLevel, RecommendedFromSubLevel).
  void EditShopRows(const std::function<void(nlohmann::json& row)>& edit) {
    EditGeneralRows("ShopUpgrades!", [&edit](nlohmann::json& row) {
      if (row.size() > 1 && row[0] != "Restaurant") edit(row);
    });
  }
  // Loads the shipped general part with every row of the sheet whose range
  // starts with `sheet` ("Main!") handed to `edit`, headers included.
  void EditGeneralRows(const std::string& sheet, const std::function<void(nlohmann::json& row)>& edit) {
    const std::string path = std::string(PD_TEST_DATA_DIR) + "/Config/" +
                             std::string(game::ConfigRanges::AssetName(game::RemoteConfig::GeneralData)) +
                             ".json";
    auto doc = nlohmann::json::parse(engine::Files::ReadText(path).value_or("{}"));
    for (auto& range : doc["valueRanges"]) {
      if (range["range"].get<std::string>().rfind(sheet, 0) != 0 || !range.contains("values")) continue;
      for (auto& row : range["values"]) edit(row);
    }
    ASSERT_TRUE(Get<game::GameConfig>()->LoadOnline(game::RemoteConfig::GeneralData, doc.dump()));
  }

  // The frier of the shipped FastFood shop, the player on row 6 with rows 0
  // and 1 won: its price and the one recommendation mark.
  void ExpectTheFrierOffered(game::ShopItemView*& frier) {
    frier = Slot("FastFoodFrier");
    ASSERT_NE(frier, nullptr);
    EXPECT_EQ(Text(frier->PriceText()), "150");
    EXPECT_TRUE(Shown(frier->RecommendedPanel()));
    EXPECT_TRUE(Shown(frier->Picture())) << "the picture " << frier->PictureName();
    EXPECT_EQ(frier->PictureName(), "FastFood/ShopUpgrade/FastFoodFrier/FastFoodFrier_0");
    int marks = 0;
    for (auto* slot : Shop()->Layout()->Items) marks += Shown(slot->RecommendedPanel()) ? 1 : 0;
    EXPECT_EQ(marks, 1) << "one mark at a time";
  }
  // A tap on the frier's slot: its upgrade popup from level 0 to 1.
  void OpenTheFrierPopup() {
    ASSERT_TRUE(Tap(std::string(kSlots) + "FastFoodFrier"));
    ASSERT_TRUE(WaitForWindow(WindowPopUp::ShopUpgradePopup));
    auto* popup = Popup()->View();
    EXPECT_EQ(Text(popup->Title()), "Upgrade");
    EXPECT_EQ(Text(popup->ItemName()), "Fryer");
    EXPECT_EQ(popup->ReachedStars(), 1);
    EXPECT_EQ(Row(game::ShopParameters::Price), "10>13");
    EXPECT_EQ(Row(game::ShopParameters::Amount), "2>3");
    EXPECT_EQ(Row(game::ShopParameters::Time), "6>5");
    EXPECT_EQ(Text(popup->PriceText()), "150");
    EXPECT_TRUE(Shown(popup->Picture()));
  }
  // Buy with 200 coins: 150 paid, the frier at level 1, the mark moved on.
  void BuyTheFrier(game::ShopItemView* frier) {
    ASSERT_TRUE(Tap(kBuy));
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(ShopSlot(), R"([{"Id":0,"Level":1}])");
    EXPECT_TRUE(Get<game::AudioManager>()->IsPlay(game::SoundType::KitchenShopUpgrade));
    ASSERT_TRUE(FramesUntil([this] { return !Windows()->IsOpen(WindowPopUp::ShopUpgradePopup); }, 120));
    Frames(90);  // the slot's pulse
    EXPECT_EQ(Text(frier->PriceText()), "400");
    EXPECT_EQ(frier->PictureName(), "FastFood/ShopUpgrade/FastFoodFrier/FastFoodFrier_1");
    EXPECT_FALSE(Shown(frier->RecommendedPanel()));
    EXPECT_TRUE(Shown(Slot("FastFoodChicken")->RecommendedPanel())) << "the next item of the same row";
    auto* shop = Get<game::ShopManager>();
    EXPECT_EQ(shop->GetAmount(game::ItemUpgradeType::FastFoodFrier, game::RestaurantType::FastFood), 3);
    EXPECT_FLOAT_EQ(shop->GetTime(game::ItemUpgradeType::FastFoodFrier, game::RestaurantType::FastFood), 5);
  }
  std::unique_ptr<engine::RenderSystem> renderer;
  // The tweens run as in the app.
  std::array<engine::Loop::Subscription, 2> tweens = engine::Tweens::AttachToLoop(loop);
};

}  // namespace shoptest
