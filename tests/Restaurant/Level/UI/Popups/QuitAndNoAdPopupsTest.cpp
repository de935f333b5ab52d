/*
 * Checks two popups over a running level: the question before quitting and the notice that no
 * video is available. Each test plays the first level until no popup is open, opens its popup
 * through the window manager, presses a button and reads the outcome from hub events, open
 * windows, the pause flag or the ads double. The double's video flag decides whether a try finds a
 * video. The list of closed popups is filled from the first StartLevel on and is kept over further
 * levels of the same test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/LiveOpsManager/LiveOpsGameManager.h"
#include "Main/UI/Popups/Exit/ExitPopupMediator.h"
#include "Restaurant/Level/UI/Popups/AdsNoInventory/AdsNoInventoryPopupMediator.h"
#include "Restaurant/Level/UI/Popups/AreYouSure/AreYouSurePopupMediator.h"
#include "Restaurant/Support/AdsDouble.h"
#include "Restaurant/Support/HubRecorder.h"
#include "Restaurant/Support/LevelPopupHarness.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/UI/Button.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Text.h"

namespace game::test {
namespace {

// Loss items of running events: plain squares put into the quit popup's row.
class ScriptedLossItems : public LiveOpsGameManager {
 public:
  // Adds the squares straight to the row and returns no mediators. Their side of 200 is neither of
  // the sizes the test expects, so a 160 or 130 found later must have been set by the popup.
  std::vector<std::shared_ptr<Mediator<>>> CreateAreYouSureMediators(engine::Transform* row) override {
    for (int i = 0; i < items; ++i) {
      auto* item = engine::GameObject::CreateWithRect("Loss" + std::to_string(i), row);
      dynamic_cast<engine::RectTransform*>(item->GetTransform())->SetSizeDelta(engine::Vector2(200, 200));
    }
    return {};
  }
  int items = 0;
};

class QuitAndNoAdPopupsTest : public LevelPopupHarness {
 protected:
  // The base services go in first. The double is then installed under the type AdsManager, the
  // type it is looked up by, and not under its own.
  void InstallLevelServices() override {
    LevelPopupHarness::InstallLevelServices();
    context->InstallByType<AdsManager>(ads);
  }
  void StartLevel() {
    ASSERT_NE(Play(FirstLevel()), nullptr);
    ASSERT_TRUE(RunUntilLoaded());
    Seconds(4.5);
    ASSERT_FALSE(windows->IsAnyPopupOpen());
    events = std::make_unique<HubRecorder>(Hub());
    // A test may start several levels while the window manager stays, so the listener is added
    // once. Otherwise it would be added again for each level.
    if (_listening) return;
    _listening = true;
    windows->WINDOW_POPUP_CLOSE.Add(Callback<WindowPopUp>::Keyed(
        this, "closed", [this](WindowPopUp id) { closed.push_back(id); }));
  }
  void TearDown() override {
    // The listener is found by its owner and key, so the callback passed here can be empty. It
    // captures this fixture and therefore has to be removed before the fixture goes.
    windows->WINDOW_POPUP_CLOSE.Remove(Callback<WindowPopUp>::Keyed(this, "closed", [](WindowPopUp) {}));
    events.reset();
    LevelPopupHarness::TearDown();
  }
  // Gives null when the window's mediator is not an M, so the type asked for must fit the popup.
  template <class M>
  M* Mediator(WindowPopUp popup) {
    return dynamic_cast<M*>(windows->GetMediatorByWindowType(popup));
  }
  // Half a second passes before the click, so a press never falls on the frame in which the popup
  // opened. Callers must count this time in.
  void Press(engine::Button* button) {
    Seconds(0.5);
    ASSERT_NE(button, nullptr);
    button->OnClick().Invoke();
  }
  AdsNoInventoryPopupView* NoAdView() { return Mediator<AdsNoInventoryPopupMediator>(WindowPopUp::AdsNoInventory)->View(); }
  AreYouSurePopupView* QuitView() { return Mediator<AreYouSurePopupMediator>(WindowPopUp::AreYouSurePopup)->View(); }
  int Closes(WindowPopUp id) const { return static_cast<int>(std::count(closed.begin(), closed.end(), id)); }

  std::shared_ptr<AdsDouble> ads = std::make_shared<AdsDouble>();
  std::unique_ptr<HubRecorder> events;
  // Grows with each close and is never cleared, so a count covers the whole test.
  std::vector<WindowPopUp> closed;

 private:
  bool _listening = false;
};

TEST_F(QuitAndNoAdPopupsTest, TheQuitPopupNamesTheLevelAndYesLeavesOnceWhileThePopupStays) {
  StartLevel();
  windows->Open(WindowPopUp::AreYouSurePopup);
  ASSERT_NE(QuitView(), nullptr);
  EXPECT_TRUE(Hub()->IsPaused());
  ASSERT_NE(QuitView()->TitleText(), nullptr);
  // The two spaces after the colon are part of the expected text.
  EXPECT_EQ(QuitView()->TitleText()->GetText(), "Level :  1 - 1");
  Press(QuitView()->YesButton());
  EXPECT_EQ(events->Count("GAME_END_DECISION GoToLobby"), 1);
}

TEST_F(QuitAndNoAdPopupsTest, ClosingTheQuitPopupDecidesNothingAndTheLevelRunsOn) {
  StartLevel();
  windows->Open(WindowPopUp::AreYouSurePopup);
  Seconds(0.5);
  QuitView()->BackButtonHandle();
  // Gives the popup time to close. After that the level must run again, and no decision of any
  // kind may have been raised.
  Seconds(1);
  EXPECT_FALSE(windows->IsOpen(WindowPopUp::AreYouSurePopup));
  EXPECT_EQ(events->Count("GAME_END_DECISION"), 0);
  EXPECT_FALSE(Hub()->IsPaused());
}

// The row holds the template's own item plus those of the events. Three event items make four in
// all and get a side of 160, while four make five and get 130.
TEST_F(QuitAndNoAdPopupsTest, TheLossItemsAfterTheFirstShrinkOnlyWhenMoreThanFourAreUp) {
  struct Case {
    int eventItems;
    float side;
  };
  // With no event items the loop over the added children has nothing to check, so the side of 0 is
  // never compared.
  for (const Case& c : {Case{0, 0}, Case{3, 160}, Case{4, 130}}) {
    SCOPED_TRACE(c.eventItems);
    StartLevel();
    auto liveOps = std::make_shared<ScriptedLossItems>();
    liveOps->items = c.eventItems;
    // Installed before the popup opens, because the items are created during the opening. Each
    // pass installs a new object with its own number of items.
    context->InstallByType<LiveOpsGameManager>(liveOps);
    windows->Open(WindowPopUp::AreYouSurePopup);
    engine::Transform* row = QuitView()->LossRow()->GetTransform();
    ASSERT_EQ(row->ChildCount(), static_cast<size_t>(1 + c.eventItems));
    const auto* first = dynamic_cast<engine::RectTransform*>(row->GetChild(0));
    EXPECT_EQ(first->SizeDelta(), engine::Vector2(160, 160)) << "the template's own item keeps its size";
    EXPECT_EQ(QuitView()->LossRow()->Padding().y, 0.0f);
    // Starts at 1 to skip the template's own item, which stays at 160 however many follow.
    for (size_t i = 1; i < row->ChildCount(); ++i)
      EXPECT_EQ(dynamic_cast<engine::RectTransform*>(row->GetChild(i))->SizeDelta(), engine::Vector2(c.side, c.side));
    // Popups are closed and the recorder is dropped before the level is left, so the next pass can
    // start a level with nothing open.
    windows->CloseAll();
    events.reset();
    Leave();
    Frame();
  }
}

TEST_F(QuitAndNoAdPopupsTest, TryAgainStaysWithoutAVideoAndClosesOnceOneIsReady) {
  StartLevel();
  windows->Open(WindowPopUp::AdsNoInventory, std::string("10_seconds_ad"));
  ASSERT_NE(NoAdView(), nullptr);
  Press(NoAdView()->TryAgainButton());
  // The name given at opening is what the ads service is asked for. The request is made even when
  // there is no video, but then the popup stays open.
  EXPECT_EQ(ads->shown, std::vector<std::string>{"10_seconds_ad"});
  EXPECT_TRUE(windows->IsOpen(WindowPopUp::AdsNoInventory));
  ads->video = true;
  Press(NoAdView()->TryAgainButton());
  EXPECT_EQ(ads->shown.size(), 2u);
  Seconds(1);
  EXPECT_FALSE(windows->IsOpen(WindowPopUp::AdsNoInventory));
  // A try that finds a video closes this popup alone, whereas leaving through the back button
  // closes the loading popup as well.
  EXPECT_EQ(Closes(WindowPopUp::AdsLoading), 0) << "the ad plays under the loading popup";
}

// A successful try leaves the loading popup alone. That must hold for the one opening only, so a
// later opening that is closed by hand still takes the loading popup with it.
TEST_F(QuitAndNoAdPopupsTest, ClosingTheNoAdPopupClosesTheLoadingPopupAlsoAfterAnEarlierGoodTryAgain) {
  // Puts a plain popup mediator into the loading window's place, as the test needs that window
  // only to open and close.
  windows->ReplaceMediator(WindowPopUp::AdsLoading, std::make_shared<ExitPopupMediator>());
  StartLevel();
  // An earlier opening whose try-again found a video.
  ads->video = true;
  windows->Open(WindowPopUp::AdsNoInventory, std::string("second_chance_ad"));
  Press(NoAdView()->TryAgainButton());
  Seconds(1);
  ASSERT_FALSE(windows->IsOpen(WindowPopUp::AdsNoInventory));

  ads->video = false;
  windows->Open(WindowPopUp::AdsLoading);
  windows->Open(WindowPopUp::AdsNoInventory, std::string("second_chance_ad"));
  Seconds(0.5);
  // Access to close is denied, yet the back button handler called next does close the popup.
  EXPECT_FALSE(Mediator<AdsNoInventoryPopupMediator>(WindowPopUp::AdsNoInventory)->IsAccessClose());
  NoAdView()->BackButtonHandle();
  Seconds(1);
  EXPECT_FALSE(windows->IsOpen(WindowPopUp::AdsNoInventory));
  EXPECT_FALSE(windows->IsOpen(WindowPopUp::AdsLoading));
  // The list also covers the earlier opening, so a count of one shows that the first round closed
  // no loading popup.
  EXPECT_EQ(Closes(WindowPopUp::AdsLoading), 1);
  EXPECT_FALSE(Hub()->IsPaused());
}

}  // namespace
}  // namespace game::test
