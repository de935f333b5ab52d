/*
 * Drives the level start popup and the restart popup through their buttons and checks both what
 * they show and what they spend. A popup is opened with a group's first level index and a
 * sub-level, and the view then reflects the level those two select. The play and continue tests
 * follow a chosen booster from the slot to the popup's model, the store and the new level's model.
 * Counts are read before the button is pressed, so the tests check differences and not absolute
 * amounts. The restart tests reuse the same helpers over a level that is already running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main/Managers/UserManager/UserManager.h"
#include "Main/States/GamePlayState.h"
#include "Main/UI/Popups/LevelStart/SelectBoosterView.h"
#include "Restaurant/Level/UI/Popups/LevelStart/DefaultLevelStartPopupMediator.h"
#include "Restaurant/Level/UI/Popups/LevelStart/JarView.h"
#include "Restaurant/Level/UI/Popups/LevelStart/LevelRestartPopupMediator.h"
#include "Restaurant/Support/HubRecorder.h"
#include "Restaurant/Support/LevelPopupHarness.h"
#include "Restaurant/Support/LogLines.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"

namespace game::test {
namespace {

class LevelStartPopupTest : public LevelPopupHarness {
 protected:
  // Null when the window is served by another mediator type. View() passes that null on, so a test
  // can assert the view alone.
  DefaultLevelStartPopupMediator* Popup() const {
    return dynamic_cast<DefaultLevelStartPopupMediator*>(windows->GetMediatorByWindowType(WindowPopUp::LevelStartPopup));
  }
  LevelStartPopupView* View() const { return Popup() != nullptr ? Popup()->View() : nullptr; }
  // Opens the popup and lets it settle.
  LevelStartPopupView* Open(const Arguments& args = Arguments()) {
    // The two frames let the popup settle before its view is read. Animations and blinking have
    // hardly begun by then, so tests of those run further time themselves.
    windows->Open(WindowPopUp::LevelStartPopup, args);
    Frame(2);
    return View();
  }
  void UserAt(int index) { context->Get<UserManager>()->SetLevelIndex(index); }
  // Adds to whatever the store already holds, which is why the tests compare counts before and
  // after a purchase or a start.
  void Own(EntityType booster, int count) {
    store->ImmediateAddEntities({std::make_shared<Entity>(booster, count)});
  }
  // Without a view the tap goes to the start popup. The restart tests pass theirs, because View()
  // looks up the start popup's window and not the restart one. The slot is not range checked.
  void TapSlot(int slot, LevelStartPopupView* view = nullptr) {
    if (view == nullptr) view = View();
    ASSERT_NE(view, nullptr);
    view->Boosters()[static_cast<size_t>(slot)]->ChooseButton()->OnClick().Invoke();
  }
  static JarState StateOf(const JarView* jar) { return jar->Model()->State; }
};

TEST_F(LevelStartPopupTest, TheThirdSubLevelShowsTwoStarsTheThirdBlinkingAFullSliderAndItsJars) {
  // Group start 0 plus sub-level 2 gives level index 2, shown as 1 - 3 because the text counts
  // from one. The two levels before it in the group count as complete.
  LevelStartPopupView* view = Open(Arguments(0, 2));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->LevelText()->GetText(), "Level :  1 - 3");
  EXPECT_EQ(view->DurationValueText()->GetText(), "90s");
  EXPECT_FLOAT_EQ(view->LevelProgressSlider()->Value(), 1.0f);
  EXPECT_FLOAT_EQ(view->StarsImages()[0]->GetColor().a, 1.0f);
  EXPECT_FLOAT_EQ(view->StarsImages()[1]->GetColor().a, 1.0f);
  Seconds(1);
  // Two samples one second apart prove the blink: alpha is above 0.5 at the first and lower at the
  // second.
  const float blinking = view->StarsImages()[2]->GetColor().a;
  EXPECT_GT(blinking, 0.5f);
  Seconds(1);
  EXPECT_LT(view->StarsImages()[2]->GetColor().a, blinking);
  ASSERT_EQ(view->JarViews().size(), 3u);
  EXPECT_EQ(StateOf(view->JarViews()[0]), JarState::Complete);
  EXPECT_EQ(StateOf(view->JarViews()[1]), JarState::Complete);
  EXPECT_EQ(StateOf(view->JarViews()[2]), JarState::Current);
  EXPECT_FALSE(view->JarViews()[0]->Jar()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Popup()->CurrentLevelInfo().Index, 2);
}

TEST_F(LevelStartPopupTest, TheShopIconBlinksOnlyWhileTheShopRecommendsAnUpgrade) {
  LevelStartPopupView* view = Open(Arguments(0, 2));
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->UpgradeShopImage(), nullptr);
  EXPECT_EQ(view->UpgradeShopImage()->GetMaterial(), nullptr);
  EXPECT_FALSE(view->TimeToUpgrade()->ActiveSelf());
  // Writing the flag is followed by SetChanged, and the material and badge are checked with no
  // frame between. The view therefore has to update within that call, both when the blink turns on
  // and when it turns off.
  view->Model()->IsShowBadge = true;
  view->Model()->SetChanged();
  const auto& blink = view->UpgradeShopImage()->GetMaterial();
  ASSERT_NE(blink, nullptr);  // the template's blink material
  EXPECT_EQ(blink->ShaderName(), "Blink");
  EXPECT_TRUE(view->TimeToUpgrade()->ActiveSelf());
  view->Model()->IsShowBadge = false;
  view->Model()->SetChanged();
  EXPECT_EQ(view->UpgradeShopImage()->GetMaterial(), nullptr);
  EXPECT_FALSE(view->TimeToUpgrade()->ActiveSelf());
}

TEST_F(LevelStartPopupTest, TheFirstSubLevelShowsItsCustomersAndItsJarJumpsFromOneAndAHalfSeconds) {
  LevelStartPopupView* view = Open(Arguments(0, 0));
  ASSERT_NE(view, nullptr);
  // This level's goal is a number of customers, shown with an x, while the third sub-level above
  // is timed and shows seconds.
  EXPECT_EQ(view->DurationValueText()->GetText(), "x6");
  EXPECT_EQ(view->CountMainObjectiveText()->GetText(), "150");
  EXPECT_FALSE(view->SecondaryGoalImage()->GetGameObject()->ActiveSelf());
  engine::RectTransform* jar = view->JarViews()[0]->Jar();
  const float rest = jar->AnchoredPosition().y;
  // Stops just short of the jump, so the jar must still be at rest. The next 60 frames cover the
  // jump itself.
  Seconds(1.4);
  EXPECT_FLOAT_EQ(jar->AnchoredPosition().y, rest);
  float highest = rest;
  for (int i = 0; i < 60; ++i) {
    Frame();
    // Keeps the peak, since the jar may already be back down when the loop ends.
    highest = std::max(highest, jar->AnchoredPosition().y);
  }
  EXPECT_GT(highest, rest + 10);
  EXPECT_EQ(StateOf(view->JarViews()[1]), JarState::NotComplete);
}

TEST_F(LevelStartPopupTest, WithoutArgumentsThePlayersCurrentGroupShows) {
  // Level index 3 is the first level of the second group of three, hence 2 - 1.
  UserAt(3);
  LevelStartPopupView* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->LevelText()->GetText(), "Level :  2 - 1");
  EXPECT_EQ(Popup()->CurrentLevelInfo().Index, 3);
}

TEST_F(LevelStartPopupTest, ArgumentsOutsideTheLevelListFallBackWithAnErrorLine) {
  UserAt(3);
  // An unknown group falls back to the player's own, here index 3, and logs one line. The second
  // half of the test keeps the valid group 0 and only lowers the sub-level from 3 to 2, so the
  // text reads 1 - 3.
  LevelStartPopupView* view = Open(Arguments(999, 0));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->LevelText()->GetText(), "Level :  2 - 1");
  EXPECT_EQ(CountLogged("level index 999, which is not in the level list"), 1);
  // Closing and running 30 frames lets the first popup go, so the next Open builds its content
  // from the new arguments.
  windows->CloseAll();
  Frame(30);

  view = Open(Arguments(0, 3));  // a won group reports sub-level 3
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->LevelText()->GetText(), "Level :  1 - 3");
  EXPECT_EQ(CountLogged("sub-level 3: sub-level 2 is shown"), 1);
}

TEST_F(LevelStartPopupTest, AShortLastGroupHidesTheMissingJarAndATapOnItOpensNoHint) {
  // A group that starts at the last level: its second and third levels are missing.
  const int last = config.LevelsCount() - 1;
  LevelStartPopupView* view = Open(Arguments(last, 0));
  ASSERT_NE(view, nullptr);
  // At least one line is expected, not exactly one, because the group lacks two levels and its
  // content may be read more than once.
  EXPECT_GE(CountLogged("has no level at index " + std::to_string(last + 1)), 1);
  EXPECT_FALSE(view->JarViews()[1]->Jar()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(view->JarViews()[2]->Jar()->GetGameObject()->ActiveSelf());
  // Invoking the click directly reaches the handler even though the jar is hidden, so the handler
  // itself must refuse to open a hint.
  view->JarButtons()[2]->OnClick().Invoke();
  EXPECT_EQ(hints->InfoPanel(), nullptr);
}

TEST_F(LevelStartPopupTest, PlaySpendsALifeAndTheChosenBoostersAndStartsThatLevel) {
  UserAt(30);
  Own(EntityType::BurnProofer, 2);
  // Group start 3 plus sub-level 1 is level index 4, which the hub's model must carry after the
  // start.
  LevelStartPopupView* view = Open(Arguments(3, 1));
  ASSERT_NE(view, nullptr);
  TapSlot(0);
  // Held from before the start, so the last check can prove that the popup still uses the same
  // model object once it has closed.
  auto model = Popup()->Model();
  ASSERT_EQ(model->UsedBoosters(), BoosterType::BurnProofer);
  const int livesBefore = lives->Count();
  const int owned = store->GetEntityCount(EntityType::BurnProofer);
  // The life, the booster and the new level are checked without running a frame, so Play has to do
  // all of this within the click.
  view->LevelStartButton()->OnClick().Invoke();
  EXPECT_EQ(lives->Count(), livesBefore - 1);
  EXPECT_EQ(store->GetEntityCount(EntityType::BurnProofer), owned - 1);
  EXPECT_FALSE(windows->IsOpen(WindowPopUp::LevelStartPopup));
  ASSERT_NE(Level(), nullptr);
  ASSERT_NE(Hub(), nullptr);
  EXPECT_EQ(Hub()->Model().LevelIndex, 4);
  EXPECT_EQ(Hub()->Model().UsedBoosters(), BoosterType::BurnProofer);
  EXPECT_EQ(Hub()->Model().BundleName, "FastFood");
  EXPECT_EQ(Popup()->Model(), model);  // the choice outlives the popup
}

TEST_F(LevelStartPopupTest, PlayWithoutALifeClosesThePopupAndAsksForLivesSpendingNothing) {
  UserAt(30);
  Own(EntityType::BurnProofer, 2);
  // Spends until no life is left. The loop also ends if a spend is refused, and the assert after
  // it makes sure the lives really ran out.
  while (lives->Spend() && !lives->IsLivesEmpty()) {
  }
  ASSERT_TRUE(lives->IsLivesEmpty());
  LevelStartPopupView* view = Open(Arguments(3, 1));
  ASSERT_NE(view, nullptr);
  TapSlot(0);
  // Read after the tap, so the comparison covers the play button alone: a refused start must leave
  // the booster in the store.
  const int owned = store->GetEntityCount(EntityType::BurnProofer);
  view->LevelStartButton()->OnClick().Invoke();
  EXPECT_EQ(store->GetEntityCount(EntityType::BurnProofer), owned);
  EXPECT_EQ(CountLogged("Open MoreLives"), 1);
  // The request for lives is logged within the click, while the popup gets 30 frames to finish
  // closing.
  Frame(30);
  EXPECT_FALSE(windows->IsOpen(WindowPopUp::LevelStartPopup));
  EXPECT_EQ(Level(), nullptr);
}

TEST_F(LevelStartPopupTest, TheBagButtonAsksForTheBagOnceAndTheStartPopupStaysUnchanged) {
  UserAt(30);
  LevelStartPopupView* view = Open(Arguments(3, 0));
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->BoosterPackButton(), nullptr);
  // Compared as a difference, so lines logged before the click do not count.
  const int asked = CountLogged("Open BoosterPackPopup");
  view->BoosterPackButton()->OnClick().Invoke();
  Frame(2);
  EXPECT_EQ(CountLogged("Open BoosterPackPopup"), asked + 1);
  EXPECT_TRUE(windows->IsOpen(WindowPopUp::LevelStartPopup));
  EXPECT_EQ(Popup()->Model()->UsedBoosters(), BoosterType::None);
  EXPECT_EQ(Level(), nullptr) << "no level starts";
}

TEST_F(LevelStartPopupTest, ABoosterBoughtInTheBagBecomesChosenAndStaysChosen) {
  UserAt(30);
  Own(EntityType::BurnProofer, 1);
  int selected = 0;
  // The event takes an object and a member function, so a small local type does the counting. It
  // writes through a pointer to the test's own variable. The same pair is given to Remove at the
  // end, because the counter lives only as long as this test.
  struct Counter {
    void On(BoosterType) { ++*count; }
    int* count;
  } counter{&selected};
  boosters->BOOSTER_SELECTED.Add({&counter, &Counter::On});
  ASSERT_NE(Open(Arguments(3, 0)), nullptr);
  // The first call chooses the booster. Repeating it must not toggle the choice off, and the
  // temporary variant must not replace it or add to it. The selected event therefore fires once
  // over all three calls.
  boosters->FireBoosterSelectAndApply(BoosterType::BurnProofer);
  EXPECT_EQ(Popup()->Model()->UsedBoosters(), BoosterType::BurnProofer);
  boosters->FireBoosterSelectAndApply(BoosterType::BurnProofer);
  EXPECT_EQ(Popup()->Model()->UsedBoosters(), BoosterType::BurnProofer);
  boosters->FireBoosterSelectAndApply(BoosterType::TemporaryBurnProofer);
  EXPECT_EQ(Popup()->Model()->UsedBoosters(), BoosterType::BurnProofer);
  EXPECT_EQ(selected, 1);
  boosters->BOOSTER_SELECTED.Remove({&counter, &Counter::On});
}

// Inherits the helpers but not the tests, since TEST_F ties a test to the fixture it names.
// Popup() and View() still refer to the start popup, so these tests go through Restart().
class LevelRestartPopupTest : public LevelStartPopupTest {
 protected:
  LevelRestartPopupMediator* Restart() const {
    return dynamic_cast<LevelRestartPopupMediator*>(windows->GetMediatorByWindowType(WindowPopUp::LevelRestartPopUp));
  }
  // A running level and its restart form over it.
  LevelStartPopupView* OpenRestart() {
    // Returns null when the level fails to start or load, which the tests catch with their own
    // assert.
    if (Play(LevelAt(3)) == nullptr || !RunUntilLoaded()) return nullptr;
    // Lets the level's start bar finish and fold, so the restart form opens over a level in play.
    Seconds(4.5);
    windows->Open(WindowPopUp::LevelRestartPopUp, Arguments(3, 0));
    Seconds(1);  // the show animation is over: the close button counts
    return Restart() != nullptr ? Restart()->View() : nullptr;
  }
};

TEST_F(LevelRestartPopupTest, ContinueWritesTheChoiceSpendsAndRestartsTheLevel) {
  UserAt(30);
  Own(EntityType::BurnProofer, 2);
  LevelStartPopupView* view = OpenRestart();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(Restart()->IsAccessClose());
  // The slots popped in although the level paused every tween as the popup opened.
  EXPECT_FLOAT_EQ(view->Boosters()[4]->GetTransform()->LocalScale().x, 1.0f);
  EXPECT_FALSE(view->LevelStartButton()->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(view->ContinueButton()->GetGameObject()->ActiveSelf());
  // Holds the old level's hub past the restart. Its model can still be read after the click, and
  // comparing it with the current hub shows that a new level replaced it.
  const std::shared_ptr<GameManager> hub = Hub();
  HubRecorder events(hub);
  TapSlot(0, view);
  const int livesBefore = lives->Count();
  const int owned = store->GetEntityCount(EntityType::BurnProofer);
  view->ContinueButton()->OnClick().Invoke();
  EXPECT_EQ(hub->Model().UsedBoosters(), BoosterType::BurnProofer);
  EXPECT_EQ(store->GetEntityCount(EntityType::BurnProofer), owned - 1);
  EXPECT_EQ(lives->Count(), livesBefore - 1);
  EXPECT_EQ(events.Starting("GAME_END_DECISION"), std::vector<std::string>{"GAME_END_DECISION Restart"});
  // The popup does not close itself: leaving the level closes every window.
  EXPECT_FALSE(windows->IsOpen(WindowPopUp::LevelRestartPopUp));
  EXPECT_NE(Hub(), hub);
}

TEST_F(LevelRestartPopupTest, TheCloseButtonClearsTheBoostersAndGivesUpAfterTheWindowClosed) {
  UserAt(30);
  LevelStartPopupView* view = OpenRestart();
  ASSERT_NE(view, nullptr);
  const std::shared_ptr<GameManager> hub = Hub();
  // Gives the running level a booster first, so that the change to None proves the close button
  // cleared it.
  hub->Model().SetUsedBoosters(BoosterType::DoubleCoins);
  HubRecorder events(hub);
  view->CloseButton()->OnClick().Invoke();
  EXPECT_EQ(hub->Model().UsedBoosters(), BoosterType::None);
  EXPECT_EQ(events.Count("GAME_END_DECISION"), 1);
}

}  // namespace
}  // namespace game::test
