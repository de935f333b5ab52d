/*
 * Wires one customer together and drives its state machine. The constructor links model and view
 * and builds a private injection context; SwitchToState then moves the customer between states,
 * and the Is... queries read the current state's exact type. Dispose unhooks the view and ends the
 * states. The view is held weakly, so each use checks that it still exists.
 */
#include "Restaurant/Level/Client/ClientController.h"

#include "Main/Core/Injector.h"
#include "Restaurant/Level/Client/ClientView.h"
#include "Restaurant/Level/Client/States/DestroyClientState.h"
#include "Restaurant/Level/Client/States/ImmediateMoveToPlaceState.h"
#include "Restaurant/Level/Client/States/LevelEndMoveFromPlaceState.h"
#include "Restaurant/Level/Client/States/MoveFromPlaceState.h"
#include "Restaurant/Level/Client/States/MoveToPlaceState.h"
#include "Restaurant/Level/Client/States/ReadyForOrderState.h"
#include "Restaurant/Level/Client/States/WaitForEmptyPlaceState.h"
#include "engine/Scene/GameObject.h"

namespace game {

ClientController::ClientController(int placeIndex, ClientView* view, const Context& context,
                                   bool isMoveFromLeft)
    : _model(std::make_shared<ClientModel>(placeIndex, isMoveFromLeft)),
      _view(view),
      _context(std::make_unique<Context>(context)) {
  if (view != nullptr) {
    view->GetGameObject()->SetName(kName);
    view->SetModel(_model);
  }
  // The order matters: the controller and then the injector enter the context before the state
  // manager is injected from it.
  _context->Install(*this);
  auto injector = std::make_shared<Injector>(*_context);
  _context->Install(injector);
  _stateManager = std::make_shared<StateManager<ClientState>>();
  _stateManager->IsEnableLog = false;
  injector->Inject(_stateManager);
}

// The context is dropped, never disposed: it shares the level's services.
ClientController::~ClientController() = default;

void ClientController::SwitchToState(std::shared_ptr<ClientState> state) {
  // Holds the controller and its state machine until this call returns, as the switch may drop the
  // last other owner.
  const auto keep = Keep();
  if (_stateManager && state) _stateManager->SwitchToState(std::move(state));
}

bool ClientController::IsMoveToPlace() const {
  // ImmediateMoveToPlaceState is a different type and does not count as walking in here.
  return IsIn<MoveToPlaceState>();
}

bool ClientController::IsWaitingOrder() const {
  return IsIn<ReadyForOrderState>();
}

bool ClientController::IsWaitingEmptyPlace() const {
  return IsIn<WaitForEmptyPlaceState>();
}

bool ClientController::IsMoveOutFromScene() const {
  // Covers both ways out, after an order and at the level's end.
  return IsIn<LevelEndMoveFromPlaceState>() || IsIn<MoveFromPlaceState>();
}

void ClientController::SetActive(bool active) {
  if (ClientView* view = _view.Get()) view->GetGameObject()->SetActive(active);
}

void ClientController::Dispose() {
  if (ClientView* view = _view.Get()) view->SetModel(nullptr);
  if (_stateManager) {
    // The local copy keeps the state machine alive while its states are being disposed.
    const auto states = _stateManager;
    states->Dispose();
  }
}

}  // namespace game
