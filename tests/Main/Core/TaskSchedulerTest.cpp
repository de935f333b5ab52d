/*
 * Checks that TaskScheduler runs coroutines as tasks, frame by frame, and reports each end to its
 * subscribers once. Execute runs the first steps at once and returns the task; Frame then moves
 * the virtual loop on, and results collects the success flags in the order they arrive. The
 * coroutines log their steps, so a test can tell a stopped routine from one that still runs.
 */
#include "Main/Core/TaskScheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Main/Core/Injector.h"
#include "Main/Start/GameStartBehaviour.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace {

using game::Callback;
using game::ITask;

// Belongs to the test and reaches the coroutine by pointer, so it must outlive the task that
// writes to it.
struct Steps {
  std::vector<std::string> log;
};

engine::Routine EndsAtOnce(Steps* steps) {
  steps->log.push_back("only");
  co_return;
}

engine::Routine ThreeFrames(Steps* steps) {
  steps->log.push_back("step1");
  co_yield nullptr;  // not waited for: the task's own first step made this one
  steps->log.push_back("step2");
  co_yield nullptr;
  steps->log.push_back("step3");
  co_yield nullptr;
  steps->log.push_back("end");
}

class TaskSchedulerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* object = engine::GameObject::Create("GameStart");
    start = object->AddComponent<game::GameStartBehaviour>();
    start->SetEnabled(false);  // its routine runner only: no start sequence
    context = std::make_shared<game::Context>();
    scheduler = std::make_shared<game::TaskScheduler>();
    context->Install(std::make_shared<game::Injector>(*context), scheduler, *start);
    context->ApplyInstall();
  }
  void TearDown() override { context->Dispose(); }

  void Frame() { loop.StepFrame(1.0 / 60.0); }
  Callback<ITask*, bool> Recorder(const std::string& key) {
    return Callback<ITask*, bool>::Keyed(this, key, [this](ITask*, bool ok) { results.push_back(ok); });
  }

  // The loop and the scene are members so that they exist before SetUp creates objects and remain
  // until TearDown has disposed the context.
  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"Start"};
  game::GameStartBehaviour* start = nullptr;
  std::shared_ptr<game::Context> context;
  std::shared_ptr<game::TaskScheduler> scheduler;
  std::vector<bool> results;
};

TEST_F(TaskSchedulerFixture, FinishedInFirstStepReportsSuccessToALateHolder) {
  Steps steps;
  auto task = scheduler->Execute(EndsAtOnce(&steps));
  EXPECT_EQ(steps.log, std::vector<std::string>{"only"});
  EXPECT_EQ(scheduler->Count(), 0u);  // not kept
  // The task ended inside Execute, so this subscriber is never called; a late holder reads
  // IsCompleted and IsSuccess instead.
  task->SubscribeCompleted(Recorder("late"));
  ASSERT_TRUE(task->IsCompleted());
  EXPECT_TRUE(task->IsSuccess());
  task->Abort();  // finished: fires nothing
  EXPECT_TRUE(results.empty());
  scheduler->Dispose();
  EXPECT_TRUE(results.empty());
}

TEST_F(TaskSchedulerFixture, RunsTheRoutineFrameByFrame) {
  Steps steps;
  auto task = scheduler->Execute(ThreeFrames(&steps));
  task->SubscribeCompleted(Recorder("r"));
  // First step of the task plus the nested routine's next step, at once.
  EXPECT_EQ(steps.log, (std::vector<std::string>{"step1", "step2"}));
  EXPECT_EQ(scheduler->Count(), 1u);
  // Execute already ran step1 and step2, so the first frame gives step3 and the second gives end.
  Frame();
  EXPECT_EQ(steps.log.back(), "step3");
  EXPECT_FALSE(task->IsCompleted());
  Frame();
  EXPECT_EQ(steps.log.back(), "end");
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(scheduler->Count(), 0u);
  // Further frames must not report the completion again.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(TaskSchedulerFixture, AbortReportsFailureOnceAndStopsTheRoutine) {
  Steps steps;
  auto task = scheduler->Execute(ThreeFrames(&steps));
  task->SubscribeCompleted(Recorder("r"));
  task->Abort();
  task->Abort();
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(scheduler->Count(), 0u);
  // Two frames would have finished the routine, so a log still at step2 after four shows that it
  // was stopped.
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(steps.log, (std::vector<std::string>{"step1", "step2"}));
  EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(TaskSchedulerFixture, DisposeAbortsRunningTasks) {
  Steps a, b;
  auto first = scheduler->Execute(ThreeFrames(&a));
  auto second = scheduler->Execute(ThreeFrames(&b));
  first->SubscribeCompleted(Recorder("a"));
  second->SubscribeCompleted(Recorder("b"));
  scheduler->Dispose();
  // Disposal tells each subscriber of a running task that it failed.
  EXPECT_EQ(results, (std::vector<bool>{false, false}));
  EXPECT_EQ(scheduler->Count(), 0u);
  Frame();
  EXPECT_EQ(a.log.size(), 2u);
}

TEST_F(TaskSchedulerFixture, HolderDroppingTheTaskInsideCompleted) {
  Steps steps;
  std::shared_ptr<ITask> task = scheduler->Execute(ThreeFrames(&steps));
  // Releases the test's pointer while the task is still reporting, so the task must be kept alive
  // by someone else until the callback returns.
  task->SubscribeCompleted(Callback<ITask*, bool>::Keyed(this, "drop", [&](ITask*, bool) { task.reset(); }));
  Frame();
  Frame();
  EXPECT_EQ(task, nullptr);
  EXPECT_EQ(steps.log.back(), "end");
  // One more frame, to show that nothing still refers to the released task.
  Frame();
}

TEST_F(TaskSchedulerFixture, AbsentRoutineIsAnArgumentFailure) {
  // A default-constructed Routine holds no coroutine to run.
  EXPECT_THROW(scheduler->Execute(engine::Routine()), std::invalid_argument);
}

}  // namespace
