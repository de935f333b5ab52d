/*
 * Plays a level, opens its win popup on the paused level and checks the reward tiles, the coin
 * count, the timed animations and when the popup may close. StartLevel waits out loading and the
 * opening popups and only then records hub events, so the counts begin with the win. After
 * OpenWin, time moves only through Seconds and Frame, which lets a test look at the popup just
 * before and just after a step. The helpers read the popup through the mediator held by the window
 * manager. The last test swaps in a mediator whose board game icon it holds, so it can count
 * flights.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/LiveOpsManager/CreateRopeIconMediatorsCommand.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/LiveOpsManager/ILevelWinRopeIcon.h"
#include "Main/UI/Rewards/PurchaseCompleteView.h"
#include "Restaurant/Level/UI/Popups/LevelWin/DefaultLevelWinPopupMediator.h"
#include "Restaurant/Support/HubRecorder.h"
#include "Restaurant/Support/LevelPopupHarness.h"
#include "engine/Resources/FontAsset.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/Text.h"

namespace game::test {
namespace {

// The board game's counter in the popup: it takes the dice tile in 0.4 s.
class BoardGameRopeIcon : public Mediator<>, public ILevelWinRopeIcon {
 public:
  std::string ViewType() const override { return "BoardGameRopeIcon"; }
  bool IsTemplateOfView(const PrefabResult&) const override { return true; }
  void Mediate(std::shared_ptr<PrefabResult>, engine::Transform*) override {}
  void Unmediate() override {}
  void InternalShow() override {}
  void InternalHide() override {}
  LiveOpsType RopeLiveOpsType() const override { return LiveOpsType::Monopoly; }
  // Any type but Dice gets an empty tween and leaves flights alone, so the counter tells how many
  // dice tiles took off. The 0.4 s length matters to the last test: a flight seen running at 5.05
  // s must be over at 5.55 s.
  engine::Tween GetFlyWinTween(EntityType type, engine::Transform* tile) override {
    if (type != EntityType::Dice) return {};
    ++flights;
    return engine::TransformTweens::Move(tile, tile->Position() + engine::Vector3(3, 3, 0), 0.4f);
  }
  void GetRewardLiveOps() override { ++counted; }
  int flights = 0;
  int counted = 0;
};

// Hands out the one icon it was given for any model or placement, so the popup and the test share
// the same object and its counters.
class ScriptedIcons : public CreateRopeIconMediatorsCommand {
 public:
  explicit ScriptedIcons(std::shared_ptr<BoardGameRopeIcon> icon) : _icon(std::move(icon)) {}

 protected:
  std::shared_ptr<Mediator<>> MakeIcon(const LiveOpsModel&, int, engine::Transform*, LiveOpsViewPlacement,
                                       bool) override {
    return _icon;
  }

 private:
  std::shared_ptr<BoardGameRopeIcon> _icon;
};

// The win popup with a running board game whose rope icon the test holds.
class WinPopupWithBoardGame : public DefaultLevelWinPopupMediator {
 public:
  // Made once with the mediator and kept over later openings, so flights and counted add up over
  // the wins of one test instead of starting at zero.
  std::shared_ptr<BoardGameRopeIcon> icon = std::make_shared<BoardGameRopeIcon>();

 protected:
  // Each call makes a new command, but it wraps the same icon. Its list holds one model of type
  // Monopoly, the type that the icon reports as its own.
  std::shared_ptr<CreateRopeIconMediatorsCommand> CreateRopeIconCommand() override {
    auto command = std::make_shared<ScriptedIcons>(icon);
    command->Initialize({LiveOpsModel{LiveOpsType::Monopoly, 3, "Monopoly"}});
    return command;
  }
};

using Rewards = std::vector<std::shared_ptr<Entity>>;

// Keeps the order and the repeats of the entries. Both matter: the popup tells level coins, combo
// coins and the jar reward apart by their place among the rewards.
Rewards Of(std::initializer_list<std::pair<EntityType, int>> entries) {
  Rewards rewards;
  for (const auto& [type, count] : entries) rewards.push_back(std::make_shared<Entity>(type, count));
  return rewards;
}

class LevelWinPopupTest : public LevelPopupHarness {
 protected:
  void StartLevel(int index) {
    ASSERT_NE(Play(LevelAt(index)), nullptr);
    ASSERT_TRUE(RunUntilLoaded());
    Seconds(4.5);
    ASSERT_FALSE(windows->IsAnyPopupOpen());
    // Recording starts once the level runs with no popup open, so nothing raised while it loaded
    // is counted. A test that plays several levels resets the recorder before it goes on to the
    // next.
    events = std::make_unique<HubRecorder>(Hub());
  }
  void TearDown() override {
    // The recorder was built on the hub, so it goes before the harness takes the level down.
    events.reset();
    LevelPopupHarness::TearDown();
  }
  // As the level's end opens it: on the paused level.
  void OpenWin(const Rewards& rewards) {
    Hub()->SetPause(true);
    windows->Open(WindowPopUp::LevelWinPopUp, Arguments(rewards));
  }
  // The cast goes to the shared base template, so the lookup also works for the test's own
  // mediator. It gives null when the window has a mediator of another kind.
  LevelWinPopupMediator<LevelWinPopupView>* Win() const {
    return dynamic_cast<LevelWinPopupMediator<LevelWinPopupView>*>(
        windows->GetMediatorByWindowType(WindowPopUp::LevelWinPopUp));
  }
  LevelWinPopupView* View() const { return Win()->View(); }
  LevelWinModel& Model() const { return *Win()->Model(); }
  // Reads the texts from the tile models in layout order, not from the drawn labels.
  std::vector<std::string> TileTexts() const {
    std::vector<std::string> texts;
    for (PurchaseCompleteView* tile : Model().EntityViews) texts.push_back(tile->Model()->CountText);
    return texts;
  }
  void Continue() { View()->ContinueButton()->OnClick().Invoke(); }
  // Takes the back-button path, which a currency flight holds back, while Continue goes through
  // the button's own click.
  void Close() { View()->BackButtonHandle(); }

  std::unique_ptr<HubRecorder> events;
};

// The level earned 120 coins and the combo 40. The coins share one tile that starts at "120" and
// ends at 120 + 40 = 160, after the badge has flown in.
TEST_F(LevelWinPopupTest, TheComboBadgeFliesIntoTheCoinsTileAndContinueClosesOnlyAfterTheTitle) {
  StartLevel(2);
  OpenWin(Of({{EntityType::CoinsUSA, 120}, {EntityType::CoinsUSA, 40}}));
  ASSERT_NE(View(), nullptr);
  EXPECT_FALSE(Win()->IsAccessClose()) << "a background tap never closes it";
  // Two coin entries give one tile: the last one is the combo and shows up as the "+40" badge
  // instead.
  EXPECT_EQ(TileTexts(), std::vector<std::string>{"120"});
  EXPECT_EQ(Model().CountCoins, 120);
  EXPECT_EQ(Model().ComboCoins, 40);
  EXPECT_EQ(View()->ComboText()->GetText(), "+40");
  for (engine::Text* title : View()->TitleTexts()) EXPECT_EQ(title->GetText(), Model().TitleText);
  EXPECT_EQ(sessions->GemsEarned, GemsEarned::LevelWin);
  Seconds(3);
  // This click comes 3 s after opening and must neither close the popup nor bring the end of the
  // reward animation forward. That event is due by 4 s, and the end of all animations by 7 s.
  Continue();
  EXPECT_TRUE(windows->IsOpen(WindowPopUp::LevelWinPopUp)) << "the title still animates";
  EXPECT_EQ(events->Count("LEVEL_WIN_REWARDS_ANIMATION_FINISHED"), 0);
  Seconds(1);
  EXPECT_EQ(events->Count("LEVEL_WIN_REWARDS_ANIMATION_FINISHED"), 1);
  Seconds(3);
  EXPECT_EQ(events->Count("LEVEL_WIN_ANIMATIONS_FINISHED"), 1);
  EXPECT_FALSE(View()->IsAnimating());
  EXPECT_EQ(View()->TotalCoins(), 160);
  EXPECT_EQ(TileTexts(), std::vector<std::string>{"160"});
  Continue();
  // The first count takes in decisions of any kind, the second only wins. Together they show that
  // one decision was raised, and that the early click raised none.
  EXPECT_EQ(events->Count("GAME_END_DECISION"), 1);
  EXPECT_EQ(events->Count("GAME_END_DECISION Win"), 1);
}

// The jar reward stands first in the list but is laid out last. With 50, 120 and 40 the tiles read
// "120" and "50", and the count ends at 50 + 120 + 40 = 210. A key in the jar adds no coins, so
// that case ends at 120 + 40 = 160.
TEST_F(LevelWinPopupTest, TheJarRewardTakesTheLastTileAndACoinJarJoinsTheCount) {
  struct Case {
    int level;
    Rewards rewards;
    std::vector<std::string> tiles;
    int total;
    // Whether the second tile is still active after the animations. It is switched off only in the
    // case that has both a coin jar and combo coins.
    bool jarTileKept;
  };
  const std::vector<Case> cases = {
      {0, Of({{EntityType::CoinsUSA, 50}, {EntityType::CoinsUSA, 120}, {EntityType::CoinsUSA, 40}}), {"120", "50"}, 210,
       false},
      {0, Of({{EntityType::CoinsUSA, 50}, {EntityType::CoinsUSA, 120}}), {"120", "50"}, 170, true},
      {1, Of({{EntityType::Key, 1}, {EntityType::CoinsUSA, 120}, {EntityType::CoinsUSA, 40}}), {"120", "x1"}, 160,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    StartLevel(c.level);
    OpenWin(c.rewards);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(TileTexts(), c.tiles);
    // A copy of the list as it was at opening, so the later checks speak of the same tiles.
    const std::vector<PurchaseCompleteView*> tiles = Model().EntityViews;
    EXPECT_FLOAT_EQ(tiles[0]->Model()->TimeToShow, 3.6f);
    // The second tile comes 0.16 s after the first: 3.6 + 0.16 = 3.76.
    EXPECT_FLOAT_EQ(tiles[1]->Model()->TimeToShow, 3.76f);
    Seconds(7.5);
    EXPECT_EQ(View()->TotalCoins(), c.total);
    EXPECT_EQ(tiles[1]->GetGameObject()->ActiveSelf(), c.jarTileKept);
    Continue();
    // The recorder goes before the frames that follow the win decision, and StartLevel makes a new
    // one for the next case.
    events.reset();
    Frame(2);
  }
}

TEST_F(LevelWinPopupTest, ALanguageWithItsOwnMainFontLeavesTheTitlesShadowLabelEmpty) {
  StartLevel(2);
  LocalizationManager* localization = LocalizationManager::Instance;
  ASSERT_NE(localization, nullptr);
  const std::shared_ptr<engine::FontAsset> standard = localization->MainFont;
  // Uses the default font's files but is a separate object, so the popup sees a main font that
  // differs from the standard one.
  localization->MainFont =
      std::make_shared<engine::FontAsset>(engine::FontAsset::Default()->Files(), 30.0f, false, false, nullptr);
  OpenWin(Of({{EntityType::CoinsUSA, 120}}));
  // Put back right after opening and ahead of the assertions, because a failed one would leave the
  // test with the changed font still in the shared manager. The popup has filled its titles by
  // then.
  localization->MainFont = standard;
  ASSERT_NE(View(), nullptr);
  const std::vector<engine::Text*>& titles = View()->TitleTexts();
  ASSERT_EQ(titles.size(), 2u);
  // The first label is the shadow and stays empty here, while the second carries the title. With
  // the standard font both hold the same text.
  EXPECT_EQ(titles[0]->GetText(), "");
  EXPECT_FALSE(Model().TitleText.empty());
  EXPECT_EQ(titles[1]->GetText(), Model().TitleText);
}

TEST_F(LevelWinPopupTest, FourTilesShrinkTheGridCells) {
  StartLevel(2);
  // Five rewards make four tiles, since the second coin entry is the combo.
  OpenWin(Of({{EntityType::CoinsUSA, 120}, {EntityType::CoinsUSA, 40}, {EntityType::Gems, 5}, {EntityType::Key, 2},
              {EntityType::Apple, 1}}));
  // The gems tile shows its count, but the key tile reads "x1" although its entry holds 2.
  EXPECT_EQ(TileTexts(), (std::vector<std::string>{"120", "5", "x1", "x1"}));
  const engine::Vector2 cell = View()->RewardsGrid()->CellSize();
  // Both sides are divided by 1.4, so a default side of 140 would become 100.
  EXPECT_FLOAT_EQ(cell.x, View()->DefaultGridSize().x / 1.4f);
  EXPECT_FLOAT_EQ(cell.y, View()->DefaultGridSize().y / 1.4f);
}

TEST_F(LevelWinPopupTest, ADoubleCoinsUpdateFliesItsCoinsInAndCountsToTheLevelsNewTotal) {
  StartLevel(2);
  // The level's own totals are set to match the rewards, because a later coin update counts to the
  // level's total and not to the sum of the tiles.
  Hub()->Model().AddCoins(120);
  Hub()->Model().AddComboCoins(40);
  OpenWin(Of({{EntityType::CoinsUSA, 120}, {EntityType::CoinsUSA, 40}}));
  Seconds(7.5);
  ASSERT_EQ(View()->TotalCoins(), 160);
  Hub()->Model().AddCoins(60);
  Hub()->Model().AddComboCoins(20);
  // The model is raised before the event is fired. The badge shows the 80 that were added, while
  // the count runs to 120 + 40 + 60 + 20 = 240.
  Hub()->FireUpdateCoinsAmount(80, true, engine::Vector3(1, -2, 0));
  EXPECT_EQ(View()->ComboText()->GetText(), "+80");
  EXPECT_TRUE(Model().PlayIncreaseCoinsAnimation);
  Seconds(1.5);
  EXPECT_EQ(View()->TotalCoins(), 240);
  EXPECT_EQ(TileTexts(), std::vector<std::string>{"240"});
}

TEST_F(LevelWinPopupTest, ACurrencyFlightHoldsTheCloseButtonAndAFlightLeftPendingHoldsNoLaterWin) {
  auto win = std::make_shared<WinPopupWithBoardGame>();
  // Swapped in before the level starts, so each of the three wins below opens with this mediator.
  windows->ReplaceMediator(WindowPopUp::LevelWinPopUp, win);
  StartLevel(2);
  OpenWin(Of({{EntityType::CoinsUSA, 120}, {EntityType::CoinsUSA, 40}, {EntityType::Dice, 3}}));
  // The dice are the second tile, as the 40 coins are the combo and take none.
  EXPECT_FLOAT_EQ(Model().EntityViews[1]->Model()->TimeToShow, 3.76f);
  EXPECT_TRUE(win->IsAdditionalTime());
  // At 4.95 s the flight is still to come, and 0.1 s later it has begun. Close is refused at both
  // moments, once for a waiting flight and once for a running one.
  Seconds(4.95);
  Close();
  EXPECT_TRUE(windows->IsOpen(WindowPopUp::LevelWinPopUp)) << "the dice are still to fly";
  Seconds(0.1);
  EXPECT_EQ(win->icon->flights, 1);
  Close();
  EXPECT_TRUE(windows->IsOpen(WindowPopUp::LevelWinPopUp)) << "the dice are on their way";
  // At 5.55 s the 0.4 s flight has landed, which ends the additional time and has played the
  // landing sound once.
  Seconds(0.5);
  EXPECT_FALSE(win->IsAdditionalTime());
  EXPECT_EQ(audio->Count("PlaySound LevelWinLiveOpsCurrencyFlyToCounter"), 1);
  Seconds(2);
  EXPECT_EQ(win->icon->counted, 1) << "the counters count at 7 s";
  Close();
  EXPECT_EQ(events->Count("GAME_END_DECISION Win"), 1);
  events.reset();
  Frame(2);

  // Closed by Continue while the flight is still to come.
  StartLevel(2);
  OpenWin(Of({{EntityType::CoinsUSA, 120}, {EntityType::Dice, 3}}));
  Seconds(4.95);
  // The same moment at which Close was refused in the first win: Continue is not held by a flight
  // that is still to come.
  Continue();
  EXPECT_EQ(events->Count("GAME_END_DECISION Win"), 1);
  events.reset();
  Frame(2);
  // Still the one flight of the first win, since the icon and its counter are shared by all three.
  EXPECT_EQ(win->icon->flights, 1) << "the pending flight went with the popup";

  // The next win has no flight: its close button closes.
  StartLevel(2);
  OpenWin(Of({{EntityType::CoinsUSA, 120}}));
  // The second win closed with its flight unflown. That must not carry over, or this popup, which
  // has no dice, would refuse to close.
  EXPECT_FALSE(win->IsAdditionalTime());
  Seconds(5);
  Close();
  EXPECT_EQ(events->Count("GAME_END_DECISION Win"), 1);
}

}  // namespace
}  // namespace game::test
