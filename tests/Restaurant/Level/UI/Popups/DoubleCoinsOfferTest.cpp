/*
 * Checks the offer on a won level that adds half of the opening coins for each watched ad, three
 * times at most. The fixture loads a level for its hub and model, then builds, injects and
 * mediates the offer itself instead of opening the win popup. A test sets the coins with
 * ShowOffer, fires the end of the win animations, taps the claim button and reports the ad as
 * watched. The result is read from the model and from the recorded UPDATE_COINS_AMOUNT events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Main/Config/GameConfig.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/PrefabManager/PrefabPriority.h"
#include "Restaurant/Domain/GameModel.h"
#include "Restaurant/Level/UI/Popups/LevelWin/DoubleCoinsMediator.h"
#include "Restaurant/Support/BoosterPresentationHarness.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace game::test {
namespace {

// The offer alone, under the windows layer of a running level, with the win
// popup's events fired by the test.
class DoubleCoinsOfferTest : public BoosterPresentationHarness {
 protected:
  void SetUp() override {
    BoosterPresentationHarness::SetUp();
    ASSERT_NE(Play(LevelAt(0)), nullptr);
    ASSERT_TRUE(RunUntilLoaded());
    // Waits for popups that came with the level to go. The limit of 600 frames keeps one that
    // stays from hanging the test.
    for (int i = 0; i < 600 && windows->IsAnyPopupOpen(); ++i) Frame();
    Hub()->UPDATE_COINS_AMOUNT.Add({this, &DoubleCoinsOfferTest::OnUpdateCoins});
  }
  // Runs even when SetUp failed half-way, hence the null checks. The listener holds this fixture's
  // address, so it must leave the hub before the fixture is destroyed.
  void TearDown() override {
    if (offer) offer->InternalHide();
    if (Hub()) Hub()->UPDATE_COINS_AMOUNT.Remove({this, &DoubleCoinsOfferTest::OnUpdateCoins});
    BoosterPresentationHarness::TearDown();
  }
  // The model only takes additions, so the difference is added to land on the exact totals: with 5
  // coins present, asking for 101 adds 96. Injection comes before Mediate and InternalShow.
  void ShowOffer(int coins, int comboCoins) {
    GameModel& model = Hub()->Model();
    model.AddCoins(coins - model.Coins());
    model.AddComboCoins(comboCoins - model.ComboCoins());
    offer = std::make_shared<DoubleCoinsMediator>();
    context->Get<Injector>()->Inject(offer.get());
    auto prefab = context->Get<PrefabManager>()->Get("Popups/LevelWin/DoubleCoinsView", true, PrefabPriority::Normal);
    ASSERT_TRUE(offer->IsTemplateOfView(*prefab));
    offer->Mediate(prefab, gameView->WindowsLayer());
    offer->InternalShow();
    ASSERT_NE(offer->View(), nullptr);
  }
  void Tap() { offer->View()->ClaimButton()->OnClick().Invoke(); }
  std::string Placement() const { return config.LevelWinDoubleCoinsInfo().Name; }
  void OnUpdateCoins(int amount, bool isFly, engine::Vector3 start) { updates.emplace_back(amount, isFly, start); }

  std::shared_ptr<DoubleCoinsMediator> offer;
  std::vector<std::tuple<int, bool, engine::Vector3>> updates;
};

TEST_F(DoubleCoinsOfferTest, EachOfThreeWatchesAddsHalfTheOpeningCoinsAndThenTheButtonHides) {
  ShowOffer(101, 37);
  EXPECT_EQ(offer->View()->ClaimText()->GetText(), "Claim!");
  // The button starts at scale zero and stays there until AnimateButton grows it to full size.
  EXPECT_FLOAT_EQ(offer->View()->GetTransform()->LocalScale().x, 0.0f);
  offer->AnimateButton();
  Seconds(1);
  EXPECT_NEAR(offer->View()->GetTransform()->LocalScale().x, 1.0f, 1e-3);

  Hub()->FireLevelWinAnimationsFinished();
  for (int watch = 1; watch <= 3; ++watch) {
    Tap();
    ASSERT_EQ(ads->shown.size(), static_cast<size_t>(watch));
    EXPECT_EQ(ads->shown.back(), Placement());
    ads->Watch(Placement());
    ASSERT_EQ(updates.size(), static_cast<size_t>(watch));
    // Each half is rounded down by itself: 101 / 2 = 50 and 37 / 2 = 18, together 68. Halving the
    // sum of 138 would give 69. The halves come from the opening totals, so the amount is the same
    // for each watch.
    EXPECT_EQ(std::get<0>(updates.back()), 68) << "watch " << watch;
    EXPECT_TRUE(std::get<1>(updates.back()));
    EXPECT_EQ(Hub()->Model().Coins(), 101 + 50 * watch);
    EXPECT_EQ(Hub()->Model().ComboCoins(), 37 + 18 * watch);
    // The button stays for the first two watches and hides on the third.
    EXPECT_EQ(offer->View()->GetGameObject()->ActiveSelf(), watch < 3);
  }
  const engine::Vector3 icon = offer->View()->GetTransformIcon()->Position();
  EXPECT_NEAR(std::get<2>(updates.back()).x, icon.x, 1e-3);
  // Three watches leave a single cap entry.
  EXPECT_EQ(ads->caps, std::vector<std::string>{"double_coins"});
  // A fourth report counts nothing.
  ads->Watch(Placement());
  EXPECT_EQ(updates.size(), 3u);
  EXPECT_EQ(offer->Progress(), 3);
  // 101 + 3 * 50 = 251, unchanged by the fourth report.
  EXPECT_EQ(Hub()->Model().Coins(), 251);
}

TEST_F(DoubleCoinsOfferTest, TapsBeforeTheWinIntroEndsAskNoAdAndOtherPlacementsAreIgnored) {
  ShowOffer(40, 0);
  Tap();
  // The tap came before the end of the win animations, so no ad is asked for.
  EXPECT_TRUE(ads->shown.empty());
  ads->Watch("goal_failed_seconds");
  EXPECT_TRUE(updates.empty());
  Hub()->FireLevelWinAnimationsFinished();
  Tap();
  EXPECT_EQ(ads->shown.size(), 1u);
  ads->Watch(Placement());
  ASSERT_EQ(updates.size(), 1u);
  // Half of 40 coins, plus nothing for zero combo coins.
  EXPECT_EQ(std::get<0>(updates[0]), 20);
  EXPECT_EQ(Hub()->Model().ComboCoins(), 0);
}

TEST_F(DoubleCoinsOfferTest, HidingReleasesEveryListener) {
  ShowOffer(100, 10);
  Hub()->FireLevelWinAnimationsFinished();
  offer->InternalHide();
  ads->Watch(Placement());
  EXPECT_TRUE(updates.empty());
  // Hiding also drops the view's model, while the view itself remains until Unmediate.
  EXPECT_EQ(offer->View()->Model(), nullptr);
  offer->Unmediate();
  // With the pointer empty, TearDown doesn't hide the offer a second time.
  offer.reset();
}

}  // namespace
}  // namespace game::test
