/*
 * Keeps one process-wide table from method name to registrations, filled by Add and searched in
 * registration order by Invoke and Has, where the first test to return non-null picks the entry.
 */
#include "engine/Animation/EventMethods.h"

#include <map>

namespace engine {

namespace {
struct Registration {
  std::function<Component*(const Component*)> test;
  std::function<void(Component*, const std::string&)> call;
};
std::map<std::string, std::vector<Registration>>& Table() {
  // Built on first use, so a registration made during static initialization in another source file
  // finds the table ready.
  static std::map<std::string, std::vector<Registration>> table;
  return table;
}
}  // namespace

void EventMethods::Add(std::string name, Test test, Call call) {
  Table()[std::move(name)].push_back({std::move(test), std::move(call)});
}

bool EventMethods::Invoke(Component* target, const std::string& name, const std::string& argument) {
  if (!Object::IsAlive(target)) return false;
  auto it = Table().find(name);
  if (it == Table().end()) return false;
  for (const Registration& r : it->second) {
    Component* self = r.test(target);
    if (self == nullptr) continue;
    auto call = r.call;  // a copy: the call may register more methods
    call(self, argument);
    // Returning here also ends the walk, whose iterators may no longer be valid if the call
    // registered more methods.
    return true;
  }
  return false;
}

bool EventMethods::Has(const Component* target, const std::string& name) {
  if (target == nullptr) return false;
  auto it = Table().find(name);
  if (it == Table().end()) return false;
  for (const Registration& r : it->second)
    if (r.test(target) != nullptr) return true;
  return false;
}

void EventMethods::Clear() {
  Table().clear();
}

}  // namespace engine
