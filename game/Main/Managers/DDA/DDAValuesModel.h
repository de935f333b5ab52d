#pragma once
// The difficulty additions of one level, fixed when it starts; all 0 for a
// level that is not mandatory.
namespace game {

struct DDAValuesModel {
  float ExtraCoins = 0;               // coins added to the pay of each fully served order
  float BetweenCustomers = 0;         // seconds added to the delay between two walk-ins
  float WaitingFail = 0;              // seconds added to the patience of every order
  float AdditionalObjectiveTime = 0;  // seconds the timer objective adds
};

}  // namespace game
