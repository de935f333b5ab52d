/*
 * Checks the hint bubbles: how one is opened from its template, placed, animated, closed by its
 * timer or its caller, and toggled by repeating its text. The tests call the manager directly and
 * then look at InfoPanel, the bubble on screen or null, at OldMessage, the text the toggle
 * remembers, and at the announced closings, which Take hands over as text. At most one bubble is
 * shown at a time, so opening another closes the one before. Time moves by RunUntil, which takes a
 * start and the seconds after it.
 */
#include "Main/Managers/HintManager/HintManager.h"

#include <gtest/gtest.h>

#include <string>

#include "Main/Managers/BoosterManager/BoosterPresenter.h"
#include "Main/Managers/HintManager/HintTestSupport.h"
#include "Main/UI/Hints/HintWithItemsView.h"
#include "engine/Core/EnumNames.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"

namespace {

using game::HintType;
using game::WindowPopUp;
using engine::Vector3;

class HintBubbles : public hinttest::HintScene {
 protected:
  engine::Transform* Canvas() const { return gameView->Canvas()->GetTransform(); }
  // Needs an open bubble, since InfoPanel is null otherwise.
  float Scale() const { return hints->InfoPanel()->GetTransform()->LocalScale().x; }
};

TEST_F(HintBubbles, EveryKindOpensItsOwnTemplateOnTopOfTheCanvas) {
  // Runs over the numeric values from 0 on, so it covers every kind as long as TournamentHint
  // stays the last one and the values have no gaps.
  for (int value = 0; value <= static_cast<int>(HintType::TournamentHint); ++value) {
    const auto type = static_cast<HintType>(value);
    SCOPED_TRACE(engine::EnumName(type));
    game::HintView* view = hints->Open(type, "Text", Vector3(), 2.0f);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetGameObject()->Name(), engine::EnumName(type) + "(Clone)");
    EXPECT_EQ(view->Type(), type);
    EXPECT_EQ(view->InfoText(), "Text");
    EXPECT_EQ(view->GetTransform()->Parent(), Canvas());
    // The last sibling is drawn over the others, so the index must be one below the number of
    // children.
    EXPECT_EQ(view->GetTransform()->GetSiblingIndex(), static_cast<int>(Canvas()->ChildCount()) - 1);
    const bool withItems = type == HintType::DailyItemsHint || type == HintType::JarHint ||
                           type == HintType::FoodRush || type == HintType::Monopoly ||
                           type == HintType::TournamentHint;
    EXPECT_EQ(dynamic_cast<game::HintWithItemsView*>(view) != nullptr, withItems);
  }
  EXPECT_EQ(BubblesShown(), 1);
}

TEST_F(HintBubbles, OpeningOverABubbleClosesItFirstAndItsTimerHasNoFurtherEffect) {
  game::HintView* first = hints->Open(HintType::BankHint, "First", Vector3(), 0.5f);
  ASSERT_NE(first, nullptr);
  // This listener runs inside the second Open. At that point the manager has already let go of the
  // first bubble, while its object is still active, so a listener can't reach it through
  // InfoPanel.
  hints->HINT_CLOSED.Add(game::Callback<HintType>([this](HintType) {
    EXPECT_EQ(hints->InfoPanel(), nullptr);
    EXPECT_EQ(BubblesShown(), 1) << "the first bubble is still there while its close is announced";
  }));
  game::HintView* second = hints->Open(HintType::LevelStartHint, "Second", Vector3(), 3.0f);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Take(), "HINT_CLOSED:BankHint");
  EXPECT_FALSE(first->GetGameObject()->ActiveSelf()) << "given back to the template service";
  EXPECT_EQ(BubblesShown(), 1);
  // The first bubble would have ended at 0.5 + 0.4 = 0.9 seconds. Its timer must neither close the
  // second one, which lasts until 3.4, nor announce anything again.
  RunUntil(engine::Time::GameTime(), 1.5f);  // past the first bubble's own end
  EXPECT_EQ(hints->InfoPanel(), second);
  EXPECT_EQ(Take(), "");
}

// The zero vector stands for "no position given" and is applied as a local position. Any other
// value is taken in world space, so a caller can't ask for the world's origin.
TEST_F(HintBubbles, AZeroPositionIsTheCanvasCentreAndAnyOtherAWorldPosition) {
  hints->Open(HintType::BankHint, "A", Vector3(), 1.0f);
  EXPECT_EQ(hints->InfoPanel()->GetTransform()->LocalPosition(), Vector3());
  const Vector3 target = Canvas()->Position() + Vector3(1.5f, -2.0f, 0.0f);
  hints->Open(HintType::BankHint, "B", target, 1.0f);
  const Vector3 placed = hints->InfoPanel()->GetTransform()->Position();
  EXPECT_NEAR(placed.x, target.x, 1e-3f);
  EXPECT_NEAR(placed.y, target.y, 1e-3f);
}

