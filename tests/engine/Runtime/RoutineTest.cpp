// Step routines: every wait kind, nesting, stopping, ownership by components,
// stepping by hand, and that every coroutine frame is freed.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/Console.h"
#include "engine/Runtime/Loop.h"
#include "engine/Runtime/Routine.h"
#include "engine/Runtime/RoutineRunner.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace {

// Counts live coroutine frames through a local of each routine.
int g_liveFrames = 0;
// A local of a coroutine is built when the body first runs and destroyed with the frame. A routine
// that was created but never stepped is therefore not counted.
struct FrameGuard {
  FrameGuard() { ++g_liveFrames; }
  ~FrameGuard() { --g_liveFrames; }
};

// Shared by the traced routines and cleared in SetUp, so each test starts with an empty trace.
std::vector<std::string> g_trace;

// Counts before it yields, so the first step already shows in the counter. It has no end of its
// own: it must be stopped, and the counter must outlive it.
engine::Routine Ticker(int* counter) {
  FrameGuard guard;
  for (;;) {
    ++*counter;
    co_yield engine::Wait::NextFrame();
  }
}

// The wait is taken by value, so it lives in the coroutine frame. The counter rises only in the
// step that follows the wait.
engine::Routine WaitThen(engine::Wait wait, int* done) {
  FrameGuard guard;
  co_yield std::move(wait);
  ++*done;
}

// Yields the given number of times between its two trace entries; with 0 frames it runs from begin
// to end in a single step. The name is a copy because a reference to a temporary would dangle
// after the first suspension.
engine::Routine Inner(std::string name, int frames) {
  FrameGuard guard;
  g_trace.push_back(name + ".begin");
  for (int i = 0; i < frames; ++i) co_yield nullptr;
  g_trace.push_back(name + ".end");
}

engine::Routine Outer() {
  FrameGuard guard;
  g_trace.push_back("outer.begin");
  co_yield Inner("inner", 2);
  g_trace.push_back("outer.after-inner");
  co_yield Inner("quick", 0);  // ends at once: the outer goes on in the same step
  g_trace.push_back("outer.end");
}

// Builds a chain of depth + 1 frames. Each outer one is suspended on its nested routine, and the
// innermost waits 100 s, far longer than the tests run, so stopping has to free the whole chain.
engine::Routine Deep(int depth) {
  FrameGuard guard;
  if (depth > 0) co_yield Deep(depth - 1);
  co_yield engine::Wait::Seconds(100.0f);
}

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_trace.clear();
    engine::Console::SetPrintEnabled(false);
    owner = engine::GameObject::Create("Owner")->AddComponent<Host>();
  }
  void TearDown() override { engine::Console::SetPrintEnabled(true); }

  class Host : public engine::Component {};

  // Steps the fixture's loop by one frame, at 1/60 s unless a test asks for another length.
  void Frame(double dt = 1 / 60.0) { loop.StepFrame(dt); }

  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"Routines"};
  Host* owner = nullptr;
};

TEST_F(RoutineTest, FirstStepRunsInsideStartThenOncePerFrame) {
  int counter = 0;
  // One count comes from the step inside StartRoutine, and the five frames below bring it to 6.
  auto handle = owner->StartRoutine(Ticker(&counter));
  EXPECT_EQ(counter, 1);
  EXPECT_TRUE(owner->IsRoutineRunning(handle));
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(counter, 6);
  owner->StopRoutine(handle);
  EXPECT_FALSE(owner->IsRoutineRunning(handle));
  EXPECT_EQ(g_liveFrames, 0);
  Frame();
  EXPECT_EQ(counter, 6);
}

