/*
 * Pins down the order in which actions start, finish and are cleaned up, alone and as parent and
 * children. Each StepAction writes its hooks into the fixture's journal and Listen adds the
 * COMPLETE notice, so a test compares one list of strings with the expected sequence. Tests build
 * a tree by filling childrenToAdd before AddAction, then end unfinished actions by calling
 * Complete themselves. Weak pointers check who still owns an action afterwards.
 */
#include "Main/Core/ActionManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Core/ActionBase.h"
#include "Main/Core/Context.h"
#include "Main/Core/ExtendedActionManager.h"
#include "Main/Core/Injector.h"

namespace {

using game::ActionBase;
using game::Callback;

using Journal = std::vector<std::string>;

class StepAction : public ActionBase {
 public:
  StepAction(Journal& journal, std::string name, bool finishesAtOnce)
      : _journal(journal), _name(std::move(name)), _finishesAtOnce(finishesAtOnce) {}

  // Read once per Initialize, so it has to be filled before the action is added to the manager.
  std::vector<std::shared_ptr<ActionBase>> childrenToAdd;
  using ActionBase::Complete;

 protected:
  void Initialize() override {
    _journal.push_back(_name + ".Init");
    AddActions(childrenToAdd);
  }
  // True means the action's own work is done at once; false leaves it running until a test calls
  // Complete.
  bool Do() override {
    _journal.push_back(_name + ".Do");
    return _finishesAtOnce;
  }
  void SuccessCompleteHandler() override { _journal.push_back(_name + ".Success"); }
  void CancelCompleteHandler() override { _journal.push_back(_name + ".Cancel"); }
  void Dispose() override { _journal.push_back(_name + ".Dispose"); }

 private:
  // A reference, so all actions of a test write into one journal and their relative order shows.
  Journal& _journal;
  std::string _name;
  bool _finishesAtOnce;
};

class ActionTreeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    context = std::make_shared<game::Context>();
    manager = std::make_shared<game::ExtendedActionManager>();
    // The manager is installed in a context and ApplyInstall run before any test adds an action.
    context->Install(std::make_shared<game::Injector>(*context), manager);
    context->ApplyInstall();
  }
  void TearDown() override { context->Dispose(); }

  std::shared_ptr<StepAction> Make(const std::string& name, bool finishesAtOnce) {
    return std::make_shared<StepAction>(journal, name, finishesAtOnce);
  }
  void Listen(const std::shared_ptr<ActionBase>& action, const std::string& name) {
    action->SubscribeComplete(Callback<bool>::Keyed(this, name, [this, name](bool ok) {
      journal.push_back(name + ".COMPLETE(" + (ok ? "true" : "false") + ")");
    }));
  }

  std::shared_ptr<game::Context> context;
  std::shared_ptr<game::ExtendedActionManager> manager;
  Journal journal;
};

TEST_F(ActionTreeFixture, ImmediateActionCompletesInsideAddAction) {
  auto a = Make("a", true);
  Listen(a, "a");
  manager->AddAction(a);
  // The whole life cycle has run by the time AddAction returns, with listeners told before
  // Dispose.
  EXPECT_EQ(journal, (Journal{"a.Init", "a.Do", "a.Success", "a.COMPLETE(true)", "a.Dispose"}));
  EXPECT_TRUE(manager->Actions().empty());
  EXPECT_TRUE(a->IsComplete());
}

TEST_F(ActionTreeFixture, ChildrenRunInOrderThenParentCompletes) {
  auto parent = Make("p", true);
  auto c1 = Make("c1", false);
  auto c2 = Make("c2", false);
  parent->childrenToAdd = {c1, c2};
  Listen(parent, "p");
  manager->AddAction(parent);
  // The parent's Do returned true, yet it has no Success entry: it waits for its children, and c2
  // is not even initialized while c1 runs.
  EXPECT_EQ(journal, (Journal{"p.Init", "p.Do", "c1.Init", "c1.Do"}));
  EXPECT_EQ(manager->Actions().size(), 1u);
  journal.clear();
  c1->Complete(true);
  // Completing c1 starts c2 from within the same call, so c2.Do is recorded before c1 is disposed.
  EXPECT_EQ(journal, (Journal{"c1.Success", "c2.Init", "c2.Do", "c1.Dispose"}));  // COMPLETE precedes Dispose
  journal.clear();
  c2->Complete(true);
  // The parent finishes inside the last child's completion, which puts p.Dispose ahead of
  // c2.Dispose.
  EXPECT_EQ(journal, (Journal{"c2.Success", "p.Success", "p.COMPLETE(true)", "p.Dispose", "c2.Dispose"}));
  EXPECT_TRUE(manager->Actions().empty());
  EXPECT_EQ(parent->CompleteListenerCount(), 0);
}

TEST_F(ActionTreeFixture, FailingChildEndsParentAndLaterChildrenNeverStart) {
  auto parent = Make("p", true);
  auto c1 = Make("c1", true);
  auto c2 = Make("c2", false);
  auto c3 = Make("c3", true);
  parent->childrenToAdd = {c1, c2, c3};
  Listen(parent, "p");
  manager->AddAction(parent);
  // c1 has already finished inside AddAction, so c2 is the running child here and c3 is still
  // waiting.
  journal.clear();
  c2->Complete(false);
  EXPECT_EQ(journal, (Journal{"c2.Cancel", "p.Cancel", "p.COMPLETE(false)", "p.Dispose", "c2.Dispose"}));
  EXPECT_FALSE(c3->IsDid());
  EXPECT_FALSE(parent->IsSuccess());
  EXPECT_TRUE(manager->Actions().empty());
}

