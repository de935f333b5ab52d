/*
 * Checks that a named message sent to an object reaches the handlers registered on it for that
 * name, in registration order, and that Send reports whether a handler took it. The handlers are
 * lambdas that write to locals of the test body by reference, so they are usable only while that
 * body runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/MessageReceiver.h"
#include "engine/Scene/Scene.h"

namespace {

TEST(MessageReceiver, DeliversByNameInOrderAndOnlyToRegisteredHandlers) {
  engine::Scene scene("Messages");
  scene.SetActive();
  engine::GameObject* target = scene.CreateGameObject("Controller");
  std::vector<std::string> calls;
  const int first = engine::MessageReceiver::Register(*target, "AddGems", [&](const std::vector<std::string>& args) {
    calls.push_back("first " + (args.empty() ? std::string() : args[0]));
  });
  engine::MessageReceiver::Register(*target, "AddGems", [&](const auto&) { calls.push_back("second"); });
  engine::MessageReceiver::Register(*target, "Other", [&](const auto&) { calls.push_back("other"); });

  EXPECT_TRUE(engine::MessageReceiver::Send(target, "AddGems", {"1000"}));
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1000", "second"}));
  // The three refusals differ: no handler for this name, no target at all, and an object on which
  // nothing was ever registered.
  EXPECT_FALSE(engine::MessageReceiver::Send(target, "NoSuch", {}));
  EXPECT_FALSE(engine::MessageReceiver::Send(nullptr, "AddGems", {}));
  EXPECT_FALSE(engine::MessageReceiver::Send(scene.CreateGameObject("Bare"), "AddGems", {}));

  calls.clear();
  engine::MessageReceiver::Unregister(*target, first);
  EXPECT_TRUE(engine::MessageReceiver::Send(target, "AddGems", {}));
  EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST(MessageReceiver, AHandlerMayUnregisterItselfWhileItRuns) {
  engine::Scene scene("Messages");
  scene.SetActive();
  engine::GameObject* target = scene.CreateGameObject("Controller");
  int calls = 0;
  int id = 0;
  // The lambda needs its own id before Register has returned it, so id is captured by reference
  // and holds the real value by the time Send runs the handler.
  id = engine::MessageReceiver::Register(*target, "Once", [&](const auto&) {
    ++calls;
    engine::MessageReceiver::Unregister(*target, id);
  });
  engine::MessageReceiver::Send(target, "Once", {});
  engine::MessageReceiver::Send(target, "Once", {});
  EXPECT_EQ(calls, 1);
}

}  // namespace
