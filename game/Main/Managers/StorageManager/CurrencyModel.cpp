/*
 * Sets all three balances first, then notifies the observers once through SetChanged.
 */
#include "Main/Managers/StorageManager/CurrencyModel.h"

namespace game {

void CurrencyModel::UpdateCurrency(int coins, int gems, int fameBucks) {
  Coins = coins;
  Gems = gems;
  FameBucks = fameBucks;
  SetChanged();
}

}  // namespace game
