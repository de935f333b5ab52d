#pragma once
// One customer: its model, its view and its small state machine (waiting
// unseen for its turn, walking in, seated, walking out). Each customer has
// its own injection context, a copy of the level's with the controller and
// an injector of its own, so its states get the controller and the level's
// services by injection.
//
//   auto client = std::make_shared<ClientController>(seat, view, *context, fromLeft);
//   client->SwitchToState<MoveToPlaceState>();                        // one object per state type
//   client->SwitchToState<ReadyForOrderState>(Arguments(false));      // args reach Initialize(args)
//   client->SwitchToState(std::make_shared<MoveFromPlaceState>(reason));  // a new object
//
// Main thread only.
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "Main/Core/Arguments.h"
#include "Main/Core/Context.h"
#include "Main/Core/IDisposable.h"
#include "Main/Core/StateManager.h"
#include "Restaurant/Level/Client/ClientModel.h"
#include "Restaurant/Level/Client/States/ClientState.h"
#include "engine/Math/Vector2.h"
#include "engine/Scene/Object.h"

namespace game {

class ClientView;
class Injector;

class ClientController : public virtual IDisposable, public std::enable_shared_from_this<ClientController> {
 public:
  // The name of the view's object.
  static constexpr const char* kName = "Client";

  ClientController(int placeIndex, ClientView* view, const Context& context, bool isMoveFromLeft);
  ~ClientController() override;
  ClientController(const ClientController&) = delete;
  ClientController& operator=(const ClientController&) = delete;

  ClientModel& Model() const { return *_model; }
  ClientView* View() const { return _view.Get(); }
  // The current state; null before the first switch.
  ClientState* State() const { return _stateManager ? _stateManager->Current() : nullptr; }
  // Where the customer is heading, or stands while it waits for its turn.
  engine::Vector2 TargetPosition;

  // By type: one object per type, made on first use; non-empty args reach
  // the state's Initialize(args).
  template <class T>
  void SwitchToState(const Arguments& args = Arguments()) {
    static_assert(std::is_base_of_v<ClientState, T>);
    const auto keep = Keep();
    if (!_stateManager) return;
    if (!args.Empty()) _stateManager->StateParameters = args;
    _stateManager->template SwitchToState<T>();
  }
  // A new object.
  void SwitchToState(std::shared_ptr<ClientState> state);

  bool IsMoveToPlace() const;
  bool IsWaitingOrder() const;
  bool IsWaitingEmptyPlace() const;
  bool IsMoveOutFromScene() const;

  void SetActive(bool active);
  // Takes the model from the view and disposes the state machine (and its
  // current state).
  void Dispose() override;

 private:
  struct KeepAlive {
    std::shared_ptr<ClientController> self;
    std::shared_ptr<StateManager<ClientState>> states;
  };
  // A state's handler may let the last owner of this customer go (its exit
  // raises CLIENT_DESTROY): the switch keeps both alive until it returns.
  KeepAlive Keep() { return {weak_from_this().lock(), _stateManager}; }
  template <class T>
  bool IsIn() const {
    return State() != nullptr && typeid(*State()) == typeid(T);
  }

  std::shared_ptr<ClientModel> _model;
  engine::WeakRef<ClientView> _view;
  std::unique_ptr<Context> _context;
  std::shared_ptr<StateManager<ClientState>> _stateManager;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ClientController, "Game.Restaurant.ClientController")
