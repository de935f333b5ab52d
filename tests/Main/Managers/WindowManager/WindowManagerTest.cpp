/*
 * Runs the window manager in a test scene and checks how windows open, stack, dim what lies below
 * them and close, along with the registry that maps ids to mediators. A typical test opens
 * windows, steps frames until their animations end and compares the event text returned by Take().
 * Take() also empties that text, so a bare call marks the point from which the next comparison
 * counts. Tests that skip the frames do so on purpose, to show that something happens inside the
 * call itself. Time is counted in scaled game seconds, so the time scale decides whether an
 * animation runs or jumps to its end.
 */
#include "Main/Managers/WindowManager/WindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Main/Managers/WindowManager/PendingWindowMediator.h"
#include "Main/Managers/WindowManager/WindowTestSupport.h"
#include "Main/UI/Popups/Exit/ExitPopupMediator.h"
#include "Main/UI/TextOverride.h"
#include "Main/UI/Windows/Samples/SampleTabsPopupView.h"
#include "Main/Utils/EnumUtils.h"
#include "engine/UI/CanvasGroup.h"

namespace {

using game::SoundType;
using game::WindowPopUp;
using windowtest::SampleMediator;
using windowtest::SampleWindowMediator;

// One step of the loop at time scale 1, used as the tolerance for ends that can only be seen on a
// frame boundary.
constexpr float kFrame = 1.0f / 60.0f;

class WindowManagerSuite : public windowtest::WindowScene {
 protected:
  // The registry is asked on each call. If the entry was replaced by a mediator of another class,
  // the cast gives null, and ExitView(), which uses the result at once, can't be called.
  game::ExitPopupMediator* Exit() const {
    return dynamic_cast<game::ExitPopupMediator*>(windows->GetMediatorByWindowType(WindowPopUp::ExitPopup));
  }
  // Null once the popup is closed, so a view pointer kept from before a close must not be used
  // after it.
  game::ExitPopupView* ExitView() const { return Exit()->View(); }
  int IndexOf(const game::BaseWindowMediator<>& mediator) const { return mediator.GetSiblingIndex(); }
  static float Now() { return engine::Time::GameTime(); }
  // Opens and lets the show animation end.
  void OpenShown(WindowPopUp id) {
    windows->Open(id);
    // Forty frames are about 0.67 seconds at time scale 1, well past the 0.3 seconds of the exit
    // popup's scale.
    Frame(40);
  }
};

TEST_F(WindowManagerSuite, OpeningTheExitPopupTurnsInputOffPlaysItsSoundAndDimsRightBelowIt) {
  windows->Open(WindowPopUp::ExitPopup);
  // Input is turned off before the open event goes out, so handlers of that event already find it
  // blocked.
  EXPECT_EQ(Take(), "SET_INPUT:false OPEN:ExitPopup");
  EXPECT_TRUE(Logged("<b>[Window]</b>: Open ExitPopup"));
  EXPECT_TRUE(audio->IsPlay(SoundType::PopupOpen));
  EXPECT_TRUE(windows->IsOpen(WindowPopUp::ExitPopup));
  EXPECT_EQ(windows->CountOpened(), 1);
  EXPECT_TRUE(windows->IsLast(Exit()));
  ASSERT_NE(ExitView(), nullptr);
  EXPECT_EQ(ExitView()->GetTransform()->Parent(), gameView->WindowsLayer());
  EXPECT_EQ(ExitView()->GetGameObject()->Name(), "Exit(Clone)");
  EXPECT_TRUE(DimmerActive());
  // The dimmer is a sibling of the window. One index lower means it covers everything beneath and
  // leaves the window itself clear.
  EXPECT_EQ(DimmerIndex(), IndexOf(*Exit()) - 1);
  const engine::Color tint = Dimmer()->Image()->GetColor();
  // Colour channels aren't negative here, so a sum of zero means pure black with one comparison.
  EXPECT_EQ(tint.r + tint.g + tint.b, 0.0f);
  EXPECT_FLOAT_EQ(tint.a, 0.7f);
  EXPECT_EQ(windows->Background()->Owner(), Exit());

  // A second Open of the same id only logs: no event, no second input request and no second stack
  // entry.
  windows->Open(WindowPopUp::ExitPopup);
  EXPECT_TRUE(Logged("ExitPopup is already opened"));
  EXPECT_EQ(Take(), "");
  EXPECT_EQ(windows->CountOpened(), 1);
}

TEST_F(WindowManagerSuite, TheExitPopupShowsAndHidesOnTheScaledClock) {
  // Taken before Open, so that the times below count from the call.
  const float opened = Now();
  windows->Open(WindowPopUp::ExitPopup);
  Take();
  game::ExitPopupView* view = ExitView();
  auto* group = view->GetGameObject()->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_FLOAT_EQ(view->GetTransform()->LocalScale().x, 0.8f);
  float highest = 0.0f;
  // Samples the scale after each frame, because the overshoot is over by the time the animation
  // ends.
  auto track = [&] { highest = std::max(highest, view->GetTransform()->LocalScale().x); };
  while (Now() < opened + 0.15f) Frame(), track();
  EXPECT_LT(group->Alpha(), 1.0f);
  view->CloseButton()->Press();  // during the show: ignored
  EXPECT_EQ(Take(), "");
  while (Now() < opened + 0.18f + kFrame) Frame(), track();
  // The fade ends at 0.18 seconds, earlier than the scale, which runs to 0.3. The extra frame
  // covers the step on which the end is seen.
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  while (view->IsAnimating()) Frame(), track();
  EXPECT_NEAR(Now() - opened, 0.3f, kFrame + 1e-3f);
  EXPECT_GT(highest, 1.0f) << "the show overshoots";
  EXPECT_FLOAT_EQ(view->GetTransform()->LocalScale().x, 1.0f);
  const game::MoveableBehaviour* yes = view->MoveableObjects().at(0);
  EXPECT_NE(yes->GetTransform()->LocalPosition(), yes->StartPosition()) << "the buttons are still sliding in";

  // Starts as false, so the check further down passes only if the close handler ran and found the
  // dimmer still on.
  bool dimmedAtClose = false;
  windows->WINDOW_POPUP_CLOSE.Add(
      game::Callback<WindowPopUp>([&](WindowPopUp) { dimmedAtClose = DimmerActive(); }));
  view->CloseButton()->Press();
  // All hide times below are measured from the press.
  const float closed = Now();
  EXPECT_EQ(Take(), "START:ExitPopup");
  EXPECT_TRUE(Logged("<b>[Window]</b>: Close ExitPopup"));
  EXPECT_TRUE(audio->IsPlay(SoundType::PopupClose));
  // The fade out begins with a delay: at 0.09 seconds the popup is still fully opaque, and by 0.25
  // it is gone, before the scale ends at 0.3.
  RunUntil(closed, 0.09f);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  RunUntil(closed, 0.25f + kFrame);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
  RunUntil(closed, 0.3f - kFrame);
  // A window counts as open until its hide animation ends, although it is already invisible and
  // has sent its START event.
  EXPECT_TRUE(windows->IsOpen(WindowPopUp::ExitPopup));
  EXPECT_EQ(windows->CountOpened(), 1);
  windows->Open(WindowPopUp::ExitPopup);
  EXPECT_EQ(CountLogged("ExitPopup is already opened"), 1) << "a closing window is still open";
  EXPECT_EQ(Take(), "");
  // From one frame before the end, three frames are enough to cross it.
  Frame(3);
  // Nothing is left on the stack, so input comes back, and only after the close event.
  EXPECT_EQ(Take(), "CLOSE:ExitPopup SET_INPUT:true");
  EXPECT_TRUE(dimmedAtClose);
  EXPECT_FALSE(DimmerActive());
  EXPECT_FALSE(windows->IsOpen(WindowPopUp::ExitPopup));
  EXPECT_EQ(ExitView(), nullptr);
}

TEST_F(WindowManagerSuite, TheDimmerMovesUnderTheTopWindowAndBackWithItsAlpha) {
  auto sample = Register(WindowPopUp::CustomersWindow);
  // The alpha differs from the exit popup's 0.7, so the dimmer's alpha shows which window it
  // currently follows.
  sample->alpha = 0.4f;
  OpenShown(WindowPopUp::CustomersWindow);
  EXPECT_EQ(DimmerIndex(), IndexOf(*sample) - 1);
  EXPECT_FLOAT_EQ(DimmerAlpha(), 0.4f);
  OpenShown(WindowPopUp::ExitPopup);
  EXPECT_EQ(DimmerIndex(), IndexOf(*Exit()) - 1);
  EXPECT_GT(DimmerIndex(), IndexOf(*sample));
  EXPECT_FLOAT_EQ(DimmerAlpha(), 0.7f);
  Take();

  windows->Close(WindowPopUp::ExitPopup);
  // No frame has run since Close. The dimmer changes hands when the close starts, not when the
  // popup is gone.
  EXPECT_EQ(DimmerIndex(), IndexOf(*sample) - 1) << "the window below owns the dimmer at once";
  EXPECT_FLOAT_EQ(DimmerAlpha(), 0.4f);
  EXPECT_EQ(windows->Background()->Owner(), sample.get());
  Frame(30);
  // The last request is false because the sample window remains open and still blocks input.
  EXPECT_EQ(Take(), "START:ExitPopup CLOSE:ExitPopup SET_INPUT:false");
  EXPECT_TRUE(DimmerActive());
  EXPECT_EQ(DimmerIndex(), IndexOf(*sample) - 1);
}

TEST_F(WindowManagerSuite, TheBackKeyReachesOnlyTheTopWindowThatAllowsIt) {
  auto sample = Register(WindowPopUp::CustomersWindow);
  OpenShown(WindowPopUp::CustomersWindow);
  OpenShown(WindowPopUp::ExitPopup);
  Take();

  // Each of the three blocks in this test, the manager's switch, the view's flag and a hidden
  // close button, is tried alone and then undone, so that the following press proves it was the
  // cause.
  windows->SetIsActiveBackButton(false);
  PressBack();
  EXPECT_EQ(Take(), "") << "a tutorial step holds the back key";
  windows->SetIsActiveBackButton(true);

  SetField(*ExitView(), "_cantBeClosedWithBack", true);
  PressBack();
  EXPECT_EQ(Take(), "");
  SetField(*ExitView(), "_cantBeClosedWithBack", false);

  PressBack();
  EXPECT_EQ(Take(), "START:ExitPopup");
  Frame(30);
  EXPECT_EQ(Take(), "CLOSE:ExitPopup SET_INPUT:false");
  // One press closes one window: the key does not pass on to the window below.
  EXPECT_TRUE(windows->IsOpen(WindowPopUp::CustomersWindow));

  // Only the button's object is switched off, the view stays active, so it is the button's
  // visibility that decides.
  sample->Shown()->CloseButton()->GetGameObject()->SetActive(false);
  PressBack();
  EXPECT_EQ(Take(), "") << "without a visible close button the back key does nothing";
  sample->Shown()->CloseButton()->GetGameObject()->SetActive(true);
  PressBack();
  EXPECT_EQ(Take(), "START:CustomersWindow");
}

TEST_F(WindowManagerSuite, ADimmerTapClosesTheTopWindowAndASecondTapDuringItsAnimationNothing) {
  OpenShown(WindowPopUp::ExitPopup);
  Take();
  // This point lies outside the popup's panel, so the tap lands on the dimmer.
  Tap({30, 30});
  EXPECT_EQ(Take(), "START:ExitPopup");
  Tap({30, 30});
  EXPECT_EQ(Take(), "") << "the closing window no longer owns the dimmer";
  Frame(30);
  EXPECT_EQ(Take(), "CLOSE:ExitPopup SET_INPUT:true");
  Tap({640, 360});  // the dimmer is gone
  EXPECT_EQ(Take(), "");
}

TEST_F(WindowManagerSuite, ATapOnThePopupPanelDoesNotReachTheDimmer) {
  OpenShown(WindowPopUp::ExitPopup);
  Take();
  // This point lies on the panel, which takes the tap and keeps it from the dimmer behind.
  Tap({640, 420});
  EXPECT_EQ(Take(), "");
  EXPECT_TRUE(windows->IsOpen(WindowPopUp::ExitPopup));
}

TEST_F(WindowManagerSuite, CloseAllTearsDownEveryWindowTopFirstThenGivesInputBackOnce) {
  auto first = Register(WindowPopUp::CustomersWindow);
  auto third = Register<SampleMediator<game::SampleTabsPopupView>>(WindowPopUp::SettingsPopUp);
  // No frames run between the three calls, so CloseAll meets windows whose show animations are
  // still under way.
  windows->Open(WindowPopUp::CustomersWindow);
  windows->Open(WindowPopUp::ExitPopup);
  windows->Open(WindowPopUp::SettingsPopUp);
  Take();
  std::vector<bool> openAtFirstClose;
  windows->WINDOW_POPUP_CLOSE.Add(game::Callback<WindowPopUp>([&](WindowPopUp) {
    // Only the first close event is recorded. It has to find all three ids closed already, which
    // means the stack is cleared before any handler is told.
    if (!openAtFirstClose.empty()) return;
    for (WindowPopUp id : {WindowPopUp::CustomersWindow, WindowPopUp::ExitPopup, WindowPopUp::SettingsPopUp})
      openAtFirstClose.push_back(windows->IsOpen(id));
  }));
  windows->CloseAll();
  // Unlike a single Close, this sends no START events, and input is given back once at the end,
  // not per window.
  EXPECT_EQ(Take(), "CLOSE:SettingsPopUp CLOSE:ExitPopup CLOSE:CustomersWindow SET_INPUT:true");
  EXPECT_EQ(openAtFirstClose, std::vector<bool>({false, false, false}));
  EXPECT_EQ(windows->CountOpened(), 0);
  EXPECT_FALSE(DimmerActive());
  EXPECT_EQ(first->Shown(), nullptr);
  EXPECT_EQ(third->Shown(), nullptr);
  // The hide was cut short, yet the mediator is still told of its end, exactly once.
  EXPECT_EQ(first->hideEnds, 1);
  Frame(30);
  EXPECT_EQ(Take(), "") << "the cut animations raise nothing later";
}

TEST_F(WindowManagerSuite, AWindowOpenedByACloseHandlerDuringCloseAllStaysOnTop) {
  auto sample = Register(WindowPopUp::CustomersWindow);
  windows->Open(WindowPopUp::CustomersWindow);
  windows->Open(WindowPopUp::ExitPopup);
  auto next = Register<SampleMediator<game::SampleTabsPopupView>>(WindowPopUp::SettingsPopUp);
  Take();
  windows->WINDOW_POPUP_CLOSE.Add(game::Callback<WindowPopUp>([&](WindowPopUp id) {
    // Opens a new window while CloseAll is still at work, with the customers window not yet torn
    // down.
    if (id == WindowPopUp::ExitPopup) windows->Open(WindowPopUp::SettingsPopUp);
  }));
  windows->CloseAll();
  // The popup closes first and its handler opens the next window in between. CloseAll then goes on
  // with the customers window only, and its last input request is false because the new window is
  // open.
  EXPECT_EQ(Take(),
            "CLOSE:ExitPopup SET_INPUT:false OPEN:SettingsPopUp CLOSE:CustomersWindow SET_INPUT:false");
  EXPECT_EQ(windows->CountOpened(), 1);
  EXPECT_TRUE(windows->IsOpen(WindowPopUp::SettingsPopUp));
  EXPECT_TRUE(windows->IsLast(next.get()));
  EXPECT_TRUE(DimmerActive());
  EXPECT_EQ(DimmerIndex(), IndexOf(*next) - 1);
}

TEST_F(WindowManagerSuite, TheNextWindowOpenedOnCloseIsShownAndDimmedBeforeInputIsAskedFor) {
  auto next = Register(WindowPopUp::CustomersWindow);
  OpenShown(WindowPopUp::ExitPopup);
  Take();
  windows->WINDOW_POPUP_CLOSE.Add(game::Callback<WindowPopUp>([&](WindowPopUp id) {
    if (id == WindowPopUp::ExitPopup) windows->Open(WindowPopUp::CustomersWindow);
  }));
  windows->Close(WindowPopUp::ExitPopup);
  Frame(30);
  // The first SET_INPUT:false comes from the Open inside the handler. The second belongs to the
  // close itself, which looks at the stack after the handlers and finds the new window there.
  EXPECT_EQ(Take(), "START:ExitPopup CLOSE:ExitPopup SET_INPUT:false OPEN:CustomersWindow SET_INPUT:false");
  EXPECT_EQ(windows->Background()->Owner(), next.get());
  EXPECT_TRUE(DimmerActive());
  EXPECT_EQ(DimmerIndex(), IndexOf(*next) - 1);
}

TEST_F(WindowManagerSuite, AtTimeScale100ACloseCompletesInsideTheCallOnce) {
  // At this scale a single frame covers 100/60 seconds, more than a whole animation, so the close
  // ends within the call and no frame is needed before the check.
  engine::Time::SetTimeScale(100.0f);
  OpenShown(WindowPopUp::ExitPopup);
  EXPECT_FLOAT_EQ(ExitView()->GetTransform()->LocalScale().x, 1.0f);
  Take();
  windows->Close(WindowPopUp::ExitPopup);
  EXPECT_EQ(Take(), "START:ExitPopup CLOSE:ExitPopup SET_INPUT:true");
  // The frames make sure that no leftover animation reports a second close.
  Frame(10);
  EXPECT_EQ(Take(), "");
  OpenShown(WindowPopUp::ExitPopup);
  EXPECT_EQ(Take(), "SET_INPUT:false OPEN:ExitPopup") << "the template's copy is used again";
}

TEST_F(WindowManagerSuite, AboveTimeScale1TheShowJumpsToItsEndInsideOpen) {
  engine::Time::SetTimeScale(10.0f);
  // No frame follows, so the scale and the sliding buttons must both have reached their ends
  // inside Open.
  windows->Open(WindowPopUp::ExitPopup);
  EXPECT_FALSE(ExitView()->IsAnimating());
  EXPECT_FLOAT_EQ(ExitView()->GetTransform()->LocalScale().x, 1.0f);
  const game::MoveableBehaviour* yes = ExitView()->MoveableObjects().at(0);
  EXPECT_EQ(yes->GetTransform()->LocalPosition(), yes->StartPosition());
}

TEST_F(WindowManagerSuite, TheSampleWindowPlaysNoSoundAndClosedWhileSwitchedOffLeavesTheStack) {
  auto sample = Register(WindowPopUp::CustomersWindow);
  windows->Open(WindowPopUp::CustomersWindow);
  EXPECT_FALSE(audio->IsPlay(SoundType::PopupOpen));
  Frame(30);
  // An inactive view can't play its hide animation. The close must then finish inside the call, or
  // the window would stay on the stack forever.
  sample->Shown()->SetIsActive(false);
  Take();
  windows->Close(WindowPopUp::CustomersWindow);
  EXPECT_EQ(Take(), "START:CustomersWindow CLOSE:CustomersWindow SET_INPUT:true");
  EXPECT_EQ(windows->CountOpened(), 0);
  EXPECT_FALSE(windows->IsOpen(WindowPopUp::CustomersWindow));
  EXPECT_FALSE(audio->IsPlay(SoundType::PopupClose));
  Frame(30);
  EXPECT_EQ(Take(), "");
}

TEST_F(WindowManagerSuite, ACloseAskedTwiceDuringTheAnimationTearsTheWindowDownOnce) {
  OpenShown(WindowPopUp::ExitPopup);
  Take();
  // Counts reported animation ends, which are separate from the close events of the manager.
  int completes = 0;
  Exit()->CLOSE_ANIMATION_COMPLETE.Add(
      game::Callback<game::BaseWindowMediator<>*>([&](game::BaseWindowMediator<>*) { ++completes; }));
  windows->Close(WindowPopUp::ExitPopup);
  // Three frames are 0.05 of the 0.3 seconds, so the second Close arrives in the middle of the
  // hide.
  Frame(3);
  windows->Close(WindowPopUp::ExitPopup);
  // The second call sends its own START and then tears the window down at once without waiting for
  // the animation.
  EXPECT_EQ(Take(), "START:ExitPopup START:ExitPopup CLOSE:ExitPopup SET_INPUT:true");
  Frame(30);
  EXPECT_EQ(Take(), "");
  EXPECT_EQ(completes, 0) << "the cut animation reports no end";
  // An undisturbed close afterwards reports its end once, which shows that the zero above came
  // from the cut and not from a dead callback.
  OpenShown(WindowPopUp::ExitPopup);
  windows->Close(WindowPopUp::ExitPopup);
  Frame(30);
  EXPECT_EQ(completes, 1);
}

TEST_F(WindowManagerSuite, APendingWindowWarnsWithItsTemplateAndChangesNothing) {
  windows->Open(WindowPopUp::CustomersWindow);
  EXPECT_TRUE(Logged("Not found mediator at path Windows/Customers"));
  windows->Open(WindowPopUp::AppleTreeInfoPopup);
  EXPECT_TRUE(Logged("Not found mediator at path Popups/AppleInfoView"));
  // The template is looked up before anything else changes, so a failed Open doesn't turn input
  // off and leave it that way.
  EXPECT_EQ(Take(), "");
  EXPECT_EQ(windows->CountOpened(), 0);
  EXPECT_FALSE(windows->IsOpen(WindowPopUp::CustomersWindow));
  EXPECT_FALSE(DimmerActive());
}

// The mediator is held by its base type so that different sample classes fit into one table. The
// path serves both the name check and the expected warning.
struct TemplateCase {
  const char* label;
  std::shared_ptr<game::BaseWindowMediator<>> mediator;
  const char* path;
  bool opens;
};

TEST_F(WindowManagerSuite, OnlyATemplateWhoseRootCarriesTheViewClassOpens) {
  auto lacking = std::make_shared<SampleWindowMediator>();
  lacking->viewType = "BackgroundWindowView";  // the dimmer's template: no sample view on it
  // This mediator asks for the base view class while its template carries a class derived from it,
  // so the lookup must accept subclasses.
  auto subclass = std::make_shared<SampleMediator<game::BaseWindowView<game::SampleWindowInput>>>();
  subclass->viewType = "SampleWindowView";
  auto nested = std::make_shared<SampleWindowMediator>();
  nested->viewType = "SampleNestedWindowView";
  const std::vector<TemplateCase> cases = {
      {"a template lacking its view", lacking, "Windows/Background", false},
      {"a root with a subclass of the view", subclass, "Windows/Sample", true},
      {"a root nested from a file that carries the view", nested, "Windows/SampleNested", true},
  };
  for (const TemplateCase& c : cases) {
    SCOPED_TRACE(c.label);
    // The cases share one id, so each has to leave the stack empty for the next. CloseAll does
    // that without waiting for frames.
    windows->ReplaceMediator(WindowPopUp::CustomersWindow, c.mediator);
    // The second argument says whether the mediator belongs to the windows or to the popups, which
    // decides the folder in front of the name.
    EXPECT_EQ(windows->TemplateName(*c.mediator, true), c.path);
    windows->Open(WindowPopUp::CustomersWindow);
    if (c.opens) {
      EXPECT_EQ(Take(), "SET_INPUT:false OPEN:CustomersWindow");
      EXPECT_TRUE(c.mediator->IsShowed());
      windows->CloseAll();
    } else {
      EXPECT_TRUE(Logged(std::string("Not found mediator at path ") + c.path));
      EXPECT_EQ(Take(), "") << "no SET_INPUT, no events";
      EXPECT_FALSE(c.mediator->IsShowed());
      EXPECT_EQ(windows->CountOpened(), 0);
    }
    // Drops the close events of a case that opened, so the next one starts from empty text.
    Take();
  }
}

TEST_F(WindowManagerSuite, ClosingAnAdsLoadingPopupThatNeverOpenedCarriesItsOwnId) {
  // There is no view to animate, so both events come within the call and carry this id even though
  // nothing left the stack.
  windows->Close(WindowPopUp::AdsLoading);
  EXPECT_EQ(Take(), "START:AdsLoading CLOSE:AdsLoading SET_INPUT:true");
  OpenShown(WindowPopUp::ExitPopup);
  Take();
  windows->Close(WindowPopUp::AdsLoading);
  // The input request follows the real stack: the exit popup is still open, so it is false this
  // time.
  EXPECT_EQ(Take(), "START:AdsLoading CLOSE:AdsLoading SET_INPUT:false");
  EXPECT_TRUE(windows->IsOpen(WindowPopUp::ExitPopup));
}

TEST_F(WindowManagerSuite, TheRegistryHoldsEveryIdOnceWithItsTypeAndTemplate) {
  // Ids kept in the windows map. Every other registered id is looked up among the popups.
  const std::vector<WindowPopUp> windowsMap = {WindowPopUp::ShopWindow, WindowPopUp::CustomersWindow,
                                               WindowPopUp::CoverWindow};
  // Ids without an entry in a fresh manager. Looking them up throws until AddPopups supplies their
  // mediators.
  const std::vector<WindowPopUp> level = {
      WindowPopUp::LevelStartPopup,        WindowPopUp::LevelWinPopUp,
      WindowPopUp::LevelFailedPopup,       WindowPopUp::LevelPausePopUp,
      WindowPopUp::AreYouSurePopup,        WindowPopUp::SecondChancePopup,
      WindowPopUp::ThirtySecondsPopup,     WindowPopUp::ThreeCustomersPopup,
      WindowPopUp::LevelRestartPopUp,      WindowPopUp::LevelStartBarPopup,
      WindowPopUp::BoosterPackPopup,       WindowPopUp::FoodRushNotification,
      WindowPopUp::FoodRushPopUp,          WindowPopUp::DiamondsBankPopUp,
      WindowPopUp::DiamondsBankInfoWindow, WindowPopUp::MonopolyWindow,
      WindowPopUp::MonopolyInfoWindow,     WindowPopUp::MonopolyNotificationPopup,
      WindowPopUp::AdsNoInventory,         WindowPopUp::TemporaryBoosterShowUp,
      WindowPopUp::GardenPartyPopup,       WindowPopUp::GardenPartyInfoWindow};
  const auto ids = game::EnumUtils::GetValues<WindowPopUp>();
  // This number includes None. A new id changes it and the 69 further down, and has to go into the
  // right list here if it is a window or a level popup.
  EXPECT_EQ(ids.size(), 70u);
  std::vector<const game::BaseWindowMediator<>*> seen;
  for (WindowPopUp id : ids) {
    SCOPED_TRACE(engine::EnumName(id));
    if (id == WindowPopUp::None || std::find(level.begin(), level.end(), id) != level.end()) {
      EXPECT_THROW(windows->GetMediatorByWindowType(id), std::out_of_range);
      continue;
    }
    const bool isWindow = std::find(windowsMap.begin(), windowsMap.end(), id) != windowsMap.end();
    game::BaseWindowMediator<>* mediator =
        isWindow ? windows->GetWindowMediatorByWindowType(id) : windows->GetMediatorByWindowType(id);
    ASSERT_NE(mediator, nullptr);
    EXPECT_EQ(mediator->Type(), id);
    // The two maps don't overlap: asking the wrong one throws and does not fall back to the other.
    EXPECT_THROW(isWindow ? windows->GetMediatorByWindowType(id) : windows->GetWindowMediatorByWindowType(id),
                 std::out_of_range);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), mediator), 0) << "one mediator object per id";
    seen.push_back(mediator);
  }
  // Of the 70 ids None is left out, which gives 69, and the 22 level ids are taken off, so 47
  // mediators must have been seen.
  EXPECT_EQ(seen.size(), 69u - level.size());
  EXPECT_THROW(windows->Open(WindowPopUp::None), std::out_of_range);
  EXPECT_THROW(windows->Close(WindowPopUp::LevelStartPopup), std::out_of_range);

  // A sample of template paths, among them names that can't be derived from the id, such as
  // CollectReward for WelcomeBackPopup2.
  const std::vector<std::pair<WindowPopUp, std::string>> templates = {
      {WindowPopUp::ShopWindow, "Windows/Shop"},
      {WindowPopUp::CoverWindow, "Windows/Cover"},
      {WindowPopUp::WelcomeBackPopup2, "Popups/CollectReward"},
      {WindowPopUp::DataPolicyPopup, "Popups/DataPrivacy"},
      {WindowPopUp::AppleSkipCooldownPopup, "Popups/AppleSkipCooldownView"},
      {WindowPopUp::NotEnoughSpaceWindow, "Popups/NotEnoughSpaceInfoView"},
      {WindowPopUp::PurchaseDealBoostersWindow, "Popups/PurchaseDealBoostersView"},
      {WindowPopUp::WeekendDealPopup, "Popups/WeekendDeal"},
      {WindowPopUp::ExitPopup, "Popups/Exit"},
  };
  for (const auto& [id, path] : templates) {
    const bool isWindow = std::find(windowsMap.begin(), windowsMap.end(), id) != windowsMap.end();
    auto* mediator =
        isWindow ? windows->GetWindowMediatorByWindowType(id) : windows->GetMediatorByWindowType(id);
    EXPECT_EQ(windows->TemplateName(*mediator, isWindow), path) << engine::EnumName(id);
  }
}

