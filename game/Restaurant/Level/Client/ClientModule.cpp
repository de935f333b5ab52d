/*
 * Keeps the seats of a running level supplied with customers. Each seat gets a controller, which
 * either walks in at once or is put in a waiting state until its turn. When an order ends, its
 * customer is sent out and a new one is created for the same seat after a delay; CLIENT_DESTROY
 * later returns the view to the pool and drops the controller. The game manager's client list is
 * shared by these steps, while _time and _countGenerated set the pace of the walk-ins. Initialize
 * has to run before the events arrive, and Dispose undoes its subscriptions.
 */
#include "Restaurant/Level/Client/ClientModule.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Context.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/CustomerManager/CustomerManager.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/UI/ComponentPoolFactory.h"
#include "Main/UI/GameView.h"
#include "Main/Utils/ListUtils.h"
#include "Main/Utils/MathUtil.h"
#include "Restaurant/Level/Client/ClientAppearanceView.h"
#include "Restaurant/Level/Client/ClientController.h"
#include "Restaurant/Level/Client/ClientView.h"
#include "Restaurant/Level/Client/States/ImmediateMoveToPlaceState.h"
#include "Restaurant/Level/Client/States/MoveFromPlaceState.h"
#include "Restaurant/Level/Client/States/MoveToPlaceState.h"
#include "Restaurant/Level/Client/States/WaitForEmptyPlaceState.h"
#include "Restaurant/Level/LevelView.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

void ClientModule::CollectInjectFields(Inject& inject) const {
  Module<>::CollectInjectFields(inject);
  inject.Fields(&ClientModule::_timer, &ClientModule::_gameManager, &ClientModule::_context,
                &ClientModule::_levelView, &ClientModule::_gameConfig, &ClientModule::_prefabManager,
                &ClientModule::_gameView, &ClientModule::_customerManager);
}

void ClientModule::Initialize() {
  // Reset before the seats are filled, because TryToGenerateClient reads the clock and the count
  // during that loop.
  _time = 0;
  _countGenerated = 0;
  _indexCustomers = 0;
  // Comes before the seats are filled, since GenerateClient hands the loaded catalogue to every
  // view.
  LoadAppearances();

  // Every walk is horizontal: the walk and spawn sides stand at the first seat's height.
  if (!_levelView->ClientPlaces.empty() && _levelView->ClientPlaces[0] != nullptr) {
    const float y = _levelView->ClientPlaces[0]->Position().y;
    for (engine::Transform* side : {_levelView->LeftSide, _levelView->RightSide, _levelView->RightSpawnSide,
                                    _levelView->LeftSpawnSide}) {
      if (side == nullptr) continue;
      side->SetPosition({side->Position().x, y, 0.0f});
    }
  }

  _timer->FIXED_TICK.Add({this, &ClientModule::TimerOnFIXED_TICK});
  _gameManager->CLIENT_DESTROY.Add({this, &ClientModule::OnClientDestroyed});
  _gameManager->ORDER_COMPLETE.Add({this, &ClientModule::OnOrderCompleted});
  _gameManager->PAUSED.Add({this, &ClientModule::OnPaused});
  _gameManager->COMPLETE_LEVEL_AND_ORDERS.Add({this, &ClientModule::OnCompleteLevelAndOrders});

  // A list of its own, so the shuffle below leaves the manager's order alone. It must not be empty
  // after this block: GetCustomerType indexes it without a check.
  _boughtCustomers = _customerManager != nullptr ? _customerManager->Clone() : std::vector<int>{};
  if (_boughtCustomers.empty()) {
    // The player always owns a character; without one, every customer takes the first look.
    Log::Error(Channel::Restaurant, "No owned customer characters: every customer looks like " +
                                        engine::EnumName(CustomerType::Kylie));
    _boughtCustomers.push_back(static_cast<int>(CustomerType::Kylie));
  }
  ListUtils::Shuffle(_boughtCustomers);

  // Every seat gets a customer, in random seat order.
  std::vector<int> seats;
  for (int i = 0; i < static_cast<int>(_levelView->ClientPlaces.size()); ++i) seats.push_back(i);
  while (!seats.empty()) {
    const int pick = MathUtil::Random(0, static_cast<int>(seats.size()) - 1);
    const int seat = seats[static_cast<size_t>(pick)];
    seats.erase(seats.begin() + pick);
    GenerateClient(seat);
  }

  // Limited to the number of seats, since customer i takes seat i.
  int immediate = _gameManager->Model().ImmediateShowClientsCount;
  const int seatCount = static_cast<int>(_levelView->ClientPlaces.size());
  if (immediate > seatCount) {
    Log::Error(Channel::Restaurant, std::to_string(immediate) + " customers to seat at once, but only " +
                                        std::to_string(seatCount) + " seats");
    immediate = seatCount;
  }
  for (int i = 0; i < immediate; ++i) {
    // Customers seated at once use up walk-in turns too: with a start time of 3 s, 5 s between
    // customers and two seated here, the next walk-in comes after 3 + 5 * 2 = 13 s.
    ++_countGenerated;
    std::shared_ptr<ClientController> client;
    for (const auto& candidate : _gameManager->Clients())
      if (candidate->Model().PlaceIndex == i) client = candidate;
    if (client) {
      // Looks are taken in list order with no test for ones already present, so more customers
      // than looks means repeats.
      const auto type = static_cast<CustomerType>(_boughtCustomers[static_cast<size_t>(_indexCustomers)]);
      client->SwitchToState(std::make_shared<ImmediateMoveToPlaceState>(type));
    }
    CheckIndexAndAdd();
  }
}

