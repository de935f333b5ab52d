// Component lifecycle through the frame loop: the order of the hooks and
// phases, components created, destroyed and disabled in the middle of a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Console.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Loop.h"
#include "engine/Runtime/Routine.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace {

// Runs components through whole frames of a loop and compares the order of their calls with an
// exact list. The components, phase callbacks and routines append to this one shared log, and Take
// empties it between steps, so each expected list covers just what happened since the last Take.
// Calls made by AddComponent, SetActive or SetEnabled are logged before any frame is stepped,
// while Start and the update hooks wait for StepFrame. The later tests swap the log for thrown
// errors, callback lists, and pause and quit notices.
std::vector<std::string> g_log;

// Logs each hook as tag, dot, hook name: a Recorder tagged "a" writes "a.Start". The tag tells
// several recorders apart in the shared log.
class Recorder : public engine::Component {
 public:
  explicit Recorder(std::string tag) : _tag(std::move(tag)) {}
  std::string tag() const { return _tag; }

 protected:
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void FixedUpdate() override { Log("FixedUpdate"); }
  void Update() override { Log("Update"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
  void Log(const char* hook) { g_log.push_back(_tag + "." + hook); }

 private:
  std::string _tag;
};

// Creates a new object in its first Update and destroys a victim in its second.
class Director : public engine::Component {
 public:
  engine::GameObject* victim = nullptr;
  // Refers to the same object as victim. The raw pointer is what gets destroyed, and this
  // reference shows when the object starts to read as gone.
  engine::WeakRef<engine::GameObject> victimRef;
  bool victimRefNullRightAfterDestroy = false;

 protected:
  // Counts its own updates, not the loop's frames. The log entries around each action show which
  // hooks run inside the call: whatever lands between "create" and "created" was called
  // synchronously.
  void Update() override {
    ++_frame;
    if (_frame == 1) {
      g_log.push_back("Director.create");
      auto* spawned = engine::GameObject::Create("Spawned");
      spawned->AddComponent<Recorder>("spawned");
      g_log.push_back("Director.created");
    } else if (_frame == 2) {
      g_log.push_back("Director.destroy");
      engine::Object::Destroy(victim);
      // Read within the same update, because by the end of the frame it could no longer be told
      // whether the reference was cleared at once.
      victimRefNullRightAfterDestroy = victimRef.Get() == nullptr;
      g_log.push_back("Director.destroyed");
    }
  }

 private:
  int _frame = 0;
};

// Disabled at once; its routine keeps logging every frame.
class Worker : public engine::Component {
 public:
  engine::RoutineHandle handle;
  int steps = 0;

  // Never finishes on its own. The first pass runs inside StartRoutine, before any frame, and each
  // later pass needs a frame, so steps is one more than the number of frames the routine lived
  // through.
  engine::Routine Work() {
    for (;;) {
      ++steps;
      g_log.push_back("Worker.routine");
      co_yield engine::Wait::NextFrame();
    }
  }

 protected:
  void Start() override { g_log.push_back("Worker.Start"); }
  void Update() override { g_log.push_back("Worker.Update"); }
};

class ComponentLifecycleTest : public ::testing::Test {
 protected:
  // Runs after the loop and scene members are built. The log and the application state are static
  // and would otherwise carry over from the test before.
  void SetUp() override {
    g_log.clear();
    engine::Application::Reset();
    engine::Console::SetPrintEnabled(false);
    // No fixed steps unless a test asks for them.
    engine::Time::SetFixedDeltaTime(100.0f);
  }
  void TearDown() override { engine::Console::SetPrintEnabled(true); }

  // Swapping hands over the entries and leaves the log empty. Calling it without using the result
  // discards what the setup logged.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(g_log);
    return out;
  }

  // Declared before the scene, so the scene is torn down first, while the loop still exists.
  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"Lifecycle"};
};