TEST_F(WindowManagerSuite, LevelPopupsAddedLaterReplaceEntriesAndTakeTheirIds) {
  auto start = std::make_shared<SampleMediator<game::SampleTabsPopupView>>();
  auto exit = std::make_shared<SampleMediator<game::SampleTabsPopupView>>();
  // The first id has no entry yet and the second has one, so a single call covers both adding and
  // replacing.
  windows->AddPopups({{WindowPopUp::LevelStartPopup, start}, {WindowPopUp::ExitPopup, exit}});
  EXPECT_EQ(windows->GetMediatorByWindowType(WindowPopUp::LevelStartPopup), start.get());
  EXPECT_EQ(windows->GetMediatorByWindowType(WindowPopUp::ExitPopup), exit.get());
  // The mediator was built without an id and takes it from the key it was added under.
  EXPECT_EQ(exit->Type(), WindowPopUp::ExitPopup);
}

// open and close are what the mediator asks for, and None there means it names no sound of its
// own. The heard fields are what must actually play.
struct SoundCase {
  const char* label;
  WindowPopUp id;
  SoundType open;
  SoundType close;
  SoundType heardOpen;  // None: nothing plays
  SoundType heardClose;
};

TEST_F(WindowManagerSuite, PopupsPlayTheirOwnSoundsOrTheDefaultOnesAndTheExceptionsNone) {
  const std::vector<SoundCase> cases = {
      {"default popup sounds", WindowPopUp::SettingsPopUp, SoundType::None, SoundType::None,
       SoundType::PopupOpen, SoundType::PopupClose},
      {"the popup's own sounds", WindowPopUp::SettingsPopUp, SoundType::SpecialSoundPDOpen,
       SoundType::SpecialSoundPDClose, SoundType::SpecialSoundPDOpen, SoundType::SpecialSoundPDClose},
      {"the level start bar", WindowPopUp::LevelStartBarPopup, SoundType::SpecialSoundPDOpen,
       SoundType::SpecialSoundPDClose, SoundType::None, SoundType::None},
      {"a full-screen window", WindowPopUp::CustomersWindow, SoundType::SpecialSoundPDOpen,
       SoundType::SpecialSoundPDClose, SoundType::None, SoundType::None},
  };
  const std::vector<SoundType> all = {SoundType::PopupOpen, SoundType::PopupClose,
                                      SoundType::SpecialSoundPDOpen, SoundType::SpecialSoundPDClose};
  // Lists every sound of the table that is playing, so a wrong extra sound fails the comparison as
  // well as a missing one.
  auto heard = [&] {
    std::vector<SoundType> out;
    for (SoundType s : all)
      if (audio->IsPlay(s)) out.push_back(s);
    return out;
  };
  // Turns None into an empty list, the form in which heard() reports silence.
  auto only = [](SoundType s) {
    return s == SoundType::None ? std::vector<SoundType>() : std::vector<SoundType>{s};
  };
  for (const SoundCase& c : cases) {
    SCOPED_TRACE(c.label);
    auto mediator = std::make_shared<SampleMediator<game::SampleTabsPopupView>>();
    mediator->openSound = c.open;
    mediator->closeSound = c.close;
    // The level start bar has no entry in a fresh manager, so it has to be added, while the other
    // ids already exist and are replaced.
    if (c.id == WindowPopUp::LevelStartBarPopup) {
      windows->AddPopups({{c.id, mediator}});
    } else {
      windows->ReplaceMediator(c.id, mediator);
    }
    audio->StopAll();
    windows->Open(c.id);
    EXPECT_EQ(heard(), only(c.heardOpen));
    Frame(30);
    // Without this the open sound could still be playing and would be counted as part of the
    // close.
    audio->StopAll();
    windows->Close(c.id);
    // Checked before any frame: the close sound starts with the hide animation, not at its end.
    EXPECT_EQ(heard(), only(c.heardClose));
    Frame(30);
  }
}

