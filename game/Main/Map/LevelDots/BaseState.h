#pragma once
// A state of a BaseStateMachine: entered when it becomes current, left when
// another one does. Every step does nothing by default.

namespace game {

class BaseStateMachine;

class BaseState {
 public:
  explicit BaseState(BaseStateMachine* machine) : _machine(machine) {}
  virtual ~BaseState() = default;
  BaseState(const BaseState&) = delete;
  BaseState& operator=(const BaseState&) = delete;

  virtual void Enter() {}
  virtual void CheckCondition() {}
  virtual void Exit() {}

 protected:
  BaseStateMachine* _machine;
};

}  // namespace game
