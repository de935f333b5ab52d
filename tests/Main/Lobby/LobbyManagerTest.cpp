// The lobby queue: one action at a time in order, what it reports while it
// moves on, a head that finishes in its first step, clearing, and the
// pending popup events kept across starts.
#include "Main/Lobby/LobbyManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Main/Core/ActionManager.h"
#include "Main/Core/Context.h"
#include "Main/Core/Injector.h"
#include "Main/Managers/EventsManager/EventsManager.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/MapManager/MapManager.h"
#include "Main/Managers/ProfileTestSupport.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"

namespace {

// Waits until the test ends it; counts how it ended.
class WaitingAction : public game::ActionBase {
 public:
  // Do returns false, so the action stays at the head of the queue until a test calls this. The
  // argument goes on to Complete as the action's success or failure.
  void Finish(bool success) { Complete(success); }
  int starts = 0;
  int cancels = 0;

 protected:
  bool Do() override {
    ++starts;
    return false;
  }
  void CancelCompleteHandler() override { ++cancels; }
};

// Done in its first step.
class InstantAction : public game::ActionBase {
 public:
  int starts = 0;

 protected:
  bool Do() override {
    ++starts;
    return true;
  }
};

class LobbyQueue : public ::testing::Test {
 protected:
  // The context is filled before anything is injected from it, and LOBBY_ACTION_ENDED is hooked up
  // last but still before a test adds an action, so ended holds every report from the first one
  // on.
  void SetUp() override {
    _context.Install(std::make_shared<game::Injector>(_context), _actions, std::make_shared<game::InputManager>(),
                     std::make_shared<game::WindowManager>(), std::make_shared<game::MapManager>(), _session);
    _context.Get<game::Injector>()->Inject(_actions);
    _context.Get<game::Injector>()->Inject(_lobby.get());
    _lobby->LOBBY_ACTION_ENDED.Add({this, &LobbyQueue::OnEnded});
  }
  void OnEnded(int count) { ended.push_back(count); }

  // Declared first and therefore destroyed last, after the managers' pointers and the list that
  // the handler writes to.
  game::Context _context;
  std::shared_ptr<game::ActionManager> _actions = std::make_shared<game::ActionManager>();
  std::shared_ptr<game::SessionManager> _session = std::make_shared<game::SessionManager>();
  std::shared_ptr<game::LobbyManager> _lobby = std::make_shared<game::LobbyManager>();
  std::vector<int> ended;
};

TEST_F(LobbyQueue, RunsOneActionAtATimeAndReportsWhatIsLeft) {
  auto first = std::make_shared<WaitingAction>();
  auto second = std::make_shared<WaitingAction>();
  auto third = std::make_shared<WaitingAction>();
  // Set to something other than None so that the reset checked at the end is visible.
  _session->GemsEarned = game::GemsEarned::LevelWin;
  _lobby->AddAction(first);
  _lobby->AddAction(second);
  _lobby->AddAction(third);
  EXPECT_EQ(first->starts, 1);
  EXPECT_EQ(second->starts, 0);
  EXPECT_TRUE(_lobby->IsProcessStartActions());
  first->Finish(false);  // a failure does not stop the queue
  EXPECT_EQ(second->starts, 1);
  second->Finish(true);
  third->Finish(true);
  // The last three numbers match what is left after each finish: 2, 1 and 0. The 1 before them
  // matches a queue that holds just the first action, before the other two are added.
  EXPECT_EQ(ended, (std::vector<int>{1, 2, 1, 0}));
  EXPECT_FALSE(_lobby->IsProcessStartActions());
  EXPECT_EQ(_session->GemsEarned, game::GemsEarned::None) << "reset once the queue is idle";
}

TEST_F(LobbyQueue, AHeadDoneInItsFirstStepIsTakenOffAtOnce) {
  auto instant = std::make_shared<InstantAction>();
  auto next = std::make_shared<WaitingAction>();
  _lobby->AddAction(instant);
  EXPECT_FALSE(_lobby->IsProcessStartActions()) << "the queue does not wait on it";
  _lobby->AddAction(next);
  EXPECT_EQ(next->starts, 1);
  auto again = std::make_shared<InstantAction>();
  // Queued behind the running next, so this one starts and ends inside next->Finish. It covers an
  // instant action reached by moving on, where the first one covered an instant action added to an
  // idle queue.
  _lobby->AddAction(again);
  next->Finish(true);
  EXPECT_EQ(again->starts, 1);
  EXPECT_EQ(_lobby->Count(), 0);
  EXPECT_EQ(ended.back(), 0);
}

TEST_F(LobbyQueue, ClearingCompletesTheRunningHeadOnceAndDropsTheRest) {
  auto head = std::make_shared<WaitingAction>();
  auto waiting = std::make_shared<WaitingAction>();
  _lobby->AddAction(head);
  _lobby->AddAction(waiting);
  // Taken after both adds, because adding can raise reports of its own. Whatever differs later
  // must come from the clearing.
  const auto before = ended.size();
  _lobby->ClearAllActions();
  EXPECT_EQ(head->cancels, 1);
  EXPECT_EQ(waiting->starts, 0);
  EXPECT_EQ(waiting->cancels, 0) << "never started: dropped without a call";
  EXPECT_EQ(ended.size(), before) << "nothing is raised";
  EXPECT_FALSE(_lobby->IsProcessStartActions());
  _lobby->Dispose();
  _lobby->Dispose();  // harmless twice
  EXPECT_EQ(head->cancels, 1);
}

class PopupEvents : public profiletest::ProfileFixture {
 protected:
  // Each call starts the game and builds a new EventsManager, so whatever the second manager knows
  // has to come from the saved profile. Injection comes before Initialize, which needs the
  // manager's dependencies in place.
  std::shared_ptr<game::EventsManager> StartEvents() {
    Start().Initialize();
    auto events = std::make_shared<game::EventsManager>();
    _context->Install(events);
    _context->Get<game::Injector>()->Inject(events);
    events->Initialize(nullptr);
    return events;
  }
};

TEST_F(PopupEvents, AnEventNotShownYetIsStillPendingAfterARestart) {
  {
    // The inner block releases this manager before the second start, so the two share no state in
    // memory.
    auto events = StartEvents();
    events->AddEvent(game::WindowPopUp::DailyBonus);
    events->AddEvent(game::WindowPopUp::RateUsPopup);
    // Collecting takes the event off the pending list, which is why RateUsPopup is gone after the
    // restart while DailyBonus, added but not collected, is still there.
    events->CollectEvent(game::WindowPopUp::RateUsPopup);
    events->CollectEvent(game::WindowPopUp::ExitPopup);  // none: fine
    EXPECT_TRUE(Logged("Add event DailyBonus"));
    Stop();
  }
  auto events = StartEvents();
  EXPECT_TRUE(events->HasEvent(game::WindowPopUp::DailyBonus));
  EXPECT_FALSE(events->HasEvent(game::WindowPopUp::RateUsPopup));
}

TEST_F(PopupEvents, ACorruptSlotReadsAsNoPendingEventsAndIsLogged) {
  // The broken text has to be in the slot before StartEvents, since the pending events are read
  // while the manager starts.
  WriteSlots({{game::DataType::WindowEvents, "{not json"}});
  auto events = StartEvents();
  EXPECT_TRUE(events->Events().empty());
  EXPECT_TRUE(Logged("The pending popup events could not be read"));
}

}  // namespace