TEST_F(WindowManagerSuite, AWindowGetsItsArgumentsAndItsInputsAndStartsSmallAgainWhenReopened) {
  auto sample = Register(WindowPopUp::CustomersWindow);
  windows->Open(WindowPopUp::CustomersWindow, 3, std::string("map"));
  EXPECT_EQ(sample->initializes, 1);
  // Stops the test here if the arguments are missing, as the next line reads the first of them.
  ASSERT_EQ(sample->lastArgs.Size(), 2u);
  EXPECT_EQ(sample->lastArgs.Get<int>(0), 3);
  Frame(40);
  sample->Shown()->OkButton()->Press();
  EXPECT_EQ(sample->inputs, std::vector<std::string>({"0:ok"}));
  windows->Close(WindowPopUp::CustomersWindow);
  Frame(40);
  EXPECT_EQ(sample->hideEnds, 1);
  windows->Open(WindowPopUp::CustomersWindow);
  // The previous hide left the window at another scale, so the show has to set its start value
  // again inside Open.
  EXPECT_FLOAT_EQ(sample->Shown()->GetTransform()->LocalScale().x, 0.8f);
  // The arguments of the first opening are not carried over to one without any.
  EXPECT_EQ(sample->lastArgs.Size(), 0u);
}

TEST_F(WindowManagerSuite, AWindowThatHandlesItsCloseButtonItselfStaysOpen) {
  auto sample = Register(WindowPopUp::CustomersWindow);
  sample->closeButtonCloses = false;
  OpenShown(WindowPopUp::CustomersWindow);
  Take();
  sample->Shown()->CloseButton()->Press();
  // Runs long enough to catch a close that would come late.
  Frame(30);
  EXPECT_EQ(Take(), "");
  EXPECT_TRUE(windows->IsOpen(WindowPopUp::CustomersWindow));
}

