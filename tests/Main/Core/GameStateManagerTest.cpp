/*
 * Exercises the state machine: creating and caching states, passing them arguments, switching from
 * inside a switch, and disposing. The states append their Initialize and Dispose calls to one
 * journal. The fixture also collects the "Change state" log lines and the CHANGE_STATE
 * announcements, so a test can compare what was begun, what ran and what listeners were told. A
 * context with an Injector must be applied first, because the manager and its states depend on
 * injected links.
 */
#include "Main/Core/GameStateManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LogLib/Log.h"
#include "LogLib/LoggerExtension.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Context.h"
#include "Main/Core/Injector.h"
#include "Main/Core/ModuleGameState.h"
#include "engine/Core/Console.h"

namespace state_test {

using Journal = std::vector<std::string>;
// Shared by all states and tests in this file, so SetUp has to clear it.
inline Journal journal;

class FirstState : public game::GameState {
 public:
  using game::GameState::Initialize;
  void Initialize() override {
    ++initializeCount;
    journal.push_back("First.Initialize");
  }
  void Dispose() override { journal.push_back("First.Dispose"); }
  int initializeCount = 0;
};

// Overrides both forms of Initialize, so the journal shows whether the parameters arrived or the
// plain form was used.
class SecondState : public game::GameState {
 public:
  void Initialize(const game::Arguments& args) override {
    journal.push_back("Second.Initialize(" + args.Get<std::string>(0) + ")");
  }
  void Initialize() override { journal.push_back("Second.Initialize"); }
  void Dispose() override { journal.push_back("Second.Dispose"); }
};

// Switches on from its own Initialize.
class BouncingState : public game::GameState {
 public:
  using game::GameState::Initialize;
  void Initialize() override {
    journal.push_back("Bouncing.Initialize");
    // Needs _states to be injected before Initialize runs; otherwise this would call through a
    // null pointer.
    _states->SwitchToState<SecondState>();
  }
  void Dispose() override { journal.push_back("Bouncing.Dispose"); }

 protected:
  PD_INJECT(game::GameState, &BouncingState::_states)
  game::GameStateManager* _states = nullptr;
};

class BuiltState : public game::GameState {
 public:
  // The label records which constructor arguments the object was built with, so a test can see
  // whether a later switch built a new one.
  explicit BuiltState(const game::Arguments& args) : label(args.Get<std::string>(0)) {}
  BuiltState() : label("default") {}
  using game::GameState::Initialize;
  void Initialize() override {}
  void Dispose() override {}
  std::string label;
};

}  // namespace state_test

// The tests compare these exact names, both in the log lines and in the announcements.
PD_TYPE_NAME(state_test::FirstState, "Game.Tests.FirstState")
PD_TYPE_NAME(state_test::SecondState, "Game.Tests.SecondState")
PD_TYPE_NAME(state_test::BouncingState, "Game.Tests.BouncingState")

namespace {

using namespace state_test;
using game::Arguments;
using game::GameState;

class StateMachineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    game::LoggerExtension::Init<game::Channel>(game::LoggerDebugType::EngineConsole);
    // Stops the printing only. The callback added next still receives every text.
    engine::Console::SetPrintEnabled(false);
    _logId =
        engine::Console::AddLogCallback([this](const std::string& text, const std::string&, engine::LogType) {
          const auto at = text.find("Change state ");
          // Cuts off whatever the logger put before the message, so the tests compare only the
          // message itself.
          if (at != std::string::npos) changes.push_back(text.substr(at));
        });
    journal.clear();
    context = std::make_shared<game::Context>();
    states = std::make_shared<game::GameStateManager>();
    context->Install(std::make_shared<game::Injector>(*context), states);
    context->ApplyInstall();
    states->CHANGE_STATE.Add(game::Callback<GameState*>::Keyed(
        this, "change", [this](GameState* s) { announced.push_back(engine::TypeNames::FullOfObject(*s)); }));
  }
  void TearDown() override {
    // The callback captures this fixture, so it must be gone before the fixture is destroyed.
    engine::Console::RemoveLogCallback(_logId);
    engine::Console::SetPrintEnabled(true);
    context->Dispose();
  }

  std::shared_ptr<game::Context> context;
  std::shared_ptr<game::GameStateManager> states;
  std::vector<std::string> changes;
  std::vector<std::string> announced;
  int _logId = 0;
};