TEST_F(HintBubbles, ABubblePopsInAndClosesItselfFourTenthsOfASecondAfterItsDuration) {
  const float start = engine::Time::GameTime();
  hints->Open(HintType::MapHint, "Chest", Vector3(), 1.0f);
  EXPECT_FLOAT_EQ(Scale(), game::HintManager::kMaxSize);
  RunUntil(start, 0.2f);
  // The scale starts at kMaxSize, reaches kMinSize at about 0.2 seconds and rests at 1 by 0.45.
  // The wider tolerance here allows for a frame that doesn't fall exactly on the turning point.
  EXPECT_NEAR(Scale(), game::HintManager::kMinSize, 0.03f);
  RunUntil(start, 0.45f);
  EXPECT_NEAR(Scale(), 1.0f, 1e-3f);
  // With a duration of 1 second the end is at 1.4, so the bubble is checked just before it and
  // just after it.
  RunUntil(start, 1.35f);
  ASSERT_NE(hints->InfoPanel(), nullptr);
  RunUntil(start, 1.45f);
  EXPECT_EQ(hints->InfoPanel(), nullptr);
  EXPECT_EQ(BubblesShown(), 0);
  EXPECT_EQ(Take(), "HINT_CLOSED:MapHint");
  EXPECT_EQ(hints->OldMessage(), "Chest") << "a bubble closing by itself keeps its text";
}

// Three equal calls open, close and open again. Unlike a direct Close, the closing by toggle is
// announced.
TEST_F(HintBubbles, TheToggleShowsClosesAndShowsAgain) {
  hints->OpenWithClosePrevHint(HintType::LevelStartHint, "Unlocked at level 5", Vector3());
  EXPECT_NE(hints->InfoPanel(), nullptr);
  hints->OpenWithClosePrevHint(HintType::LevelStartHint, "Unlocked at level 5", Vector3());
  EXPECT_EQ(hints->InfoPanel(), nullptr);
  EXPECT_EQ(Take(), "HINT_CLOSED:LevelStartHint");
  hints->OpenWithClosePrevHint(HintType::LevelStartHint, "Unlocked at level 5", Vector3());
  EXPECT_NE(hints->InfoPanel(), nullptr);
  // A toggled bubble stays three seconds after its pop-in.
  const float start = engine::Time::GameTime();
  // The end is expected at 3 + 0.4 = 3.4 seconds, counted from the last opening.
  RunUntil(start, 3.35f);
  EXPECT_NE(hints->InfoPanel(), nullptr);
  RunUntil(start, 3.45f);
  EXPECT_EQ(hints->InfoPanel(), nullptr);
}

TEST_F(HintBubbles, TheSameTextRightAfterABubbleClosedByItselfIsIgnoredOnce) {
  hints->OpenWithClosePrevHint(HintType::BankHint, "Gems buy boosters", Vector3());
  // Past 3.4 seconds, so the bubble has closed itself, and its text is still remembered. The next
  // call with that text is taken for the closing tap: it shows nothing but forgets the text, and
  // the call after it opens a bubble again.
  RunUntil(engine::Time::GameTime(), 3.5f);
  ASSERT_EQ(hints->InfoPanel(), nullptr);
  Take();
  hints->OpenWithClosePrevHint(HintType::BankHint, "Gems buy boosters", Vector3());
  EXPECT_EQ(hints->InfoPanel(), nullptr);
  EXPECT_EQ(Take(), "") << "nothing was on screen to close";
  hints->OpenWithClosePrevHint(HintType::BankHint, "Gems buy boosters", Vector3());
  EXPECT_NE(hints->InfoPanel(), nullptr);
}

TEST_F(HintBubbles, AWindowOpeningOrClosingForgetsTheTextButLeavesTheBubble) {
  Register(WindowPopUp::CustomersWindow);
  hints->OpenWithClosePrevHint(HintType::BankHint, "Gems buy boosters", Vector3());
  game::HintView* shown = hints->InfoPanel();
  windows->Open(WindowPopUp::CustomersWindow);
  Frame();
  EXPECT_EQ(hints->InfoPanel(), shown);
  EXPECT_EQ(hints->OldMessage(), "");
  // With the text forgotten, the call no longer counts as a repeat. It opens a bubble although the
  // same words are already on screen.
  hints->OpenWithClosePrevHint(HintType::BankHint, "Gems buy boosters", Vector3());
  EXPECT_NE(hints->InfoPanel(), nullptr) << "shown again instead of closed";

  // The call above made the manager remember the text again, so this checks the closing of windows
  // separately from the opening.
  windows->CloseAll();
  EXPECT_EQ(hints->OldMessage(), "");
  hints->OpenWithClosePrevHint(HintType::BankHint, "Gems buy boosters", Vector3());
  EXPECT_NE(hints->InfoPanel(), nullptr);
}

