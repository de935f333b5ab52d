/*
 * Checks that a ModuleGameState adds, injects, initialises and disposes its modules in a fixed
 * order. The test modules write each step to one global journal, and the tests compare it with an
 * exact list, so order and count are both checked. The fixture builds a context holding a GameView
 * and an Injector and then injects the state itself, which must happen before modules are added.
 * SetUp clears the journal because it outlives a single test.
 */
#include "Main/Core/ModuleGameState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Core/Injector.h"
#include "Main/UI/GameView.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace module_state_test {

inline std::vector<std::string> journal;

class TestModule : public game::Module<> {
 public:
  explicit TestModule(std::string name) : _name(std::move(name)) {}
  void Initialize() override {
    journal.push_back(_name + ".Initialize(" + (_view ? "view" : "no view") + ")");
  }
  void Dispose() override { journal.push_back(_name + ".Dispose"); }

 protected:
  // Initialize prints "view" only if this field is already filled, so the expected
  // "a.Initialize(view)" proves that injection comes before initialisation.
  PD_INJECT(game::Module<>, &TestModule::_view)
  game::GameView* _view = nullptr;  // any installed service will do

 private:
  std::string _name;
};

// A subtype that tells disposal by exact type from disposal by base type:
// DisposeModule<TestModule> matches it too, while DisposeModule<OtherModule> leaves plain
// TestModules alone.
class OtherModule : public TestModule {
 public:
  using TestModule::TestModule;
};

class MarkerView : public game::BehaviourComponent {};

class ViewModule : public game::Module<MarkerView> {
 public:
  explicit ViewModule(MarkerView* view) : Module(view) {}
  void Initialize() override { journal.push_back("ViewModule.Initialize"); }
  void Dispose() override { journal.push_back("ViewModule.Dispose"); }
};

class HostState : public game::ModuleGameState {
 public:
  using game::ModuleGameState::AddModule;
  using game::ModuleGameState::GetGameView;
};

}  // namespace module_state_test

namespace {

using namespace module_state_test;

class ModuleStateFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    auto* root = engine::GameObject::Create("GameView");
    view = root->AddComponent<game::GameView>();
    context = std::make_shared<game::Context>();
    context->Install(std::make_shared<game::Injector>(*context), *view);
    context->ApplyInstall();
    state = std::make_shared<HostState>();
    context->Get<game::Injector>()->Inject(state.get());
  }
  void TearDown() override { context->Dispose(); }

  engine::Scene scene{"Scene"};
  game::GameView* view = nullptr;
  std::shared_ptr<game::Context> context;
  std::shared_ptr<HostState> state;
};

TEST_F(ModuleStateFixture, AddsInjectsInitialisesAndDisposesInOrder) {
  EXPECT_EQ(state->GetGameView(), view);
  state->AddModule<TestModule>(std::string("a"));
  state->AddModule<OtherModule>(std::string("b"));
  state->AddModule<TestModule>(std::string("c"));
  EXPECT_EQ(journal,
            (std::vector<std::string>{"a.Initialize(view)", "b.Initialize(view)", "c.Initialize(view)"}));
  journal.clear();
  state->DisposeModule<OtherModule>();
  EXPECT_EQ(journal, std::vector<std::string>{"b.Dispose"});
  EXPECT_EQ(state->LevelModules().size(), 2u);
  journal.clear();
  state->DisposeModule<TestModule>();  // OtherModule is a TestModule too: last to first
  EXPECT_EQ(journal, (std::vector<std::string>{"c.Dispose", "a.Dispose"}));
  EXPECT_TRUE(state->LevelModules().empty());
  journal.clear();
  // With the list already empty, disposing the rest and disposing a type that was not added both
  // do nothing.
  state->DisposeLevelModules();
  state->DisposeModule<ViewModule>();
  EXPECT_TRUE(journal.empty());
}

TEST_F(ModuleStateFixture, ModuleOnAViewOnlyWhenTheViewIsThere) {
  // The view's object has no MarkerView yet, so no module is kept and the caller gets null.
  EXPECT_EQ((state->AddModule<ViewModule, MarkerView>(view)), nullptr);
  EXPECT_TRUE(state->LevelModules().empty());
  view->GetGameObject()->AddComponent<MarkerView>();
  EXPECT_NE((state->AddModule<ViewModule, MarkerView>(view)), nullptr);
  state->AddModule<TestModule>(std::string("t"));
  journal.clear();
  state->DisposeLevelModules();
  // DisposeLevelModules goes in the order of adding, unlike DisposeModule above, which goes last
  // to first.
  EXPECT_EQ(journal, (std::vector<std::string>{"ViewModule.Dispose", "t.Dispose"}));
  EXPECT_TRUE(state->LevelModules().empty());
}

}  // namespace
