/*
 * Runs the loading screen against the real "Main" scene: a mediator made by StartScreen follows
 * the shared loading service frame by frame, feeds the bar and the tip, holds the touch lock and
 * hands the view over to the game. Tests set a total on the service, step virtual frames and read
 * the outcome through small accessors. Raw progress lives in the service and outlasts a mediator,
 * while the view loses its model on completion, Dispose or a window stop. Completion comes one
 * frame after the bar is full, so tests step that extra frame.
 */
#include "Main/UI/Loading/LoadingMediator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Main/UI/Loading/LoadingScreenFixture.h"
#include "engine/Core/Random.h"
#include "engine/Events/EventSystem.h"
#include "engine/Events/GraphicRaycaster.h"
#include "engine/Events/PointerEventData.h"
#include "engine/Events/RaycastResult.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"

namespace {

using game::GameViewType;

// Tips are compared as whole strings, so a change to the English texts in the configuration has to
// be repeated here. The length counts too: EveryTipComesUpAcrossScreens expects exactly this many
// different tips.
const std::vector<std::string> kEnglishTips = {"Upgrade your kitchen in the shop to cook faster.",
                                               "Serve combos for extra coins.",
                                               "Collect keys to open the chests on the map.",
                                               "Boosters help with hard levels.",
                                               "Come back every day for the daily bonus.",
                                               "Happy customers give likes.",
                                               "Complete daily tasks for gifts.",
                                               "Pick apples from the apple tree.",
                                               "Burnt food can be thrown in the bin."};

class PresentLoadingScreen : public loadingtest::LoadingScreenFixture {
 protected:
  bool ViewShown() const { return loadingView->GetGameObject()->ActiveInHierarchy(); }
  bool BarShown() const { return loadingView->ProgressBar()->GetGameObject()->ActiveSelf(); }
  bool TipShown() const { return loadingView->Tip()->GetGameObject()->ActiveSelf(); }
  std::string Layer() const { return loadingView->ViewCanvas()->SortingLayerName(); }
  bool RaycasterOn() const { return loadingView->Raycaster()->Enabled(); }
  // -1 means there is no model, which cannot be mistaken for a real progress of 0. StartScreen has
  // to come first, as the mediator is null until then.
  float Bar() const { return mediator->Model() ? mediator->Model()->Progress : -1.0f; }
  engine::Vector3 CameraAt() const { return engine::Camera::Main()->GetTransform()->LocalPosition(); }

  // The topmost UI object under the screen centre.
  engine::GameObject* HitAtCentre() const {
    engine::EventSystem* events = engine::EventSystem::Current();
    engine::PointerEventData pointer(events);
    // (640, 360) is the centre of the 1280x720 screen set by the fixture, so the two have to
    // change together.
    pointer.position = {640, 360};
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    // No hit gives null, which UnderLoadingView turns into false.
    return hits.empty() ? nullptr : hits.front().Object();
  }
  bool UnderLoadingView(engine::GameObject* object) const {
    for (engine::Transform* t = object ? object->GetTransform() : nullptr; t != nullptr; t = t->Parent())
      if (t == loadingView->GetTransform()) return true;
    return false;
  }