TEST_F(ComponentLifecycleTest, PhasesRunInTheirFixedOrder) {
  // Replaces the 100 seconds from SetUp, so that a frame of 0.02 seconds contains a fixed step.
  engine::Time::SetFixedDeltaTime(0.02f);
  std::vector<engine::Loop::Subscription> subs;
  for (auto phase : {engine::LoopPhase::MainThread, engine::LoopPhase::Time, engine::LoopPhase::Layout,
                     engine::LoopPhase::Events, engine::LoopPhase::Input, engine::LoopPhase::Start,
                     engine::LoopPhase::FixedStep, engine::LoopPhase::Update, engine::LoopPhase::Routines,
                     engine::LoopPhase::Tweens, engine::LoopPhase::LateUpdate, engine::LoopPhase::LateTweens,
                     engine::LoopPhase::Destroy, engine::LoopPhase::Audio, engine::LoopPhase::Render,
                     engine::LoopPhase::FrameEnd}) {
    // Captures the phase by value, since the loop variable is gone when the callback runs. The
    // subscriptions are kept in the vector until the test ends.
    subs.push_back(loop.Subscribe(phase, [phase] { g_log.push_back("cb." + engine::EnumName(phase)); }));
  }
  auto* object = engine::GameObject::Create("A");
  object->AddComponent<Recorder>("a");
  auto* worker = object->AddComponent<Worker>();
  worker->handle = worker->StartRoutine(worker->Work());
  auto* doomed = engine::GameObject::Create("Doomed");
  doomed->AddComponent<Recorder>("doomed");
  // Destroyed before the first frame, so it gets neither Start nor an update. Its OnDisable is
  // logged here and dropped by Take below, which leaves only OnDestroy for the frame.
  engine::Object::Destroy(doomed);
  engine::MainThreadQueue::Post([] { g_log.push_back("queue"); });
  Take();

  loop.StepFrame(0.02);  // exactly one fixed step
  // Within a phase the components' own hooks come before the subscribed callback: "a.Start" and
  // "Worker.Start" precede "cb.Start". Components of one object run in the order they were added.
  std::vector<std::string> expected = {
      "queue",         "cb.MainThread", "cb.Time",          "cb.Layout",     "cb.Events",    "cb.Input",
      "a.Start",       "Worker.Start",  "cb.Start",         "a.FixedUpdate", "cb.FixedStep", "a.Update",
      "Worker.Update", "cb.Update",     "Worker.routine",   "cb.Routines",   "cb.Tweens",    "a.LateUpdate",
      "cb.LateUpdate", "cb.LateTweens", "doomed.OnDestroy", "cb.Destroy",    "cb.Audio",     "cb.Render",
      "cb.FrameEnd"};
  EXPECT_EQ(Take(), expected);
}