TEST_F(HintBubbles, ClosingByKindClosesOnlyThatKindAndAnnouncesNothing) {
  hints->Open(HintType::LevelStartHint, "Level", Vector3(), 3.0f);
  hints->Close(HintType::BankHint);
  EXPECT_NE(hints->InfoPanel(), nullptr);
  hints->Close(HintType::LevelStartHint);
  EXPECT_EQ(hints->InfoPanel(), nullptr);
  EXPECT_EQ(BubblesShown(), 0);
  // With nothing open, both forms of Close do nothing. The empty Take below covers them and the
  // real closing before them.
  hints->Close();
  hints->Close(HintType::LevelStartHint);
  EXPECT_EQ(Take(), "");
}

TEST_F(HintBubbles, ABubbleMovedByItsCallerGoesBackUnderTheCanvasWhenClosed) {
  game::HintView* view = hints->Open(HintType::BankHint, "Moved", Vector3(), 3.0f);
  // Close puts the bubble back under the canvas, because the same object is handed out again for
  // the next bubble of its kind and would otherwise turn up in the wrong layer.
  view->GetTransform()->SetParent(gameView->WindowsLayer(), false);
  hints->Close();
  EXPECT_EQ(view->GetTransform()->Parent(), Canvas());
  // The same copy comes back for the next bubble of that kind, popping in anew.
  EXPECT_EQ(hints->Open(HintType::BankHint, "Again", Vector3(), 3.0f), view);
  EXPECT_FLOAT_EQ(Scale(), game::HintManager::kMaxSize);
}

TEST_F(HintBubbles, ATemplateThatDoesNotLoadOpensNothingAndSaysSo) {
  hints->Open(HintType::BankHint, "Before", Vector3(), 3.0f);
  // 42 is not the value of any kind, so the number itself ends up in the path. The old bubble is
  // closed and announced before the loading fails, which leaves the screen empty.
  EXPECT_EQ(hints->Open(static_cast<HintType>(42), "Broken", Vector3(), 3.0f), nullptr);
  EXPECT_TRUE(Logged("[UI]")) << "logged on the UI channel";
  EXPECT_TRUE(Logged("No hint view at path Hints/42"));
  EXPECT_EQ(hints->InfoPanel(), nullptr);
  EXPECT_EQ(BubblesShown(), 0);
  EXPECT_EQ(Take(), "HINT_CLOSED:BankHint");
  // Goes past 3.4 seconds, when the bubble closed above would have ended by itself, to show that
  // its timer is gone too.
  RunUntil(engine::Time::GameTime(), 4.0f);
  EXPECT_EQ(Take(), "");
}

TEST_F(HintBubbles, TheLockedBoosterTapTogglesTheLevelStartBubble) {
  auto presenter = std::make_shared<game::BoosterPresenter>();
  context->InstallByType<game::IBoosterPresenter>(presenter);
  context->ApplyInstall();
  // The presenter passes just a text and a position; the kind comes from the presenter itself, and
  // the same text a second time closes the bubble.
  presenter->ToggleLevelStartHint("Unlocked at level 7", Vector3());
  ASSERT_NE(hints->InfoPanel(), nullptr);
  EXPECT_EQ(hints->InfoPanel()->Type(), HintType::LevelStartHint);
  EXPECT_EQ(hints->InfoPanel()->InfoText(), "Unlocked at level 7");
  presenter->ToggleLevelStartHint("Unlocked at level 7", Vector3());
  EXPECT_EQ(hints->InfoPanel(), nullptr);
}

TEST_F(HintBubbles, DisposingStopsTheOpenBubblesTimer) {
  hints->Open(HintType::BankHint, "Left open", Vector3(), 0.5f);
  hints->Dispose();
  // The bubble's own end would be at 0.9 seconds, so an announcement would have come by now if the
  // timer were still running.
  RunUntil(engine::Time::GameTime(), 1.5f);
  EXPECT_EQ(Take(), "");
  Register(WindowPopUp::CustomersWindow);
  // Sets a text for the window to clear. Before Dispose, opening a window empties OldMessage, so
  // the text staying as it is shows that the manager no longer listens.
  hints->OpenWithClosePrevHint(HintType::BankHint, "Text", Vector3());
  windows->Open(WindowPopUp::CustomersWindow);
  EXPECT_EQ(hints->OldMessage(), "Text") << "no longer listening to the windows";
}

}  // namespace
