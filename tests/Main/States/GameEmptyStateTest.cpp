/*
 * Switches a state manager, installed in a bare context, to the empty state twice: first by
 * runtime type, then by template argument. Both switches are announced, even the second to the
 * state already current, yet they share one cached entry. Disposing the context leaves no current
 * state.
 */
#include "Main/States/GameEmptyState.h"

#include <gtest/gtest.h>

#include <memory>

#include "Main/Core/Context.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Core/Injector.h"

namespace {

TEST(StatesGameEmptyState, SwitchedToByTypeAndNamed) {
  auto context = std::make_shared<game::Context>();
  auto states = std::make_shared<game::GameStateManager>();
  context->Install(std::make_shared<game::Injector>(*context), states);
  context->ApplyInstall();
  int announced = 0;
  states->CHANGE_STATE.Add(
      game::Callback<game::GameState*>::Keyed(&announced, "n", [&](game::GameState*) { ++announced; }));
  states->SwitchToState(std::type_index(typeid(game::GameEmptyState)));
  ASSERT_NE(states->Current(), nullptr);
  EXPECT_EQ(engine::TypeNames::FullOfObject(*states->Current()), "Game.States.GameEmptyState");
  states->SwitchToState<game::GameEmptyState>();
  EXPECT_EQ(announced, 2);
  EXPECT_EQ(states->CachedCount(), 1u);
  context->Dispose();
  EXPECT_EQ(states->Current(), nullptr);
}

}  // namespace