TEST_F(RoutineTest, WaitKindsResumeAtTheRightFrame) {
  // dt = 0.125 s is exact in binary, so the frame numbers are exact.
  struct Case {
    const char* name;
    engine::Wait wait;
    float timeScale;
    int expectedFrame;  // the frame in which the routine ends; 0 = not within 20
  };
  bool flag = false;
  std::vector<Case> cases;
  cases.push_back({"next frame", engine::Wait::NextFrame(), 1.0f, 1});
  cases.push_back({"zero seconds", engine::Wait::Seconds(0.0f), 1.0f, 1});
  // 0.5 s at 0.125 s a frame ends in frame 4. At half speed a frame adds only 0.0625 s, so the
  // next case takes 8.
  cases.push_back({"scaled seconds", engine::Wait::Seconds(0.5f), 1.0f, 4});
  cases.push_back({"scaled at half speed", engine::Wait::Seconds(0.5f), 0.5f, 8});
  cases.push_back({"scaled at scale 0", engine::Wait::Seconds(0.5f), 0.0f, 0});
  cases.push_back({"unscaled at scale 0", engine::Wait::UnscaledSeconds(0.5f), 0.0f, 4});
  cases.push_back({"until", engine::Wait::Until([&flag] { return flag; }), 1.0f, 6});
  cases.push_back({"while", engine::Wait::While([&flag] { return !flag; }), 1.0f, 6});
  // The loop variable is not const because the wait is moved out of the case into the routine.
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Loop fresh(engine::LoopClock::Virtual);  // time from 0
    engine::Time::SetTimeScale(c.timeScale);
    flag = false;
    int done = 0;
    owner->StartRoutine(WaitThen(std::move(c.wait), &done));
    int endedAt = 0;
    for (int frame = 1; frame <= 20 && endedAt == 0; ++frame) {
      // Set before frame 6 is stepped, so both condition waits must notice it within that same
      // frame.
      if (frame == 6) flag = true;
      fresh.StepFrame(0.125);
      if (done) endedAt = frame;
    }
    EXPECT_EQ(endedAt, c.expectedFrame);
    // The scale 0 case is still waiting here. It has to be stopped before done, which it points
    // to, goes out of scope.
    owner->StopAllRoutines();
    EXPECT_EQ(g_liveFrames, 0);
  }
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndFirst) {
  owner->StartRoutine(Outer());
  EXPECT_EQ(g_trace, (std::vector<std::string>{"outer.begin", "inner.begin"}));
  // The inner routine yields twice: once inside StartRoutine and once in this frame, so nothing
  // new is traced. It ends in the next frame, and the outer one goes on in that same step.
  Frame();
  EXPECT_EQ(g_trace.size(), 2u);
  Frame();
  EXPECT_EQ(g_trace, (std::vector<std::string>{"outer.begin", "inner.begin", "inner.end", "outer.after-inner",
                                               "quick.begin", "quick.end", "outer.end"}));
  EXPECT_EQ(owner->RunningRoutineCount(), 0u);
  EXPECT_EQ(g_liveFrames, 0);
}

TEST_F(RoutineTest, StoppingMidWaitFreesNestedFrames) {
  auto a = owner->StartRoutine(Deep(3));
  owner->StartRoutine(Deep(2));
  // Depth 3 holds four frames and depth 2 holds three, so stopping the first routine leaves 3.
  EXPECT_EQ(g_liveFrames, 4 + 3);
  Frame();
  owner->StopRoutine(a);
  EXPECT_EQ(g_liveFrames, 3);
  owner->StopAllRoutines();
  EXPECT_EQ(g_liveFrames, 0);
  // A runner that goes away with routines still waiting frees them too.
  {
    // This runner is used directly, without a component, so its destructor alone has to free the
    // five frames.
    engine::RoutineRunner runner;
    runner.Start(Deep(4));
    EXPECT_EQ(g_liveFrames, 5);
  }
  EXPECT_EQ(g_liveFrames, 0);
}

// Stops its own routine and destroys its own object from inside a step, the hardest moment to do
// either because the coroutine is still executing.
class SelfStopper : public engine::Component {
 public:
  engine::RoutineHandle handle;
  int* steps = nullptr;  // outlives the component
  engine::Routine Run() {
    FrameGuard guard;
    for (;;) {
      ++*steps;
      if (*steps == 3) {
        StopRoutine(handle);  // frees the frame once this step returns
        Destroy(GetGameObject());
      }
      co_yield nullptr;
    }
  }
};

TEST_F(RoutineTest, ARoutineMayStopItselfAndDestroyItsOwner) {
  int steps = 0;
  auto* c = engine::GameObject::Create("Stopper")->AddComponent<SelfStopper>();
  // The pointer must be set before StartRoutine, whose first step already writes through it. The
  // handle can be stored afterwards because it is not read until the third step.
  c->steps = &steps;
  c->handle = c->StartRoutine(c->Run());
  Frame();
  Frame();  // the component is freed at the end of this frame
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(g_liveFrames, 0);
  // One more frame with the owner gone: resuming the freed routine here would touch dead memory.
  Frame();
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerStopsItsRoutines) {
  int counter = 0;
  auto* object = engine::GameObject::Create("Owner2");
  auto* host = object->AddComponent<Host>();
  host->StartRoutine(Ticker(&counter));
  host->SetEnabled(false);  // disabling does not stop routines
  Frame();
  EXPECT_EQ(counter, 2);
  // Deactivating the object frees the frame at once, before the next step of the loop.
  object->SetActive(false);
  EXPECT_EQ(g_liveFrames, 0);
  Frame();
  EXPECT_EQ(counter, 2);

  // An inactive object cannot start routines.
  EXPECT_FALSE(host->StartRoutine(Ticker(&counter)));
  // The refused routine has left no live frame, and the counter is still 2 because its first step
  // never ran.
  EXPECT_EQ(g_liveFrames, 0);

  object->SetActive(true);
  // The host was never enabled again, so this also shows that a disabled component on an active
  // object can start routines. The first step brings the counter to 3.
  host->StartRoutine(Ticker(&counter));
  engine::Object::Destroy(host);
  EXPECT_EQ(g_liveFrames, 0);
  Frame();
  EXPECT_EQ(counter, 3);
}