TEST_F(WindowManagerSuite, TheExitPopupShowsItsTextsQuitsOnYesAndClosesOnNo) {
  OpenShown(WindowPopUp::ExitPopup);
  EXPECT_EQ(ExitView()->TitleText()->GetText(), "Exit Game");
  EXPECT_EQ(ExitView()->DescriptionText()->GetText(), "Are you sure you want to quit the game?");
  Take();
  // No is tried before Yes because the quit request is state of the whole application, and a Yes
  // first would make the check below meaningless.
  ExitView()->NoButton()->Press();
  EXPECT_EQ(Take(), "START:ExitPopup");
  EXPECT_FALSE(engine::Application::IsQuitRequested());
  // Lets the close finish. Until then the popup counts as open and the next Open would only log.
  Frame(30);
  OpenShown(WindowPopUp::ExitPopup);
  ExitView()->YesButton()->Press();
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  // Yes asks the application to quit and leaves the popup where it is.
  EXPECT_TRUE(windows->IsOpen(WindowPopUp::ExitPopup));
}

TEST_F(WindowManagerSuite, DisposeReleasesTheDimmerAndToleratesASecondCall) {
  // Fetched first, because the dimmer's view can no longer be reached through the manager after
  // Dispose. The object itself outlives the call and is only switched off.
  engine::GameObject* dimmer = Dimmer()->GetGameObject();
  windows->Dispose();
  EXPECT_EQ(windows->Background()->View(), nullptr);
  EXPECT_FALSE(dimmer->ActiveSelf());
  windows->Dispose();
}

}  // namespace