// Instantiates the catalogue and preloads its skeleton sets. If it is missing, the error is logged
// and _clientAppearanceView stays empty.
void ClientModule::LoadAppearances() {
  engine::Transform* content = _levelView->Clients != nullptr ? _levelView->Clients->Content() : nullptr;
  _clientAppearanceResult = _prefabManager->Get(kPathClientAppearance, true, PrefabPriority::Normal);
  engine::GameObject* catalogue =
      _clientAppearanceResult->IsError() ? nullptr : _clientAppearanceResult->Instantiate(content);
  if (catalogue == nullptr) {
    Log::Error(Channel::Restaurant,
               std::string("The customer looks ") + kPathClientAppearance + " are missing");
    return;
  }
  _clientAppearanceView = catalogue->GetComponent<ClientAppearanceView>();
  // The catalogue only supplies data, so its object is switched off.
  catalogue->SetActive(false);
  if (_levelView->Clients == nullptr) return;
  // The skeleton sets of every look load now, so none loads during play.
  if (auto* view = _levelView->Clients->Get<ClientView>()) {
    // One view is borrowed from the pool just to run the loading and goes back right after.
    view->SetClientAppearance(_clientAppearanceView.Get());
    view->LoadAllSkeletonDatas();
    _levelView->Clients->Release(view);
  }
}

void ClientModule::TimerOnFIXED_TICK() {
  // A pause or an ended level stops both the delayed actions and the walk-in clock; they go on
  // from the same point once EndReason is None again.
  if (_gameManager->IsPaused() || _gameManager->Model().EndReason != GameEndReason::None) return;
  _timerDelayer.Tick();
  _time += engine::Time::FixedDeltaTime();
}

// Creates the customer for one seat, places it on a random side and lets it try to walk in.
// Without a pool or a view it returns and the list stays unchanged.
void ClientModule::GenerateClient(int placeIndex) {
  if (_levelView->Clients == nullptr) return;
  const bool isMoveFromLeft = MathUtil::RandomBool();
  auto* view = _levelView->Clients->Get<ClientView>();
  if (view == nullptr) {
    Log::Error(Channel::Restaurant, "The level's customer pool gives no ClientView");
    return;
  }
  view->SetClientAppearance(_clientAppearanceView.Get());
  auto client = std::make_shared<ClientController>(placeIndex, view, *_context, isMoveFromLeft);
  // The list becomes an owner of the customer and keeps it after this call; OnClientDestroyed
  // takes it out again.
  _gameManager->Clients().push_back(client);
  engine::Transform* transform = view->GetTransform();
  if (engine::Transform* spawn = isMoveFromLeft ? _levelView->LeftSpawnSide : _levelView->RightSpawnSide)
    transform->SetPosition({spawn->Position().x, spawn->Position().y, transform->Position().z});
  // Facing the way it walks.
  engine::Vector3 scale = transform->LocalScale();
  // The absolute value comes first because a pooled view may still be mirrored from its last use,
  // and a plain sign flip would then turn it the wrong way.
  scale.x = isMoveFromLeft ? std::fabs(scale.x) : -std::fabs(scale.x);
  transform->SetLocalScale(scale);
  TryToGenerateClient(*client);
}

