/*
 * Plays levels in a harness and checks what the level HUD shows: goal elements, timer pulse and
 * warnings, goal counter, the flight of a served order and the count-up of added seconds. The
 * tests act through the hub, by changing its model and calling SetChanged or by firing its events,
 * then step the clock and read texts, tweens, flights and recorded events. A running animation is
 * recognised by a tween on its icon, so leftover tweens have to be completed before a test reads
 * one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "Main/Managers/EffectManager/Effects/CoinsDropOrderAction.h"
#include "Main/Managers/EffectManager/Effects/DropCoinsEffect.h"
#include "Main/UI/ImageOverride.h"
#include "Restaurant/Level/Order/OrderView.h"
#include "Restaurant/Level/UI/Huds/Level/LevelHudMediator.h"
#include "Restaurant/Support/HubRecorder.h"
#include "Restaurant/Support/LevelPopupHarness.h"
#include "Restaurant/Support/LogLines.h"
#include "engine/Core/Files.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Particles/ParticleSystemRenderer.h"
#include "engine/Render/PixelBuffer.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"

namespace game::test {
namespace {

class LevelHudTest : public LevelPopupHarness {
 protected:
  // Looked up on each call and not kept, so after a restart it yields the new level's mediator.
  // Null when there is no level HUD.
  LevelHudMediator* Hud() const {
    for (const auto& hud : huds->AdditionalHuds())
      if (auto* level = dynamic_cast<LevelHudMediator*>(hud.get())) return level;
    return nullptr;
  }
  LevelHudView* View() const { return Hud() != nullptr ? Hud()->View() : nullptr; }
  // The level at that index, its start bar gone and the goals shown: it runs.
  void Start(int index) {
    ASSERT_NE(Play(LevelAt(index)), nullptr);
    ASSERT_TRUE(RunUntilLoaded());
    // Long enough for the goal flights: the first test below sees the elements shown after 3.45 +
    // 3 = 6.45 s.
    Seconds(7);
    ASSERT_NE(View(), nullptr);
    ASSERT_TRUE(View()->MainGoalIcon()->GetGameObject()->ActiveSelf());
  }
  // The HUD reacts within this call: the tests read the pulse and the warning right after it, with
  // no frame in between.
  void SetDuration(int value) {
    Hub()->Model().DurationObjectiveValue = value;
    Hub()->Model().SetChanged();
  }
  bool Pulsing() const {
    // Counts whatever tween runs on the icon's transform, so an earlier pulse reads the same as a
    // new one until it is completed.
    return engine::Tweens::Count(View()->DurationObjectiveIcon()->GetTransform(), true) > 0;
  }
  // The main-goal icon's jelly runs: the goal was hit.
  bool GoalHit() const { return engine::Tweens::Count(View()->MainGoalIcon()->GetTransform(), true) > 0; }
  // The first seat with an order, once a customer sat down (-1 if none does).
  int SeatWithOrder() {
    // Gives up after 60 * 30 = 1800 frames, 30 seconds at 60 frames a second, so a level without
    // orders fails the test instead of hanging it.
    for (int frame = 0; frame < 60 * 30; ++frame) {
      for (int seat = 0; seat < 4; ++seat)
        if (Hub()->Orders().Find(seat) != nullptr) return seat;
      Frame();
    }
    return -1;
  }
  std::string Warning() const {
    return View()->Warning()->ActiveSelf() ? View()->WarningText()->GetText() : std::string();
  }
};

TEST_F(LevelHudTest, TheGoalElementsShowOnceTheFirstStartFlightLanded) {
  ASSERT_NE(Play(LevelAt(0)), nullptr);
  ASSERT_TRUE(RunUntilLoaded());
  ASSERT_NE(View(), nullptr);
  auto shown = [this](const engine::Component* part) { return part->GetGameObject()->ActiveSelf(); };
  EXPECT_FALSE(shown(View()->MainGoalIcon()));
  EXPECT_FALSE(shown(View()->DurationObjectiveIcon()));
  EXPECT_FALSE(shown(View()->DurationText()));
  Seconds(3.45);
  ASSERT_FALSE(flights.empty());
  EXPECT_FALSE(shown(View()->MainGoalIcon()));  // flying
  Seconds(3);
  EXPECT_TRUE(shown(View()->MainGoalIcon()));
  EXPECT_TRUE(shown(View()->DurationObjectiveIcon()));
  EXPECT_TRUE(shown(View()->DurationText()));
  EXPECT_FALSE(View()->SecondaryGoalIcon()->Enabled());  // 1-1 has none
  EXPECT_NE(Hud()->GetMainGoalTransform(), nullptr);
  EXPECT_EQ(View()->DurationText()->GetText(), "6");
}

TEST_F(LevelHudTest, TheTimerPulsesOnEveryChangeToTenOrLessAndHurriesAtThreeTwoAndOne) {
  Start(2);  // 1-3: 90 seconds
  // Crosses both limits: 12 and 11 give no pulse, 10 down to 0 do, and the warning shows at 3, 2
  // and 1 and is gone again at 0.
  for (int value = 12; value >= 0; --value) {
    SetDuration(value);
    EXPECT_EQ(Pulsing(), value <= 10) << value;
    EXPECT_EQ(Warning(), value >= 1 && value <= 3 ? "Hurry up!" : "") << value;
    // Ends this value's pulse; left running, it would make the next value seem to pulse too.
    View()->CompleteTweens();
  }
  EXPECT_GE(audio->Count("PlaySound TimerCountdown10"), 1);
  SetDuration(0);  // no change: no pulse
  EXPECT_FALSE(Pulsing());
  SetDuration(30);  // a continue above ten
  EXPECT_FALSE(Pulsing());
}

TEST_F(LevelHudTest, ACustomersLevelWarnsOfTheLastCustomerAndATimerLevelDoesNot) {
  Start(0);
  Hub()->FireLastClientAppear();
  EXPECT_EQ(Warning(), "Last one!");
  SetDuration(1);
  EXPECT_EQ(Warning(), "Last one!");
}

TEST_F(LevelHudTest, TheMainGoalCounterRisesAfterTheFlightAndDropsAtOnceOnARestart) {
  Start(0);  // 1-1: 150 coins
  Hub()->Model().AddMainGoalValue(30);
  Hub()->Model().SetChanged();
  EXPECT_EQ(View()->MainGoalText()->GetText(), "0/150");
  Seconds(0.25);
  EXPECT_EQ(View()->MainGoalText()->GetText(), "30/150");
  Seconds(1);
  EXPECT_NEAR(View()->Slider()->Value(), 0.2f, 1e-4);
  // Leaves a second rise unshown when the restart comes, so the fresh HUD must read 0/150 and
  // neither 30/150 nor 60/150.
  Hub()->Model().AddMainGoalValue(30);
  Hub()->Model().SetChanged();
  Hub()->FireGameEndDecision(GameEndDecision::Restart);
  // The restart builds a fresh level, whose goal HUD starts from nothing.
  ASSERT_TRUE(RunUntilLoaded());
  ASSERT_NE(View(), nullptr);
  EXPECT_EQ(View()->MainGoalText()->GetText(), "0/150");
}

TEST_F(LevelHudTest, ATargetOfNothingShowsFullWithOneWarning) {
  Start(0);
  // A share of a zero target has no value, so the slider is expected at 1. The second SetChanged
  // repeats the update, and the log must still hold a single warning.
  Hud()->Model()->MaxProgressMainGoal = 0;
  Hud()->Model()->SetChanged();
  Seconds(1.2);
  Hud()->Model()->SetChanged();
  Seconds(1.2);
  EXPECT_EQ(View()->MainGoalText()->GetText(), "0/0");
  EXPECT_FLOAT_EQ(View()->Slider()->Value(), 1.0f);
  EXPECT_EQ(CountLogged("main goal target is 0: the goal slider shows full"), 1);
}

TEST_F(LevelHudTest, AServedOrderFliesToTheGoalDropsCoinsAtItsSeatAndHitsTheGoalAfterUnpausedTime) {
  Start(0);  // 1-1: a coins goal
  const int seat = SeatWithOrder();
  ASSERT_GE(seat, 0);
  auto* order = dynamic_cast<OrderView*>(Hub()->Orders().Find(seat)->View());
  ASSERT_NE(order, nullptr);
  const engine::Vector3 from = order->GoOrderCenter()->GetTransform()->Position();
  const engine::Vector3 drop = gameView->CoinsDropOnOrderPositions().at(static_cast<size_t>(seat))->Position();
  std::vector<std::shared_ptr<CoinsDropOrderAction>> drops;
  const Callback<std::shared_ptr<EffectAction>> listener([&drops](std::shared_ptr<EffectAction> action) {
    if (auto coins = std::dynamic_pointer_cast<CoinsDropOrderAction>(action)) drops.push_back(coins);
  });
  // The listener writes to the local drops, so it has to come off before the test ends. Removed
  // right after the event, it also proves that the coin drop is added within FireOrderComplete.
  effects->EFFECT_ADDED.Add(listener);
  View()->CompleteTweens();
  const size_t before = flights.size();
  Hub()->FireOrderComplete(seat, OrderCompleteReason::FinishAllDishes);
  effects->EFFECT_ADDED.Remove(listener);

  ASSERT_EQ(flights.size(), before + 1);
  const auto& path = flights.back()->Path();
  ASSERT_GE(path.size(), 2u);
  EXPECT_NEAR(path.front().x, from.x, 1e-3);
  EXPECT_NEAR(path.front().y, from.y, 1e-3);
  EXPECT_NEAR(path.back().x, View()->MainGoalPosition().x, 1e-3);
  EXPECT_NEAR(path.back().y, View()->MainGoalPosition().y, 1e-3);
  ASSERT_EQ(drops.size(), 1u);
  ASSERT_NE(drops[0]->Effect(), nullptr);
  EXPECT_NEAR(drops[0]->Effect()->GetTransform()->Position().x, drop.x, 1e-3);
  EXPECT_NEAR(drops[0]->Effect()->GetTransform()->Position().y, drop.y, 1e-3);

  // The hit waits for 0.8 s of running play: paused time does not count.
  Seconds(0.5);
  // Running time is 0.5 + 0.2 = 0.7 s at the second check, although 1.7 s have passed; 0.15 s more
  // makes 0.85 s and the hit is due.
  Hub()->SetPause(true);
  Seconds(1);
  EXPECT_FALSE(GoalHit());
  Hub()->SetPause(false);
  Seconds(0.2);
  EXPECT_FALSE(GoalHit());
  ASSERT_NE(View()->MainGoalHitEffect(), nullptr);
  EXPECT_FALSE(View()->MainGoalHitEffect()->IsPlaying());
  Seconds(0.15);
  EXPECT_TRUE(GoalHit());
  EXPECT_TRUE(View()->MainGoalHitEffect()->IsPlaying());  // the hit burst
}

TEST_F(LevelHudTest, TheGoalHitBurstDrawsOverTheGoalIcon) {
  Start(0);
  const int seat = SeatWithOrder();
  ASSERT_GE(seat, 0);
  View()->CompleteTweens();
  Hub()->FireOrderComplete(seat, OrderCompleteReason::FinishAllDishes);
  engine::ParticleSystem* burst = View()->MainGoalHitEffect();
  ASSERT_NE(burst, nullptr);
  for (int frame = 0; frame < 120 && burst->ParticleCount() == 0; ++frame) Frame();
  ASSERT_GT(burst->ParticleCount(), 0);
  Seconds(0.15);  // the sparks spread
  // Drawn only now: a frame with the burst and one without.
  engine::RenderSystem renderer(nullptr);
  renderer.RenderFrame();
  // A copy, so the next RenderFrame cannot change it; through a reference to the renderer's frame
  // the two pictures could be the same one.
  const engine::PixelBuffer with = renderer.Frame();
  const std::string folder = std::string(PD_TEST_DATA_DIR) + "/../shots";
  engine::Files::CreateDirectories(folder);
  EXPECT_TRUE(renderer.SaveScreenshot(folder + "/LevelHudGoalHit.png"));
  // Hides the sparks without stepping the clock, so everything else stands still and the pixels
  // that differ belong to the burst.
  burst->GetComponent<engine::ParticleSystemRenderer>()->SetEnabled(false);
  renderer.RenderFrame();
  const engine::PixelBuffer& without = renderer.Frame();
  int changed = 0;
  for (int y = 0; y < with.Height(); ++y)
    for (int x = 0; x < with.Width(); ++x) changed += with.Get(x, y) != without.Get(x, y) ? 1 : 0;
  EXPECT_GT(changed, 300) << "the sparks show around the goal icon";
}

TEST_F(LevelHudTest, AnOrderThatEndsOtherwiseFliesNothing) {
  Start(0);
  const int seat = SeatWithOrder();
  ASSERT_GE(seat, 0);
  View()->CompleteTweens();
  const size_t before = flights.size();
  Hub()->FireOrderComplete(seat, OrderCompleteReason::Fail);
  // Runs past the 0.8 s after which a served order hits the goal, so a hit would have had time to
  // start.
  Seconds(1);
  EXPECT_EQ(flights.size(), before);
  EXPECT_FALSE(GoalHit());
}

struct CountUpCase {
  int added;
  std::vector<std::string> shown;
  double seconds;
};

void PrintTo(const CountUpCase& c, std::ostream* out) { *out << c.added; }

class LevelHudCountUpTest : public LevelHudTest, public ::testing::WithParamInterface<CountUpCase> {};

TEST_P(LevelHudCountUpTest, TheAddedValueCountsUpThenIsAddedAndTheLevelContinues) {
  const CountUpCase& c = GetParam();
  Start(0);
  HubRecorder events(Hub());
  Hub()->FireStartAddSecondsAnimation(c.added);
  std::vector<std::string> shown;
  // Stops 0.05 s short of the expected end, about 123 frames for 2.1 s; the 0.1 s step below then
  // passes it. The event is thus pinned to 0.05 s on either side.
  for (int frame = 0; frame < static_cast<int>((c.seconds - 0.05) * 60); ++frame) {
    Frame();
    const std::string text = View()->DurationText()->GetText();
    if (shown.empty() || shown.back() != text) shown.push_back(text);
  }
  EXPECT_EQ(events.Count("DURATION_OBJECTIVE_VALUE_ADD"), 0);
  Seconds(0.1);
  EXPECT_EQ(events.Count("DURATION_OBJECTIVE_VALUE_ADD " + std::to_string(c.added)), 1);
  EXPECT_EQ(events.Count("GAME_END_DECISION Continue"), 1);
  shown.erase(shown.begin());  // the value before the count-up
  EXPECT_EQ(shown, c.shown);
}

// 30 rises in tens and 3 in ones, three steps each; 10 takes a single step and so ends sooner, at
// 1.2 s rather than 2.1 s.
INSTANTIATE_TEST_SUITE_P(Steps, LevelHudCountUpTest,
                         ::testing::Values(CountUpCase{30, {"10", "20", "30"}, 2.1},
                                           CountUpCase{10, {"10"}, 1.2}, CountUpCase{3, {"1", "2", "3"}, 2.1}));

TEST_F(LevelHudTest, LeavingTheLevelDuringTheCountUpAddsNothingAndDoesNotContinue) {
  Start(0);
  HubRecorder events(Hub());
  Hub()->FireStartAddSecondsAnimation(30);
  Seconds(1.5);
  Hub()->FireGameEndDecision(GameEndDecision::GoToLobby);
  // The count-up of 30 ends at 2.1 s; leaving at 1.5 s and waiting to 3.5 s shows that it was
  // dropped and not just late.
  Seconds(2);
  EXPECT_EQ(events.Count("DURATION_OBJECTIVE_VALUE_ADD"), 0);
  EXPECT_EQ(events.Count("GAME_END_DECISION Continue"), 0);
}

TEST_F(LevelHudTest, APulseDuringTheCountUpEndsItAndTheValueIsStillAdded) {
  Start(2);
  HubRecorder events(Hub());
  Hub()->FireStartAddSecondsAnimation(30);
  Seconds(0.5);
  // Five is low enough to pulse and comes 0.5 s into a 2.1 s count-up. Both events are expected
  // with no further frame, so cutting the count-up short must finish it at once.
  SetDuration(5);
  EXPECT_EQ(events.Count("DURATION_OBJECTIVE_VALUE_ADD 30"), 1);
  EXPECT_EQ(events.Count("GAME_END_DECISION Continue"), 1);
}

}  // namespace
}  // namespace game::test
