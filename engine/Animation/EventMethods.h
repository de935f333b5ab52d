#pragma once
// Methods of components callable by name (what timed events and other
// data-driven calls name). A view class registers its methods once:
//
//   engine::EventMethods::Register<game::ChestView>("PlaySound", &game::ChestView::PlaySound);
//   engine::EventMethods::Invoke(component, "PlaySound");   // true when called
//
// A name can be registered by several classes; a call goes to the first
// registration whose class the component is (so a method registered on a
// base class reaches every subclass, virtual overrides included).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene/Component.h"

namespace engine {

class EventMethods {
 public:
  template <class T>
  static void Register(std::string name, void (T::*method)()) {
    Add(std::move(name), Accepts<T>(),
        [method](Component* c, const std::string&) { (static_cast<T*>(c)->*method)(); });
  }
  // A method taking the event's text argument.
  template <class T>
  static void Register(std::string name, void (T::*method)(const std::string&)) {
    Add(std::move(name), Accepts<T>(),
        [method](Component* c, const std::string& argument) { (static_cast<T*>(c)->*method)(argument); });
  }

  // Calls the method on the component; false when the component is gone or
  // has no method of that name.
  static bool Invoke(Component* target, const std::string& name, const std::string& argument = {});
  static bool Has(const Component* target, const std::string& name);
  // Forgets every registration (tests).
  static void Clear();

 private:
  using Test = std::function<Component*(const Component*)>;
  using Call = std::function<void(Component*, const std::string&)>;
  // The component as the registering class's base pointer (null when it is not one).
  template <class T>
  static Test Accepts() {
    return [](const Component* c) -> Component* {
      auto* t = dynamic_cast<const T*>(c);
      return t != nullptr ? const_cast<T*>(t) : nullptr;
    };
  }
  static void Add(std::string name, Test test, Call call);
};

}  // namespace engine
