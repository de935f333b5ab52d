/*
 * Plays levels with chosen boosters and checks the icon flights that the booster HUD starts: which
 * booster flies, in what order, with what delay and to which seat. A test starts a level, runs
 * frames until the popups that hold the flights back have closed, and then reads boosterFlights,
 * which the harness fills. That list keeps growing during a test, so it is cleared before a
 * continue to let the indices start from zero. SetUp notes both ends of the flight path before a
 * level runs, as flights move the path's points.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Main/UI/GameView.h"
#include "Main/UI/Path/PathView.h"
#include "Restaurant/Domain/GameModel.h"
#include "Restaurant/Level/UI/Huds/BoosterIcon/BoosterIconHudMediator.h"
#include "Restaurant/Support/BoosterPresentationHarness.h"

namespace game::test {
namespace {

class BoosterIconHudTest : public BoosterPresentationHarness {
 protected:
  // Gives the first HUD of this type, or null when there is none, so ExpectSeat checks it before
  // use.
  BoosterIconHudMediator* Hud() const {
    for (const auto& hud : huds->AdditionalHuds())
      if (auto* icons = dynamic_cast<BoosterIconHudMediator*>(hud.get())) return icons;
    return nullptr;
  }
  // Plays the level with the boosters until its start popups are gone.
  void Start(BoosterType boosters) {
    // A failed ASSERT leaves only this helper and the calling test carries on, which is why the
    // tests check the number of flights themselves before indexing.
    ASSERT_NE(Play(LevelAt(0, boosters)), nullptr);
    ASSERT_TRUE(RunUntilLoaded());
    // The limit of 600 frames turns a popup that never closes into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 600 && windows->IsAnyPopupOpen(); ++i) Frame();
    ASSERT_FALSE(windows->IsAnyPopupOpen());
  }
  // The flight went to that seat under the HUD's end point.
  void ExpectSeat(const BoosterFlyAction& flight, BoosterType type, int seat, float delay, bool temporary) {
    EXPECT_EQ(flight.Type(), type);
    EXPECT_EQ(IsTemporaryFlight(flight), temporary) << engine::EnumName(type);
    EXPECT_FLOAT_EQ(flight.Delay(), delay) << engine::EnumName(type);
    EXPECT_FLOAT_EQ(flight.Time(), BoosterIconHudMediator::kDurationShowBoostersViews);
    ASSERT_NE(Hud(), nullptr);
    ASSERT_FALSE(flight.Path().empty());
    const engine::Vector3 end = Hud()->View()->EndPosition();
    EXPECT_NEAR(flight.Path().back().x, end.x, 1e-3) << engine::EnumName(type);
    // Seats count from 1 and lie 1.2 units apart, straight down from the end position: seat 2 ends
    // 2.4 below it, seat 3 ends 3.6 below, with x unchanged.
    EXPECT_NEAR(flight.Path().back().y, end.y - 1.2f * static_cast<float>(seat), 1e-3) << engine::EnumName(type);
    EXPECT_NEAR(flight.Path().front().x, startPoint.x, 1e-3);
    EXPECT_NEAR(flight.Path().front().y, startPoint.y, 1e-3);
  }
  void SetUp() override {
    BoosterPresentationHarness::SetUp();
    PathView* path = gameView->BoostersPathView();
    ASSERT_NE(path, nullptr);
    const std::vector<engine::Vector3> markers = path->GetPositions();
    ASSERT_FALSE(markers.empty());
    // Kept as values, because the path's own points are changed by the flights and the last test
    // needs the original ones.
    startPoint = markers.front();
    endPoint = markers.back();
  }
  engine::Vector3 startPoint;
  engine::Vector3 endPoint;
};

// Nothing may fly while the start bar is open. After it closes, both icons leave in one batch, the
// second 0.1 s after the first. A later choice continues the seat count at 3 but starts without
// delay, as it is a batch of its own.
TEST_F(BoosterIconHudTest, StartBoostersFlyWhenTheStartBarClosesAndALaterOneTakesTheNextSeat) {
  ASSERT_NE(Play(LevelAt(0, BoosterType::BurnProofer | BoosterType::InstantCook)), nullptr);
  ASSERT_TRUE(RunUntilLoaded());
  ASSERT_TRUE(windows->IsOpen(WindowPopUp::LevelStartBarPopup));
  EXPECT_TRUE(boosterFlights.empty());
  for (int i = 0; i < 600 && windows->IsAnyPopupOpen(); ++i) Frame();
  ASSERT_EQ(boosterFlights.size(), 2u);
  ExpectSeat(*boosterFlights[0], BoosterType::BurnProofer, 1, 0.0f, false);
  ExpectSeat(*boosterFlights[1], BoosterType::InstantCook, 2, 0.1f, false);

  // Chosen later (the pause popup): at once, in the next seat.
  Hub()->FireSelectBooster(BoosterType::DoubleCoins);
  // No frame has run since the choice, so the flight is created within the call itself.
  ASSERT_EQ(boosterFlights.size(), 3u);
  ExpectSeat(*boosterFlights[2], BoosterType::DoubleCoins, 3, 0.0f, false);
  // Boosters without an icon fly nothing.
  Hub()->FireSelectBooster(BoosterType::Apple);
  Hub()->FireSelectBooster(BoosterType::None);
  EXPECT_EQ(boosterFlights.size(), 3u);
}

TEST_F(BoosterIconHudTest, ATimedBoosterFliesWhenTheShowUpPopupClosesInItsTwinsSeatAndTheTwinGetsNoIcon) {
  ASSERT_NE(Play(LevelAt(0, BoosterType::EasyCombo | BoosterType::TemporaryEasyCombo)), nullptr);
  ASSERT_TRUE(RunUntilLoaded());
  ASSERT_TRUE(windows->IsOpen(WindowPopUp::TemporaryBoosterShowUp));
  // The start bar closes before the timed booster's popup does. The permanent EasyCombo would fly
  // at this point, but it is left out because its timed twin is active.
  for (int i = 0; i < 600 && windows->IsOpen(WindowPopUp::LevelStartBarPopup); ++i) Frame();
  EXPECT_TRUE(boosterFlights.empty()) << "the permanent twin is skipped";
  for (int i = 0; i < 600 && windows->IsOpen(WindowPopUp::TemporaryBoosterShowUp); ++i) Frame();
  ASSERT_EQ(boosterFlights.size(), 1u);
  ExpectSeat(*boosterFlights[0], BoosterType::TemporaryEasyCombo, 1, 0.0f, true);
  // The seat is stored under the permanent type although the flight carried the temporary one, so
  // the twins share a single seat.
  EXPECT_EQ(Hud()->OccupiedSeats().at(BoosterType::EasyCombo), 1);
}

TEST_F(BoosterIconHudTest, AContinueAfterTheTimedBoostersRanOutDropsThemAndFliesThePermanentOnesFromSeatOne) {
  Start(BoosterType::BurnProofer | BoosterType::InstantCook | BoosterType::TemporaryHelpingHand);
  ASSERT_EQ(boosterFlights.size(), 3u);
  boosterFlights.clear();
  GameModel& model = Hub()->Model();
  // A factor of 0 means the timed boosters have run out, so the continue takes the flag out of
  // UsedBoosters. The two permanent ones then fly again from seat 1, not from the seat after the
  // three already taken.
  model.SetTemporaryBoosterFactor(0);
  Hub()->FireGameEndDecision(GameEndDecision::Continue);
  EXPECT_FALSE(HasFlag(model.UsedBoosters(), BoosterType::TemporaryHelpingHand));
  ASSERT_EQ(boosterFlights.size(), 2u);
  ExpectSeat(*boosterFlights[0], BoosterType::BurnProofer, 1, 0.0f, false);
  ExpectSeat(*boosterFlights[1], BoosterType::InstantCook, 2, 0.1f, false);
}

TEST_F(BoosterIconHudTest, AContinueWhileTheTimedBoostersRunKeepsThemAndFliesEveryUsedOneInAscendingOrder) {
  Start(BoosterType::InstantCook | BoosterType::TemporaryHelpingHand);
  boosterFlights.clear();
  GameModel& model = Hub()->Model();
  // Any time left, here 0.5, keeps the timed booster in use. It flies in the same batch as the
  // permanent one, so it gets seat 2 and the 0.1 s delay instead of a popup of its own.
  model.SetTemporaryBoosterFactor(0.5f);
  Hub()->FireGameEndDecision(GameEndDecision::Continue);
  EXPECT_TRUE(HasFlag(model.UsedBoosters(), BoosterType::TemporaryHelpingHand));
  ASSERT_EQ(boosterFlights.size(), 2u);
  ExpectSeat(*boosterFlights[0], BoosterType::InstantCook, 1, 0.0f, false);
  ExpectSeat(*boosterFlights[1], BoosterType::TemporaryHelpingHand, 2, 0.1f, true);
}

TEST_F(BoosterIconHudTest, LeavingTheLevelPutsThePathBack) {
  Start(BoosterType::BurnProofer | BoosterType::HelpingHand);
  ASSERT_EQ(boosterFlights.size(), 2u);
  // The path's end must have left its marker first. Otherwise the comparison after leaving would
  // also hold if nothing had been put back.
  EXPECT_GT(std::abs(gameView->BoostersPathView()->Positions().back().y - endPoint.y), 0.1f);
  Leave();
  Frame();
  const auto& points = gameView->BoostersPathView()->Positions();
  ASSERT_FALSE(points.empty());
  EXPECT_NEAR(points.front().x, startPoint.x, 1e-3);
  EXPECT_NEAR(points.front().y, startPoint.y, 1e-3);
  EXPECT_NEAR(points.back().x, endPoint.x, 1e-3);
  EXPECT_NEAR(points.back().y, endPoint.y, 1e-3);
}

}  // namespace
}  // namespace game::test