  int completed = 0;
  void CountCompletions() {
    // Keyed by owner and name, so a test can take the handler off again by the same key with a
    // different lambda.
    loading->LOADING_COMPLETED.Add(game::Callback<>::Keyed(this, "done", [this] { ++completed; }));
  }
};

TEST_F(PresentLoadingScreen, TheSceneShowsTheLoadingScreenAndBlocksTapsBeforeAnyState) {
  EXPECT_EQ(view->ViewType(), GameViewType::Loading);
  EXPECT_TRUE(ViewShown());
  EXPECT_TRUE(RaycasterOn());
  EXPECT_EQ(Layer(), "Loading");
  EXPECT_TRUE(loadingView->FirstBackground()->ActiveSelf());
  EXPECT_FALSE(loadingView->SecondBackground()->ActiveSelf());
  EXPECT_FALSE(BarShown()) << "no bar without a loading";
  // The test has stepped no frame yet, so the layout is brought up to date by hand before the
  // raycast.
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_TRUE(UnderLoadingView(HitAtCentre())) << "taps land on the loading screen";

  // An offset position makes an unwanted switch visible: had Loading been applied, the camera
  // would stand at (0, 0, -10), as in the next test's table.
  view->SetCameraPosition({3, 2, -10});
  view->SwitchToViewState(GameViewType::Loading);  // the first Loading does not reach the view
  EXPECT_EQ(CameraAt(), engine::Vector3(3, 2, -10));
  view->SwitchToViewState(GameViewType::Game);
  EXPECT_FALSE(ViewShown());
  EXPECT_FALSE(UnderLoadingView(HitAtCentre()));
}

TEST_F(PresentLoadingScreen, EachViewStateSetsLayerRaycasterActivityAndCamera) {
  struct Case {
    GameViewType type;
    const char* layer;
    bool raycaster;
    bool shown;
    engine::Vector3 camera;
  };
  // The rows run in order on one view, so they test transitions. Game comes first to leave the
  // scene's initial Loading state, LoadingWithWindow is entered from both Game and Loading, and
  // the last row shows the layer going back from Items to Loading.
  const Case cases[] = {
      {GameViewType::Game, "Loading", false, false, {3, 2, -10}},
      {GameViewType::LoadingWithWindow, "Items", false, true, {0, 0, -10}},
      {GameViewType::Loading, "Loading", true, true, {0, 0, -10}},
      {GameViewType::LoadingWithWindow, "Items", false, true, {0, 0, -10}},
      {GameViewType::Game, "Loading", false, false, {3, 2, -10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.type));
    // Set again before each switch, so that a loading row has to move the camera to (0, 0, -10)
    // itself.
    view->SetCameraPosition({3, 2, -10});
    view->SwitchToViewState(c.type);
    EXPECT_EQ(view->ViewType(), c.type);
    EXPECT_EQ(Layer(), c.layer);
    EXPECT_EQ(RaycasterOn(), c.raycaster);
    EXPECT_EQ(ViewShown(), c.shown);
    EXPECT_EQ(CameraAt(), c.camera);
  }
}

TEST_F(PresentLoadingScreen, FullProgressRisesByTheFactorTimesTheTimeScaleEachTick) {
  struct Case {
    float timeScale;
    float step;
    int ticks;
  };
  // The step is 0.05 times the time scale and the tick count is 1 / step: 1 / 0.05 = 20 and 1 /
  // 0.1 = 10.
  for (const Case& c : {Case{1.0f, 0.05f, 20}, Case{2.0f, 0.1f, 10}}) {
    SCOPED_TRACE(c.timeScale);
    engine::Time::SetTimeScale(c.timeScale);
    completed = 0;
    CountCompletions();
    loading->CurrentProgress = 0;
    StartScreen();
    EXPECT_TRUE(BarShown());
    EXPECT_FALSE(TouchesOn()) << "locked from the start";
    loading->SetTotalProgress(100);
    // Stops one tick short of full, at 0.95 in the first case and 0.9 in the second. The tolerance
    // absorbs the rounding of repeated float sums.
    for (int tick = 1; tick < c.ticks; ++tick) {
      Frames(1);
      ASSERT_NEAR(Bar(), c.step * tick, 1e-3f) << "tick " << tick;
      EXPECT_LT(Bar(), 1.0f);
    }
    Frames(1);
    EXPECT_FLOAT_EQ(Bar(), 1.0f) << "full on tick " << c.ticks;
    EXPECT_FLOAT_EQ(loadingView->ProgressBar()->Value(), 1.0f);
    EXPECT_EQ(completed, 0) << "completion comes a frame later";
    EXPECT_EQ(view->ViewType(), GameViewType::Loading);
    Frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(view->ViewType(), GameViewType::Game);
    EXPECT_FALSE(ViewShown());
    EXPECT_FLOAT_EQ(loading->CurrentProgress, 0.0f);
    EXPECT_TRUE(TouchesOn());
    EXPECT_EQ(loadingView->Model(), nullptr);
    Frames(3);
    EXPECT_EQ(completed, 1) << "once";
    mediator->Dispose();
    // The key finds the handler, so the lambda can be empty. It is taken off because the next pass
    // adds its own.
    loading->LOADING_COMPLETED.Remove(game::Callback<>::Keyed(this, "done", [] {}));
  }
}

TEST_F(PresentLoadingScreen, StuckAtHalfTheBarSettlesThenCreepsButStaysBelowTheEnd) {
  CountCompletions();
  StartScreen();
  loading->SetTotalProgress(50);
  EXPECT_TRUE(TouchesOn()) << "unlocked from one percent on";
  Frames(10);
  EXPECT_NEAR(Bar(), 0.5f, 1e-3f);
  const float settled = loading->CurrentProgress;
  // 60 frames of 0.25 s are 15 s, so a creep of 0.001 a second adds 0.015.
  Frames(60, 0.25);
  EXPECT_NEAR(loading->CurrentProgress - settled, 15 * 0.001f, 1e-5f) << "0.001 a second";
  // Starting just below the cap saves a long creep: 20 frames of 0.25 s add 0.005, which puts the
  // service at about 0.994 while the model stays clamped at 0.99.
  loading->CurrentProgress = 0.989f;
  Frames(20, 0.25);
  EXPECT_GT(loading->CurrentProgress, 0.99f);
  EXPECT_FLOAT_EQ(Bar(), 0.99f) << "never above 0.99 below the full total";
  EXPECT_EQ(completed, 0);
}

TEST_F(PresentLoadingScreen, TheTipWaitsForTheLocalisationAndLeavesTheSharedDrawsAlone) {
  StartScreen();
  Frames(3);
  EXPECT_FALSE(mediator->Model()->IsLocalizationInit);
  EXPECT_TRUE(mediator->Model()->LocalizationTip.empty());
  EXPECT_FALSE(TipShown());

  // A known seed and a snapshot expose any draw from the shared generator up to the comparison
  // below, whether made by the localisation or by the choice of the tip.
  engine::Random::InitState(1234);
  const engine::Random::State shared = engine::Random::GetState();
  ReadyLocalization();
  Frames(1);
  EXPECT_TRUE(mediator->Model()->IsLocalizationInit);
  const std::string tip = mediator->Model()->LocalizationTip;
  EXPECT_NE(std::find(kEnglishTips.begin(), kEnglishTips.end(), tip), kEnglishTips.end()) << tip;
  EXPECT_TRUE(TipShown());
  EXPECT_EQ(loadingView->Tip()->GetText(), tip);
  EXPECT_EQ(engine::Random::GetState(), shared) << "the level's seeded draws are untouched";
  Frames(30);
  EXPECT_EQ(mediator->Model()->LocalizationTip, tip) << "chosen once";
}

TEST_F(PresentLoadingScreen, EveryTipComesUpAcrossScreens) {
  ReadyLocalization();
  std::vector<std::string> seen;
  // The limit of 200 ends the loop even if some tip does not come up. With nine equally likely,
  // independent picks, a given tip would be missed with odds of (8/9)^200, about 6 in 10^11.
  for (int screen = 0; screen < 200 && seen.size() < kEnglishTips.size(); ++screen) {
    StartScreen();
    Frames(1);
    const std::string tip = mediator->Model()->LocalizationTip;
    if (std::find(seen.begin(), seen.end(), tip) == seen.end()) seen.push_back(tip);
    mediator->Dispose();
  }
  EXPECT_EQ(seen.size(), kEnglishTips.size());
}

TEST_F(PresentLoadingScreen, AfterFortyFiveSecondsTheTipTurnsRedOnce) {
  int slow = 0;
  game::LoadingEvents& events = *loading;
  events.SLOW_INTERNET_CONNECTION.Add(game::Callback<>::Keyed(this, "slow", [&] { ++slow; }));
  ReadyLocalization();
  StartScreen();
  const engine::Color white{1, 1, 1, 1}, red{1, 0, 0, 1};
  // 180 frames of 0.25 s add up to exactly 45, as multiples of 0.25 have exact float values here;
  // that permits the equality check below. The limit is exclusive, so the warning comes with the
  // next frame, at 45.25 s.
  Frames(180, 0.25);
  ASSERT_EQ(mediator->LoadingTime(), 45.0f);
  EXPECT_EQ(mediator->Model()->Color, white) << "at 45.0 s exactly the normal tip";
  EXPECT_NE(std::find(kEnglishTips.begin(), kEnglishTips.end(), mediator->Model()->LocalizationTip),
            kEnglishTips.end());
  EXPECT_EQ(slow, 0);
  Frames(1, 0.25);
  EXPECT_EQ(mediator->Model()->Color, red);
  EXPECT_EQ(slow, 1);
  EXPECT_EQ(mediator->Model()->LocalizationTip, "The connection is slow, please wait...");
  EXPECT_EQ(loadingView->Tip()->GetText(), "The connection is slow, please wait...");
  EXPECT_EQ(loadingView->Tip()->GetColor(), red);
  Frames(8, 0.25);
  EXPECT_EQ(slow, 1) << "once per screen";
  EXPECT_FALSE(TouchesOn()) << "still waiting for progress";
}

TEST_F(PresentLoadingScreen, DisposeCancelsAPendingCompletionAndStopsTheScreen) {
  CountCompletions();
  StartScreen();
  // Fills the bar at once but leaves the completion pending for the next frame, and Dispose gets
  // in before that frame.
  mediator->ImmediateStopLoading();
  EXPECT_FLOAT_EQ(loadingView->ProgressBar()->Value(), 1.0f);
  mediator->Dispose();
  Frames(5);
  EXPECT_EQ(completed, 0) << "no completion after Dispose";
  EXPECT_EQ(loadingView->Model(), nullptr);
  EXPECT_TRUE(TouchesOn());
  EXPECT_EQ(view->ViewType(), GameViewType::Loading) << "the view state is left as it was";

  StartScreen();
  Frames(2);
  mediator->Dispose();
  const float progress = loading->CurrentProgress;
  Frames(10);
  EXPECT_EQ(loading->CurrentProgress, progress) << "no more ticks";
  EXPECT_FALSE(BarShown());
}

TEST_F(PresentLoadingScreen, ImmediateStopCompletesOneFrameLater) {
  CountCompletions();
  StartScreen();
  Frames(2);
  mediator->ImmediateStopLoading();
  EXPECT_EQ(completed, 0);
  Frames(1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(view->ViewType(), GameViewType::Game);
  EXPECT_FALSE(ViewShown());
  mediator->ImmediateStopLoading();  // the screen is gone: no second completion
  Frames(2);
  EXPECT_EQ(completed, 1);
}

TEST_F(PresentLoadingScreen, OnlyTheLoadingsBeforeInitialisationShowTheFirstStartBackground) {
  StartScreen();
  EXPECT_TRUE(loadingView->FirstBackground()->ActiveSelf());
  EXPECT_FALSE(loadingView->SecondBackground()->ActiveSelf());
  mediator->Dispose();
  loading->SetFirstLoading();
  StartScreen();
  EXPECT_FALSE(loadingView->FirstBackground()->ActiveSelf());
  EXPECT_TRUE(loadingView->SecondBackground()->ActiveSelf());
}

}  // namespace

namespace {

TEST_F(PresentLoadingScreen, AWindowOpeningDuringLoadingStopsTheScreenUnderIt) {
  CountCompletions();
  StartScreen();
  Frames(30);
  EXPECT_GT(loading->CurrentProgress, 0.0f) << "creeping";
  EXPECT_EQ(input->CountLocks(), 1);

  windows->Open(game::WindowPopUp::ExitPopup);
  EXPECT_FLOAT_EQ(loading->CurrentProgress, 0.0f);
  EXPECT_EQ(input->CountLocks(), 0) << "touches unlocked for the window";
  EXPECT_TRUE(engine::EventSystem::Current()->Enabled());
  EXPECT_EQ(view->ViewType(), GameViewType::LoadingWithWindow);
  EXPECT_TRUE(ViewShown()) << "still drawn, under the window";
  EXPECT_EQ(Layer(), "Items");
  EXPECT_FALSE(RaycasterOn());
  EXPECT_EQ(loadingView->Model(), nullptr);
  EXPECT_FALSE(BarShown());

  // 60 frames are three times the 20 ticks a full bar needs, so progress still at zero shows that
  // the screen has stopped ticking, not that it is slow.
  loading->SetTotalProgress(100);
  Frames(60);
  EXPECT_FLOAT_EQ(loading->CurrentProgress, 0.0f) << "the bar has stopped";
  EXPECT_EQ(completed, 0) << "no completion from this screen";

  // The state hands over once its work is done.
  mediator->ImmediateStopLoading();
  // A window stop ends the ticks but not the hand-over: ImmediateStopLoading still leads to one
  // completion here, whereas after a completion it has no effect.
  Frames(1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(view->ViewType(), GameViewType::Game);
  EXPECT_TRUE(windows->IsOpen(game::WindowPopUp::ExitPopup));
}

TEST_F(PresentLoadingScreen, AScreenThatIgnoresWindowsGoesOnUnderThem) {
  CountCompletions();
  StartScreen(false);
  loading->SetTotalProgress(100);
  // Five ticks of 0.05 give 0.25, and the check below shows that opening the window does not reset
  // it.
  Frames(5);
  windows->Open(game::WindowPopUp::ExitPopup);
  EXPECT_EQ(view->ViewType(), GameViewType::Loading);
  EXPECT_GT(loading->CurrentProgress, 0.2f);
  // 15 more ticks fill the bar and the sixteenth frame brings the completion.
  Frames(16);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(view->ViewType(), GameViewType::Game);
}

}  // namespace