TEST_F(ActionTreeFixture, ParentFailingItsOwnWorkDropsWaitingChildren) {
  // With false the parent's own work stays open, and c1 may not start until it succeeds. Failing
  // it therefore leaves no c1 entry at all.
  auto parent = Make("p", false);
  auto c1 = Make("c1", true);
  parent->childrenToAdd = {c1};
  Listen(parent, "p");
  manager->AddAction(parent);
  journal.clear();
  parent->Complete(false);
  EXPECT_EQ(journal, (Journal{"p.Cancel", "p.COMPLETE(false)", "p.Dispose"}));
  EXPECT_FALSE(c1->IsDid());
}

TEST_F(ActionTreeFixture, SecondCompleteRunsTheEndStepsAgainSafely) {
  auto a = Make("a", false);
  Listen(a, "a");
  manager->AddAction(a);
  journal.clear();
  a->Complete(true);
  a->Complete(true);
  EXPECT_EQ(journal, (Journal{"a.Success", "a.COMPLETE(true)", "a.Dispose", "a.Success", "a.COMPLETE(true)",
                              "a.Dispose"}));

  // A child completed twice after its parent is gone: the parent is not touched.
  auto parent = Make("p", true);
  auto child = Make("c", false);
  parent->childrenToAdd = {child};
  std::weak_ptr<ActionBase> parentAlive = parent;
  // Moving hands over the test's ownership, so the parent can expire as soon as the child
  // completes it.
  manager->AddAction(std::move(parent));
  child->Complete(true);
  EXPECT_TRUE(parentAlive.expired());
  journal.clear();
  child->Complete(true);
  // With the parent gone, the second completion runs the child's own end steps and adds no entry
  // for p.
  EXPECT_EQ(journal, (Journal{"c.Success", "c.Dispose"}));
}

TEST_F(ActionTreeFixture, ListenerDroppingTheLastOwnerOrQueueingAgain) {
  // The only owner lets go inside COMPLETE.
  auto held = Make("h", false);
  int completions = 0;
  held->SubscribeComplete(Callback<bool>::Keyed(this, "drop", [&](bool) {
    ++completions;
    held.reset();
  }));
  manager->AddAction(held);
  // The listener empties held in the middle of the call, so Complete is called through a raw
  // pointer, and the action has to stay alive until that call has finished with it.
  StepAction* raw = held.get();
  std::weak_ptr<ActionBase> alive = held;
  raw->Complete(true);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(alive.expired());

  // Queued again from its own COMPLETE.
  auto again = Make("g", false);
  bool requeued = false;
  again->SubscribeComplete(Callback<bool>::Keyed(this, "again", [&](bool) {
    // Without this guard each completion would queue the action again and the manager would never
    // become empty.
    if (requeued) return;
    requeued = true;
    manager->AddAction(again);
  }));
  manager->AddAction(again);
  journal.clear();
  again->Complete(true);
  // The second run starts inside the first run's COMPLETE, so g.Init and g.Do come before the
  // first run's g.Dispose. Finishing the first run must not take the newly queued entry off the
  // list.
  EXPECT_EQ(journal, (Journal{"g.Success", "g.Init", "g.Do", "g.Dispose"}));
  EXPECT_EQ(manager->Actions().size(), 1u);
  again->Complete(true);
  EXPECT_TRUE(manager->Actions().empty());
}

TEST_F(ActionTreeFixture, AddingToAFinishedActionRunsTheChildOnItsOwn) {
  auto a = Make("a", true);
  manager->AddAction(a);
  journal.clear();
  auto late = Make("late", false);
  a->AddAction(late);
  // The finished action cannot take a child any more, so the late one starts at once and is listed
  // by the manager directly.
  EXPECT_EQ(journal, (Journal{"late.Init", "late.Do"}));
  ASSERT_EQ(manager->Actions().size(), 1u);
  EXPECT_EQ(manager->Actions()[0], late);
}

TEST_F(ActionTreeFixture, DisposeLeavesRunningActionsRunning) {
  auto a = Make("a", false);
  Listen(a, "a");
  manager->AddAction(a);
  std::weak_ptr<ActionBase> alive = a;
  // With the test's pointer gone and the manager's list emptied, the action is still alive: a
  // running action keeps an owner outside both until it completes.
  a.reset();
  manager->Dispose();
  EXPECT_TRUE(manager->Actions().empty());
  ASSERT_FALSE(alive.expired());
  journal.clear();
  // The pointer from lock() lasts until the end of this statement, so it cannot hide a leftover
  // owner from the expiry check below.
  std::static_pointer_cast<StepAction>(alive.lock())->Complete(true);
  EXPECT_EQ(journal, (Journal{"a.Success", "a.COMPLETE(true)", "a.Dispose"}));
  EXPECT_TRUE(alive.expired());
}

}  // namespace
