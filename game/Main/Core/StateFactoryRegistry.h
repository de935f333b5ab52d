#pragma once
// Creates states by their class, with or without constructor arguments.
// SwitchToState<T>() registers T on first use; a state switched to by a
// runtime type (for example from a name) is registered at global scope in its
// own header, after the class, so every program that can name it has it:
//
//   PD_REGISTER_STATE(game::GameAgreementState)
//
// The automatic factory uses the constructor taking `const Arguments&` when
// arguments are given (and not empty), otherwise the constructor without
// arguments; a state that lacks the one needed raises std::invalid_argument.
// A custom factory may be registered instead.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "Main/Core/Arguments.h"
#include "Main/Core/State.h"
#include "engine/Core/TypeNames.h"

namespace game {

class StateFactoryRegistry {
 public:
  // args is null when the state is switched to without arguments.
  using Factory = std::function<std::shared_ptr<State>(const Arguments* args)>;

  template <class TState>
  static void Register() {
    static_assert(std::is_base_of_v<State, TState>, "a state derives from State");
    Register(typeid(TState), &CreateAuto<TState>);
  }
  static void Register(std::type_index type, Factory factory) { Map()[type] = std::move(factory); }
  template <class TState>
  static void RegisterIfMissing() {
    if (!IsRegistered(typeid(TState))) Register<TState>();
  }
  static bool IsRegistered(std::type_index type) { return Map().count(type) != 0; }

  // A new state of the class; std::invalid_argument for a class that was
  // never registered or cannot be built from the arguments.
  static std::shared_ptr<State> Create(std::type_index type, const Arguments* args) {
    auto it = Map().find(type);
    if (it == Map().end()) {
      throw std::invalid_argument("No state factory is registered for " + engine::TypeNames::Full(type));
    }
    return it->second(args);
  }

 private:
  template <class TState>
  static std::shared_ptr<State> CreateAuto(const Arguments* args) {
    if (args != nullptr && !args->Empty()) {
      if constexpr (std::is_constructible_v<TState, const Arguments&>) {
        return std::make_shared<TState>(*args);
      } else {
        throw std::invalid_argument(engine::TypeNames::FullOf<TState>() +
                                    " has no constructor taking arguments");
      }
    } else {
      if constexpr (std::is_default_constructible_v<TState>) {
        return std::make_shared<TState>();
      } else {
        throw std::invalid_argument(engine::TypeNames::FullOf<TState>() +
                                    " has no constructor without arguments");
      }
    }
  }

  static std::unordered_map<std::type_index, Factory>& Map() {
    static std::unordered_map<std::type_index, Factory> map;
    return map;
  }
};

}  // namespace game

#define PD_REGISTER_STATE_CAT2(a, b) a##b
#define PD_REGISTER_STATE_CAT(a, b) PD_REGISTER_STATE_CAT2(a, b)
#define PD_REGISTER_STATE(T)                                                                  \
  [[maybe_unused]] static const bool PD_REGISTER_STATE_CAT(pdStateRegistered_, __COUNTER__) = \
      (::game::StateFactoryRegistry::Register<T>(), true);