TEST_F(ComponentLifecycleTest, CreatedDestroyedAndDisabledDuringUpdate) {
  auto* victimObject = engine::GameObject::Create("Victim");
  victimObject->AddComponent<Recorder>("victim");
  auto* directorObject = engine::GameObject::Create("Director");
  auto* director = directorObject->AddComponent<Director>();
  director->victim = victimObject;
  director->victimRef = victimObject;
  auto* worker = directorObject->AddComponent<Worker>();
  worker->handle = worker->StartRoutine(worker->Work());
  // Comes after StartRoutine on purpose: disabling the component keeps it from Start and Update
  // but leaves the running routine alone.
  worker->SetEnabled(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"victim.Awake", "victim.OnEnable", "Worker.routine"}));

  // Frame 1: the victim starts and updates; the director creates "Spawned",
  // which wakes at once but only starts next frame.
  loop.StepFrame(1 / 60.0);
  // The victim was created before the director, so it updates first. "Worker.routine" stands
  // before "victim.LateUpdate" because routines run between the two update phases.
  EXPECT_EQ(Take(), (std::vector<std::string>{"victim.Start", "victim.Update", "Director.create",
                                              "spawned.Awake", "spawned.OnEnable", "Director.created",
                                              "Worker.routine", "victim.LateUpdate"}));

  // Frame 2: the victim is destroyed in the middle of the updates: disabled at
  // once, its weak reference null at once, OnDestroy at the end of the frame.
  loop.StepFrame(1 / 60.0);
  // The victim still updates, as its turn comes before the director's, but it is disabled by the
  // time LateUpdate is reached. "Spawned" gets Start and its first Update in this same frame.
  EXPECT_EQ(Take(), (std::vector<std::string>{"spawned.Start", "victim.Update", "Director.destroy",
                                              "victim.OnDisable", "Director.destroyed", "spawned.Update",
                                              "Worker.routine", "spawned.LateUpdate", "victim.OnDestroy"}));
  EXPECT_TRUE(director->victimRefNullRightAfterDestroy);
  EXPECT_EQ(engine::GameObject::Find("Victim"), nullptr);

  // The disabled worker never got Start or Update, its routine kept going.
  EXPECT_EQ(worker->steps, 3);
  EXPECT_FALSE(worker->HasStarted());
  // Deactivating the object stops the routine for good.
  directorObject->SetActive(false);
  // Turning the object back on at once shows that the routine is not merely paused while the
  // object is inactive.
  directorObject->SetActive(true);
  Take();
  loop.StepFrames(3, 1 / 60.0);
  // One pass came from StartRoutine and one from each of the first two frames, 1 + 2 = 3. The
  // three frames just stepped add nothing.
  EXPECT_EQ(worker->steps, 3);
  EXPECT_FALSE(worker->IsRoutineRunning(worker->handle));
}

TEST_F(ComponentLifecycleTest, InactiveObjectsGetNoCallsUntilActivated) {
  auto* parent = engine::GameObject::Create("Parent");
  parent->SetActive(false);
  // The child's own flag stays on, and only the parent holds it back. Adding a component here
  // therefore does not call Awake.
  auto* child = engine::GameObject::Create("Child", parent->GetTransform());
  auto* recorder = child->AddComponent<Recorder>("child");
  loop.StepFrames(2, 1 / 60.0);
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(recorder->HasAwoken());
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());

  // Awake and OnEnable come inside this call, before the next frame. Start waits for that frame.
  parent->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
  loop.StepFrame(1 / 60.0);
  EXPECT_EQ(Take(), (std::vector<std::string>{"child.Start", "child.Update", "child.LateUpdate"}));

  recorder->SetEnabled(false);
  loop.StepFrame(1 / 60.0);
  EXPECT_EQ(Take(), (std::vector<std::string>{"child.OnDisable"}));
  // Re-enabling does not start it again.
  recorder->SetEnabled(true);
  loop.StepFrame(1 / 60.0);
  EXPECT_EQ(Take(), (std::vector<std::string>{"child.OnEnable", "child.Update", "child.LateUpdate"}));
}

