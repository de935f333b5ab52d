#pragma once
// Named messages: handlers registered by name on a game object, reached by
// sending that name to the object with a list of text arguments (the
// developer console's commands, for one). A message with no handler of its
// name on the object is not delivered.
//
//   int id = engine::MessageReceiver::Register(*controller, "AddGems", [](const auto& args) { ... });
//   bool delivered = engine::MessageReceiver::Send(controller, "AddGems", {"1000"});
//   engine::MessageReceiver::Unregister(*controller, id);  // when its owner goes
#include <functional>
#include <string>
#include <vector>

#include "engine/Scene/Component.h"

namespace engine {

class MessageReceiver : public Component {
 public:
  using Handler = std::function<void(const std::vector<std::string>& args)>;

  // Adds the object's receiver on first use. Returns an id for Unregister.
  static int Register(GameObject& target, std::string name, Handler handler);
  static void Unregister(GameObject& target, int id);
  // Runs every handler of that name on the object, in registration order (a
  // handler added meanwhile waits for the next message). False when the
  // object is null or has none: nothing was delivered.
  static bool Send(GameObject* target, const std::string& name, const std::vector<std::string>& args);

  size_t HandlerCount() const { return _handlers.size(); }

 private:
  struct Entry {
    int id;
    std::string name;
    Handler handler;
  };
  std::vector<Entry> _handlers;
  int _nextId = 0;
};

}  // namespace engine

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(engine::MessageReceiver, "Engine.MessageReceiver")
