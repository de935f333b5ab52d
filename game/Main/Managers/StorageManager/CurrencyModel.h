#pragma once
// The balances the currency bars show: one instance, owned by the store and
// bound by every currency bar. Coins is the balance of CoinsType, the coin
// kind of the map the player is on. Whoever changes the fields calls
// SetChanged (UpdateCurrency does).
#include "Main/Core/Observable.h"
#include "Main/Managers/StorageManager/EntityType.h"

namespace game {

class CurrencyModel : public Observable {
 public:
  int Coins = 0;
  int Gems = 0;
  int FameBucks = 0;
  EntityType CoinsType = EntityType::CoinsUSA;

  // Sets the three balances and notifies the observers.
  void UpdateCurrency(int coins, int gems, int fameBucks);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CurrencyModel, "Game.Managers.CurrencyModel")