// Starts the walk-in if it is this customer's turn, otherwise puts it in the waiting state. With
// an inactive customer manager or a finished goal it leaves the state as it is.
void ClientModule::TryToGenerateClient(ClientController& client) {
  if (_customerManager != nullptr && !_customerManager->IsActive) return;
  const GameModel& model = _gameManager->Model();
  // Both parts are needed to stop the flow: nothing left of the duration objective and the main
  // goal reached.
  if (model.DurationObjectiveValue <= 0 && model.MainGoalValue() >= model.Info.MainGoalValue) return;
  // With a start time of 2 s and 5 s between customers the thresholds are 2, 7 and 12 s. The count
  // is of customers let in so far, not of those present.
  const float threshold =
      model.Info.LevelStartCustomerTimer + model.TimeBetweenCustomers() * static_cast<float>(_countGenerated);
  const auto& clients = _gameManager->Clients();
  // Only one customer walks in at a time, so a turn that has come still waits until the one before
  // has left MoveToPlaceState.
  const bool walkerOnItsWay =
      std::any_of(clients.begin(), clients.end(), [](const auto& other) { return other->IsMoveToPlace(); });
  if (_time > threshold && _countGenerated < model.MaxClients && !walkerOnItsWay) {
    ++_countGenerated;
    // Chosen before the switch, while this customer is not yet walking, so its view's earlier look
    // is not taken for one that is present.
    TryToSetAppearance(client);
    client.SwitchToState<MoveToPlaceState>();
    // The count rises by one and stops at MaxClients, so this is reached once for a given limit.
    if (_countGenerated == model.MaxClients) _gameManager->FireLastClientAppear();
    return;
  }
  TrySetClientToWaitForEmptyPlaceState(client);
}

void ClientModule::TrySetClientToWaitForEmptyPlaceState(ClientController& client) {
  // A customer already waiting keeps its state object instead of getting a new one at each failed
  // try.
  if (!client.IsWaitingEmptyPlace()) client.SwitchToState(std::make_shared<WaitForEmptyPlaceState>(this));
}

void ClientModule::TryToSetAppearance(ClientController& client) {
  std::vector<CustomerType> present;
  for (const auto& other : _gameManager->Clients()) {
    // Only seated customers and those walking in block a look; one that is waiting unseen or
    // leaving does not.
    if ((other->IsWaitingOrder() || other->IsMoveToPlace()) && other->View() != nullptr)
      present.push_back(other->View()->Type());
  }
  const CustomerType type = GetCustomerType(present);
  if (ClientView* view = client.View()) view->SetClientAppearanceType(type);
}

// Steps through the shuffled looks until one is not present, trying at most kCountChangeAppearance
// of them. With looks A, B, C, the index on A and B present, it skips B, returns C and leaves the
// index there, so the next search begins at A.
CustomerType ClientModule::GetCustomerType(const std::vector<CustomerType>& exceptionAppearance) {
  CheckIndexAndAdd();
  auto candidate = CustomerType::Kylie;
  for (int i = 0; i < kCountChangeAppearance; ++i) {
    candidate = static_cast<CustomerType>(_boughtCustomers[static_cast<size_t>(_indexCustomers)]);
    if (std::find(exceptionAppearance.begin(), exceptionAppearance.end(), candidate) ==
        exceptionAppearance.end())
      return candidate;
    CheckIndexAndAdd();
  }
  // Every owned look is present: the last candidate anyway.
  return candidate;
}