TEST_F(ComponentLifecycleTest, DisabledBeforeItsFirstFrameStartsWhenEnabled) {
  auto* object = engine::GameObject::Create("Late");
  auto* recorder = object->AddComponent<Recorder>("late");
  // Awake and OnEnable have already run in AddComponent, but Start is still due and must not be
  // lost while the component is disabled.
  recorder->SetEnabled(false);
  loop.StepFrame(1 / 60.0);
  EXPECT_FALSE(recorder->HasStarted());
  recorder->SetEnabled(true);
  // Drops the Awake, OnEnable and OnDisable entries of the setup, so that only the frame is
  // compared.
  Take();
  loop.StepFrame(1 / 60.0);
  EXPECT_EQ(Take(), (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

class Thrower : public engine::Component {
 protected:
  void Update() override { throw std::runtime_error("boom in update"); }
};

TEST_F(ComponentLifecycleTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
  std::vector<std::string> errors;
  // Keeps only entries of type Exception, so other messages cannot disturb the count.
  int id =
      engine::Console::AddLogCallback([&](const std::string& text, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Exception) errors.push_back(text);
      });
  // Created before "R", so the exception is thrown ahead of the recorder's update and would cut it
  // off if it left the hook unhandled.
  engine::GameObject::Create("T")->AddComponent<Thrower>();
  engine::GameObject::Create("R")->AddComponent<Recorder>("r");
  Take();
  loop.StepFrame(1 / 60.0);
  // Removed before the ASSERT below, which can leave the test early: the callback holds a
  // reference to the local vector.
  engine::Console::RemoveLogCallback(id);
  EXPECT_EQ(Take(), (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
  // One frame means one throwing update. This is an ASSERT because the next line reads the first
  // element.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom in update"), std::string::npos);
}

class Plain : public engine::Component {};
// The override is private and empty, and it still counts: what matters is that the hook is
// overridden, not what it does.
class OnlyLate : public engine::Component {
 private:
  void LateUpdate() override {}
};

TEST_F(ComponentLifecycleTest, OnlyOverriddenFrameHooksAreListed) {
  // Zero means that no frame hook is overridden, so the scene need not list the component for any
  // phase.
  EXPECT_EQ(engine::Component::CallbacksOf<Plain>(), 0);
  EXPECT_EQ(engine::Component::CallbacksOf<OnlyLate>(), engine::Component::kLateUpdate);
  EXPECT_EQ(engine::Component::CallbacksOf<Recorder>(), engine::Component::kAllCallbacks);
  auto* object = engine::GameObject::Create("Lists");
  object->AddComponent<Plain>();
  object->AddComponent<OnlyLate>();
  loop.StepFrame(1 / 60.0);
  // Neither component overrides Update, so the list stays empty although both are active and
  // enabled.
  EXPECT_EQ(scene.ListedCount(engine::ComponentListKind::Update), 0u);
  EXPECT_EQ(scene.ListedCount(engine::ComponentListKind::LateUpdate), 1u);
  // The component leaves the list within this call, with no frame in between.
  object->SetActive(false);
  EXPECT_EQ(scene.ListedCount(engine::ComponentListKind::LateUpdate), 0u);
}

class PauseListener : public engine::Component {
 public:
  std::vector<std::string> calls;

 protected:
  void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { calls.push_back("quit"); }
};

TEST_F(ComponentLifecycleTest, PauseAndQuitReachActiveComponentsEnabledOrNot) {
  auto* active = engine::GameObject::Create("Active")->AddComponent<PauseListener>();
  auto* disabled = engine::GameObject::Create("Disabled")->AddComponent<PauseListener>();
  disabled->SetEnabled(false);
  auto* inactiveObject = engine::GameObject::Create("Inactive");
  auto* inactive = inactiveObject->AddComponent<PauseListener>();
  // Deactivated after the component was added, so the component has been awake once. That alone
  // does not bring it any notices.
  inactiveObject->SetActive(false);
  std::vector<bool> flags;
  int id = engine::Application::AddPauseListener([&](bool p) { flags.push_back(p); });
  engine::Application::SetPaused(true);
  engine::Application::SetPaused(true);  // no change, no call
  engine::Application::SetPaused(false);
  // The listener refers to the local flags vector, so it has to go before the test ends.
  engine::Application::RemovePauseListener(id);

  // Asked before Run, so Run returns 0 without stepping any of the 100 frames it was given. The
  // components have still received "quit" by the time it returns.
  engine::Application::Quit();
  EXPECT_EQ(loop.Run(100), 0);
  EXPECT_EQ(engine::Time::FrameCount(), 0);  // quit was asked before the first frame
  EXPECT_EQ(active->calls, (std::vector<std::string>{"pause", "resume", "quit"}));
  EXPECT_EQ(disabled->calls, (std::vector<std::string>{"pause", "resume", "quit"}));
  EXPECT_TRUE(inactive->calls.empty());
  EXPECT_EQ(flags, (std::vector<bool>{true, false}));
}

}  // namespace
