/*
 * Delivers named messages to handlers held by a component on the target game object, which the
 * first registration adds.
 */
#include "engine/Scene/MessageReceiver.h"

#include <algorithm>

#include "engine/Scene/GameObject.h"

namespace engine {

int MessageReceiver::Register(GameObject& target, std::string name, Handler handler) {
  MessageReceiver* receiver = target.GetComponent<MessageReceiver>();
  if (receiver == nullptr) receiver = target.AddComponent<MessageReceiver>();
  // Ids count up per receiver, so two game objects can hand out the same number and Unregister
  // needs the target too.
  const int id = ++receiver->_nextId;
  receiver->_handlers.push_back({id, std::move(name), std::move(handler)});
  return id;
}

void MessageReceiver::Unregister(GameObject& target, int id) {
  if (MessageReceiver* receiver = target.GetComponent<MessageReceiver>())
    std::erase_if(receiver->_handlers, [id](const Entry& e) { return e.id == id; });
}

bool MessageReceiver::Send(GameObject* target, const std::string& name, const std::vector<std::string>& args) {
  if (target == nullptr) return false;
  MessageReceiver* receiver = target->GetComponent<MessageReceiver>();
  if (receiver == nullptr) return false;
  // By id: a handler may unregister itself or others while it runs.
  std::vector<int> ids;
  for (const Entry& e : receiver->_handlers)
    if (e.name == name) ids.push_back(e.id);
  // A handler may destroy the receiver, so this is checked before each call. A handler registered
  // during delivery is not in the ids and waits for the next Send.
  WeakRef<MessageReceiver> alive(receiver);
  for (int id : ids) {
    if (alive.Get() == nullptr) break;
    auto& handlers = receiver->_handlers;
    auto it = std::find_if(handlers.begin(), handlers.end(), [id](const Entry& e) { return e.id == id; });
    if (it == handlers.end()) continue;
    Handler handler = it->handler;  // a copy: the handler may unregister itself
    handler(args);
  }
  // True if a handler matched at the start, even when delivery stopped early.
  return !ids.empty();
}

}  // namespace engine
