#pragma once
// The customers of a level. Every seat gets one customer at the start and a
// new one each time its customer gets up. Walk-ins are paced on the module's
// own clock, which runs in the level's unpaused fixed steps while the level
// has not ended: the n-th customer (counting from 0, the ones seated at once
// included) walks in at the first frame after the clock passes
// LevelStartCustomerTimer + n x TimeBetweenCustomers, one walker at a time,
// up to MaxClients. Looks come from the characters the player owns, shuffled,
// in turn, avoiding the characters already seated or walking in.
//
// Injected: Timer, GameManager, Context, LevelView, GameConfig, PrefabManager,
// GameView, CustomerManager. The last module the level adds. Main thread only.
#include <memory>
#include <vector>

#include "Main/Config/CustomerType.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Main/Core/TimerDelayer.h"
#include "Restaurant/Managers/OrderCompleteReason.h"
#include "engine/Scene/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class ClientAppearanceView;
class ClientController;
class Context;
class CustomerManager;
class GameConfig;
class GameManager;
class GameView;
class LevelView;
class PrefabManager;
class PrefabResult;
class Timer;

class ClientModule : public Module<> {
 public:
  static constexpr const char* kPathClientAppearance = "ClientAppearance/ClientAppearance";
  // Candidates tried before a look already present is taken anyway.
  static constexpr int kCountChangeAppearance = 100;
  // A served customer's seat gets its next customer this much later.
  static constexpr float kPauseForMove = 0.5f;

  void Initialize() override;
  void Dispose() override;

  // Lets a customer walk in when its turn has come; otherwise it waits unseen.
  void TryToGenerateClient(ClientController& client);
  void TrySetClientToWaitForEmptyPlaceState(ClientController& client);
  // A new unseen customer for the seat, at a spawn side chosen at random.
  void GenerateClient(int placeIndex);
  void TryToSetAppearance(ClientController& client);
  // The next owned character that is not in `exceptionAppearance`.
  CustomerType GetCustomerType(const std::vector<CustomerType>& exceptionAppearance);
  void CheckIndexAndAdd();

  // The module's level clock, seconds.
  float Time() const { return _time; }
  int CountGenerated() const { return _countGenerated; }
  const std::vector<int>& BoughtCustomers() const { return _boughtCustomers; }

 protected:
  void CollectInjectFields(Inject& inject) const override;

  Timer* _timer = nullptr;
  GameManager* _gameManager = nullptr;
  Context* _context = nullptr;
  LevelView* _levelView = nullptr;
  GameConfig* _gameConfig = nullptr;
  PrefabManager* _prefabManager = nullptr;
  GameView* _gameView = nullptr;
  CustomerManager* _customerManager = nullptr;

 private:
  void TimerOnFIXED_TICK();
  void OnOrderCompleted(int placeIndex, OrderCompleteReason reason);
  void OnPaused(bool isPause);
  void OnClientDestroyed(ClientController* client);
  void OnCompleteLevelAndOrders();
  void LoadAppearances();

  TimerDelayer _timerDelayer;
  int _countGenerated = 0;
  float _time = 0;
  std::vector<int> _boughtCustomers;
  int _indexCustomers = 0;
  engine::WeakRef<ClientAppearanceView> _clientAppearanceView;
  std::shared_ptr<PrefabResult> _clientAppearanceResult;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ClientModule, "Game.Restaurant.ClientModule")