// Gets through its first step and throws in the second, so the exception arises while the loop,
// not StartRoutine, is stepping it.
engine::Routine Thrower() {
  FrameGuard guard;
  co_yield nullptr;
  throw std::runtime_error("routine failed");
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndStopped) {
  std::vector<std::string> logged;
  // The callback refers to the local list, so it is removed by id before the list goes away.
  int id = engine::Console::AddLogCallback(
      [&](const std::string& text, const std::string&, engine::LogType) { logged.push_back(text); });
  auto h = owner->StartRoutine(Thrower());
  Frame();
  engine::Console::RemoveLogCallback(id);
  EXPECT_FALSE(owner->IsRoutineRunning(h));
  EXPECT_EQ(g_liveFrames, 0);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("routine failed"), std::string::npos);
}

engine::Routine Script() {
  FrameGuard guard;
  co_yield engine::Wait::Seconds(5.0f);
  co_yield Inner("nested", 3);
  co_yield engine::Wait::UnscaledSeconds(2.0f);
}

// MoveNext runs the body to its next yield and only exposes the wait it finds there. The 5 s are
// not waited for, and the nested routine is left for the caller to run.
TEST_F(RoutineTest, ByHandSteppingInterpretsNothing) {
  engine::Routine r = Script();
  EXPECT_FALSE(r.Done());
  // Creating the routine runs none of its body, and until the first MoveNext the current wait
  // reads as NextFrame.
  EXPECT_EQ(r.Current().Kind(), engine::WaitKind::NextFrame);
  ASSERT_TRUE(r.MoveNext());
  EXPECT_EQ(r.Current().Kind(), engine::WaitKind::Seconds);
  EXPECT_EQ(r.Current().Duration(), 5.0f);
  ASSERT_TRUE(r.MoveNext());
  ASSERT_EQ(r.Current().Kind(), engine::WaitKind::Nested);
  EXPECT_TRUE(g_trace.empty());  // the nested routine was not run
  ASSERT_TRUE(r.MoveNext());
  EXPECT_EQ(r.Current().Kind(), engine::WaitKind::UnscaledSeconds);
  // Resuming after the last yield runs off the end, which gives false; calling again on the
  // finished routine gives false too.
  EXPECT_FALSE(r.MoveNext());
  EXPECT_TRUE(r.Done());
  EXPECT_FALSE(r.MoveNext());
  r.Reset();
  EXPECT_EQ(g_liveFrames, 0);

  engine::Routine failing = Thrower();
  EXPECT_TRUE(failing.MoveNext());
  // Stepped by hand, the exception reaches the caller instead of being logged as it is under the
  // runner, and the routine counts as done afterwards.
  EXPECT_THROW(failing.MoveNext(), std::runtime_error);
  EXPECT_TRUE(failing.Done());
}

// Like the game's task: steps a wrapped routine once by hand, then hands it to
// the runner as a nested routine, which goes on from where it was.
engine::Routine TaskLike(engine::Routine* wrapped, bool* completed) {
  if (wrapped->MoveNext()) {
    // The wrapped routine stays with the caller, who can still ask it whether it is done, so it
    // must outlive this wait.
    co_yield engine::Wait::For(*wrapped);
  }
  *completed = true;
}

engine::Routine Steps() {
  FrameGuard guard;
  g_trace.push_back("step1");
  co_yield engine::Wait::Seconds(1000.0f);  // not waited for: the task made this step itself
  g_trace.push_back("step2");
  co_yield nullptr;
  g_trace.push_back("step3");
}

TEST_F(RoutineTest, AHandSteppedRoutineContinuesAsANestedOne) {
  engine::Routine wrapped = Steps();
  bool completed = false;
  // The hand-made step runs "step1" and stops at the 1000 s yield. Handing the routine over
  // resumes it at once, so "step2" is traced before StartRoutine returns and only "step3" is left
  // for the next frame.
  owner->StartRoutine(TaskLike(&wrapped, &completed));
  EXPECT_EQ(g_trace, (std::vector<std::string>{"step1", "step2"}));
  EXPECT_FALSE(completed);
  Frame();
  EXPECT_EQ(g_trace, (std::vector<std::string>{"step1", "step2", "step3"}));
  EXPECT_TRUE(completed);
  EXPECT_TRUE(wrapped.Done());
}

class Starter : public engine::Component {
 public:
  int counter = 0;

 protected:
  void Update() override {
    // Starts the ticker in the first Update only; otherwise each frame would add another one to
    // the same counter.
    if (!_started) {
      _started = true;
      StartRoutine(Ticker(&counter));
    }
  }

 private:
  bool _started = false;
};

TEST_F(RoutineTest, StartedDuringUpdateResumesNextFrameNotTheSame) {
  auto* s = engine::GameObject::Create("Starter")->AddComponent<Starter>();
  Frame();
  // Only the step made inside StartRoutine counts in this frame. A second step in the same frame
  // would give 2.
  EXPECT_EQ(s->counter, 1);
  Frame();
  EXPECT_EQ(s->counter, 2);
  // The ticker would go on for ever, so it is stopped through the scene's runner while the
  // component that holds its counter still exists.
  scene.Routines().StopAll();
}

}  // namespace