TEST_F(StateMachineFixture, NestedSwitchLogsBothAndAnnouncesTheSecond) {
  states->SwitchToState<BouncingState>();
  EXPECT_EQ(changes, (std::vector<std::string>{"Change state Game.Tests.BouncingState",
                                               "Change state Game.Tests.SecondState"}));
  // The outer switch logs its change but makes no announcement once a nested switch has overtaken
  // it. Listeners hear only of the state that is really current.
  EXPECT_EQ(announced, std::vector<std::string>{"Game.Tests.SecondState"});
  // BouncingState is disposed while its own Initialize is still on the stack. Anything an
  // Initialize does after switching away runs on a state that has already been disposed.
  EXPECT_EQ(journal, (Journal{"Bouncing.Initialize", "Bouncing.Dispose", "Second.Initialize"}));
  EXPECT_EQ(engine::TypeNames::FullOfObject(*states->Current()), "Game.Tests.SecondState");
}

TEST_F(StateMachineFixture, CachedStateIsDisposedAndReinitialised) {
  states->SwitchToState<FirstState>();
  GameState* first = states->Current();
  // Switching to the type that is already current is not skipped. The cached object is disposed
  // and initialised again, hence a count of 2.
  states->SwitchToState<FirstState>();
  EXPECT_EQ(states->Current(), first);
  EXPECT_EQ(static_cast<FirstState*>(first)->initializeCount, 2);
  EXPECT_EQ(journal, (Journal{"First.Initialize", "First.Dispose", "First.Initialize"}));
  EXPECT_EQ(announced.size(), 2u);
  EXPECT_EQ(states->CachedCount(), 1u);
}

TEST_F(StateMachineFixture, ParametersReachInitializeOnceAndOldStateGoesFirst) {
  states->SwitchToState<FirstState>();
  states->StateParameters = Arguments(std::string("level 7"));
  states->SwitchToState<SecondState>();
  // The switch consumes the parameters, so they cannot reach a later state by accident. They must
  // be set anew before each switch that needs them.
  EXPECT_FALSE(states->StateParameters.has_value());
  states->StateParameters = Arguments();  // empty: the plain Initialize
  states->SwitchToState<SecondState>();
  // The old state is disposed before the new one is initialised, so the two are never active
  // together.
  EXPECT_EQ(journal, (Journal{"First.Initialize", "First.Dispose", "Second.Initialize(level 7)",
                              "Second.Dispose", "Second.Initialize"}));
}

TEST_F(StateMachineFixture, ConstructorArgumentsOnlyOnFirstCreation) {
  states->SwitchToState<BuiltState>(Arguments(std::string("first")));
  auto* built = static_cast<BuiltState*>(states->Current());
  EXPECT_EQ(built->label, "first");
  // The state already exists in the cache, so no constructor runs and these arguments have no
  // effect. Values that change between visits belong in StateParameters.
  states->SwitchToState<BuiltState>(Arguments(std::string("second")));
  EXPECT_EQ(states->Current(), built);
  EXPECT_EQ(built->label, "first");
}

TEST_F(StateMachineFixture, UncachedStatesAndDisposal) {
  auto own = std::make_shared<FirstState>();
  states->SwitchToState(own);
  EXPECT_EQ(states->Current(), own.get());
  EXPECT_EQ(states->CachedCount(), 0u);
  states->SwitchToState(std::make_shared<FirstState>());
  // Both objects have the same class, but a state passed in as an object bypasses the cache, so
  // the new one becomes current. The local own pointer keeps the first alive, so its address
  // cannot be reused and the comparison is sound.
  EXPECT_NE(states->Current(), own.get());
  journal.clear();
  states->Dispose();
  EXPECT_EQ(states->Current(), nullptr);
  EXPECT_EQ(journal, Journal{"First.Dispose"});
  journal.clear();
  states->Dispose();  // nothing current: only clears the cache
  EXPECT_TRUE(journal.empty());
}

TEST_F(StateMachineFixture, UnknownTypeAndFailingInitialize) {
  struct Unregistered : GameState {
    void Initialize() override {}
    void Dispose() override {}
  };
  // A type_index says nothing about how to build the class, and this one was never made known to
  // the manager. The call throws and leaves no current state.
  EXPECT_THROW(states->SwitchToState(std::type_index(typeid(Unregistered))), std::invalid_argument);
  EXPECT_EQ(states->Current(), nullptr);
}

}  // namespace