// Wraps around: with three looks, index 2 is followed by 0.
void ClientModule::CheckIndexAndAdd() {
  ++_indexCustomers;
  if (_indexCustomers >= static_cast<int>(_boughtCustomers.size())) _indexCustomers = 0;
}

// Sends the seat's customer out and books the next one for that seat. FinishAllDishes changes
// nothing here, so the customer stays seated.
void ClientModule::OnOrderCompleted(int placeIndex, OrderCompleteReason reason) {
  if (reason == OrderCompleteReason::FinishAllDishes) return;
  std::shared_ptr<ClientController> leaving;
  for (const auto& client : _gameManager->Clients()) {
    // The seat number alone is not enough: a customer walking out keeps its PlaceIndex while the
    // next one for that seat is already in the list.
    if (client->IsWaitingOrder() && client->Model().PlaceIndex == placeIndex) {
      leaving = client;
      break;
    }
  }
  if (!leaving) return;
  leaving->SwitchToState(std::make_shared<MoveFromPlaceState>(reason));
  // The delay is ticked by TimerOnFIXED_TICK, so it stands still during a pause. A failed order
  // asks for no delay, other reasons for kPauseForMove.
  _timerDelayer.DelayAction(reason == OrderCompleteReason::Fail ? 0.0f : kPauseForMove,
                            &ClientModule::GenerateClient, this, placeIndex);
}

void ClientModule::OnPaused(bool isPause) {
  for (const auto& client : _gameManager->Clients())
    if (ClientView* view = client->View()) view->SetIsPaused(isPause);
}

// Returns the view to the pool, ends the customer's states and removes it from the list. An
// unknown pointer is ignored, so a second call for the same customer does nothing.
void ClientModule::OnClientDestroyed(ClientController* client) {
  auto& clients = _gameManager->Clients();
  auto it =
      std::find_if(clients.begin(), clients.end(), [client](const auto& c) { return c.get() == client; });
  if (it == clients.end()) return;
  // Keeps the customer alive through its own Dispose and the erase, which may drop the last other
  // owner.
  const std::shared_ptr<ClientController> keep = *it;
  if (ClientView* view = keep->View(); view != nullptr && _levelView->Clients != nullptr)
    _levelView->Clients->Release(view);
  keep->Dispose();
  // Looked up again because Dispose runs state code that may change the list, which would make the
  // first iterator invalid.
  clients.erase(std::find(clients.begin(), clients.end(), keep));
}

void ClientModule::OnCompleteLevelAndOrders() {
  // Loops over a copy, as disposing a customer may change the live list. This handler itself
  // removes none of them.
  const auto clients = _gameManager->Clients();
  for (const auto& client : clients) client->Dispose();
}

void ClientModule::Dispose() {
  if (ClientAppearanceView* catalogue = _clientAppearanceView.Get()) {
    // Moves the catalogue out from under the level's customer content before it is released.
    if (_gameView != nullptr) catalogue->GetTransform()->SetParent(_gameView->GetTransform());
    _prefabManager->Release(catalogue->GetGameObject());
  }
  _clientAppearanceView.Reset();
  _clientAppearanceResult.reset();
  _gameManager->PAUSED.Remove({this, &ClientModule::OnPaused});
  _gameManager->CLIENT_DESTROY.Remove({this, &ClientModule::OnClientDestroyed});
  _gameManager->ORDER_COMPLETE.Remove({this, &ClientModule::OnOrderCompleted});
  _gameManager->COMPLETE_LEVEL_AND_ORDERS.Remove({this, &ClientModule::OnCompleteLevelAndOrders});
  // Booked GenerateClient calls hold a pointer to this module, so the delayer is disposed along
  // with it.
  _timerDelayer.Dispose();
  _timer->FIXED_TICK.Remove({this, &ClientModule::TimerOnFIXED_TICK});
  const auto clients = _gameManager->Clients();
  // Runs over a copy because each call erases from the live list. CLIENT_DESTROY is already
  // unsubscribed, so the handler is called directly, the last customer first.
  for (auto it = clients.rbegin(); it != clients.rend(); ++it) OnClientDestroyed(it->get());
}

}  // namespace game
