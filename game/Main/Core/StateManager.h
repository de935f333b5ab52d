#pragma once
// The game-flow state machine: one current state at a time.
//
//   manager->SwitchToState<GameAgreementState>();            // created once, cached, reused
//   manager->SwitchToState<LobbyState>(Arguments(rewards));  // arguments reach the constructor on first use
//   only manager->SwitchToState(std::make_shared<LobbyState>(rewards, map));  // not cached
//   manager->StateParameters = Arguments(level);            // for the next state's Initialize(args)
//   manager->CHANGE_STATE.Add({this, &Analytics::OnChangeState});
//
// A switch disposes the current state, logs "Change state " with the new
// state's full class name on the State channel, initialises the new state
// (with StateParameters when present and not empty, which are then cleared)
// and fires CHANGE_STATE, unless the new state's Initialize switched again:
// then only the nested switch announces its state. The old state is disposed
// while Current still names it; no two states are ever live at once.
#include <memory>
#include <optional>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "LogLib/Log.h"
#include "Main/Core/Arguments.h"
#include "Main/Core/Channel.h"
#include "Main/Core/IDisposable.h"
#include "Main/Core/IInjectable.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Injector.h"
#include "Main/Core/OneListener.h"
#include "Main/Core/StateFactoryRegistry.h"
#include "engine/Core/TypeNames.h"

namespace game {

template <class T>
class StateManager : public virtual IInjectable, public virtual IDisposable {
  static_assert(std::is_base_of_v<State, T>, "a state machine holds states");

 public:
  StateManager() { _statesMap.reserve(10); }
  StateManager(const StateManager&) = delete;
  StateManager& operator=(const StateManager&) = delete;

  bool IsEnableLog = true;
  OneListener<T*> CHANGE_STATE;
  // Parameters for the next state's Initialize; absent normally.
  std::optional<Arguments> StateParameters;

  virtual T* Current() const { return _state.get(); }
  // The switch (see above). A null value disposes the current state and
  // leaves none.
  virtual void SetCurrent(std::shared_ptr<T> value) {
    const std::shared_ptr<T> keep = value;  // alive through its own Initialize, even if switched away
    if (_state) {
      const std::shared_ptr<T> old = _state;
      old->Dispose();
    }
    _state = value;
    if (!value) return;
    if (IsEnableLog) Log::Info(Channel::State, "Change state " + engine::TypeNames::FullOfObject(*value));
    if (StateParameters && !StateParameters->Empty()) {
      const Arguments parameters = *StateParameters;
      value->Initialize(parameters);
    } else {
      value->Initialize();
    }
    StateParameters.reset();
    if (_state == value) CHANGE_STATE.Invoke(value.get());
  }

  // Injects the given state (not cached) and makes it current.
  void SwitchToState(std::shared_ptr<T> state) {
    Inject(state.get());
    SetCurrent(std::move(state));
  }
  template <class TState>
  void SwitchToState() {
    StateFactoryRegistry::RegisterIfMissing<TState>();
    SwitchToState(std::type_index(typeid(TState)));
  }
  template <class TState>
  void SwitchToState(const Arguments& args) {
    StateFactoryRegistry::RegisterIfMissing<TState>();
    SwitchToState(std::type_index(typeid(TState)), args);
  }
  // The cached state of the class, created without arguments on first use;
  // injected again on every switch.
  void SwitchToState(std::type_index type) { SwitchCached(type, nullptr); }
  // As above; a state created on first use gets `args` as constructor
  // arguments. Once cached, later calls ignore `args`.
  void SwitchToState(std::type_index type, const Arguments& args) { SwitchCached(type, &args); }

  // Disposes the current state, then forgets every cached state.
  void Dispose() override {
    if (_state) {
      const std::shared_ptr<T> old = _state;
      old->Dispose();
      _state.reset();
    }
    _statesMap.clear();
  }

  size_t CachedCount() const { return _statesMap.size(); }

 protected:
  PD_INJECT(IInjectable, &StateManager::_injector)

  Injector* _injector = nullptr;

 private:
  void Inject(T* state) {
    if (_injector != nullptr) _injector->Inject(state);
  }

  void SwitchCached(std::type_index type, const Arguments* args) {
    std::shared_ptr<T> state;
    auto it = _statesMap.find(type);
    if (it != _statesMap.end()) {
      state = it->second;
    } else {
      std::shared_ptr<State> created = StateFactoryRegistry::Create(type, args);
      state = std::dynamic_pointer_cast<T>(created);
      if (!state) {
        throw std::invalid_argument(engine::TypeNames::Full(type) + " is not a state of this machine");
      }
      _statesMap.emplace(type, state);
    }
    Inject(state.get());
    SetCurrent(std::move(state));
  }

  std::unordered_map<std::type_index, std::shared_ptr<T>> _statesMap;
  std::shared_ptr<T> _state;
};

}  // namespace game
