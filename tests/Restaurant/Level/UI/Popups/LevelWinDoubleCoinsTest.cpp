// The win popup with its double coins offer, over a running level with the
// ads double: made under the popup's buttons only when the ads service
// offers "double_coins", popped in as the title goes up, three watches of
// "+68" each for coins 101 and combo 37 counted into the coins tile, one
// use of the cap, and the raised coins in the level's win; at the close the
// offer is hidden and its copy goes back to the pool.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/States/LobbyState.h"
#include "Restaurant/Domain/GameModel.h"
#include "Restaurant/Level/UI/Popups/LevelWin/DefaultLevelWinPopupMediator.h"
#include "Restaurant/Level/UI/Popups/LevelWin/DoubleCoinsMediator.h"
#include "Restaurant/Support/BoosterPresentationHarness.h"
#include "Restaurant/Support/HubRecorder.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace game::test {
namespace {

class LevelWinDoubleCoinsTest : public BoosterPresentationHarness {
 protected:
  void TearDown() override {
    events.reset();
    BoosterPresentationHarness::TearDown();
  }
  // A level with coins 101 and combo 37 won: its win popup opens.
  void Win(bool offered) {
    if (offered) ads->available = {"double_coins"};
    ASSERT_NE(Play(LevelAt(2)), nullptr);
    ASSERT_TRUE(RunUntilLoaded());
    Seconds(4.5);
    ASSERT_FALSE(windows->IsAnyPopupOpen());
    events = std::make_unique<HubRecorder>(Hub());
    OpenWinWithCoins(101, 37);
    ASSERT_NE(Popup()->View(), nullptr);
  }
  LevelWinPopupMediator<LevelWinPopupView>* Popup() const {
    return dynamic_cast<LevelWinPopupMediator<LevelWinPopupView>*>(
        windows->GetMediatorByWindowType(WindowPopUp::LevelWinPopUp));
  }
  DoubleCoinsView* Offer() const { return Popup()->DoubleCoins() ? Popup()->DoubleCoins()->View() : nullptr; }
  void Claim() { Offer()->ClaimButton()->OnClick().Invoke(); }
  std::string Placement() const { return config.LevelWinDoubleCoinsInfo().Name; }
  LobbyState* Lobby() const { return dynamic_cast<LobbyState*>(states->Current()); }

  std::unique_ptr<HubRecorder> events;
};

TEST_F(LevelWinDoubleCoinsTest, ThreeWatchesRaiseTheCoinsTileBy68EachAndContinueWinsWithTheRaisedCoins) {
  Win(true);
  EXPECT_EQ(ads->asked, std::vector<std::string>{"double_coins"});
  ASSERT_NE(Offer(), nullptr);
  EXPECT_EQ(Offer()->GetTransform()->Parent(), Popup()->View()->ButtonsContainer());
  EXPECT_FLOAT_EQ(Offer()->GetTransform()->LocalScale().x, 0.0f) << "hidden until the title goes up";
  Seconds(4.5);
  EXPECT_EQ(events->Count("LEVEL_WIN_REWARDS_ANIMATION_FINISHED"), 1);
  EXPECT_NEAR(Offer()->GetTransform()->LocalScale().x, 1.0f, 1e-3) << "popped in with the title";
  Claim();
  EXPECT_TRUE(ads->shown.empty()) << "the intro still runs";
  Seconds(3);
  ASSERT_EQ(events->Count("LEVEL_WIN_ANIMATIONS_FINISHED"), 1);
  ASSERT_EQ(Popup()->View()->TotalCoins(), 138);

  for (int watch = 1; watch <= 3; ++watch) {
    Claim();
    ASSERT_EQ(ads->shown.size(), static_cast<size_t>(watch));
    ads->Watch(Placement());
    EXPECT_EQ(Popup()->View()->ComboText()->GetText(), "+68") << "watch " << watch;
    Seconds(1.5);
    EXPECT_EQ(Popup()->View()->TotalCoins(), 138 + 68 * watch) << "watch " << watch;
    EXPECT_EQ(Offer()->GetGameObject()->ActiveSelf(), watch < 3) << "watch " << watch;
  }
  EXPECT_EQ(ads->caps, std::vector<std::string>{"double_coins"});
  EXPECT_EQ(Hub()->Model().Coins(), 251);
  EXPECT_EQ(Hub()->Model().ComboCoins(), 91);

  engine::GameObject* copy = Offer()->GetGameObject();
  Popup()->View()->ContinueButton()->OnClick().Invoke();
  EXPECT_EQ(events->Starting("GAME_END_DECISION"), std::vector<std::string>{"GAME_END_DECISION Win"});
  EXPECT_EQ(Popup()->DoubleCoins(), nullptr);
  EXPECT_FALSE(copy->ActiveSelf()) << "back in the pool";
  LobbyState* lobby = Lobby();
  ASSERT_NE(lobby, nullptr);
  int coins = 0;
  for (const auto& reward : lobby->Rewards())
    if (reward->Id == EntityType::CoinsUSA) coins += reward->Count;
  EXPECT_EQ(coins, 251 + 91);
}

TEST_F(LevelWinDoubleCoinsTest, WithoutTheAdTheWinPopupHasNoOffer) {
  Win(false);
  EXPECT_EQ(ads->asked, std::vector<std::string>{"double_coins"});
  EXPECT_EQ(Offer(), nullptr);
  Seconds(8);
  EXPECT_EQ(Popup()->View()->ButtonsContainer()->ChildCount(), 1u) << "the continue button alone";
  Popup()->View()->ContinueButton()->OnClick().Invoke();
  EXPECT_EQ(events->Count("GAME_END_DECISION Win"), 1);
}

}  // namespace
}  // namespace game::test
