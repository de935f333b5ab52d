#pragma once
// The cooking slots of a row of pans or ovens: the pans (and their timers)
// below the shop amount of the row's item show, the others hide; the
// station's Kitchen::Cookers gets one slot per shown pan, counting F + B
// (F the item's time, scaled by the level's cooking factor; B the level's
// red-timer time; W the fire warning time), and timer i draws slot i.
// Clear undoes it: every pan's tweens stopped, timers unbound and hidden.
//
//   const int n = CookerSlots::Create<PizzaCookerModel>(*_kitchen, *_view, _view->ToolType,
//                                                       _view->SrCookers, _view->CookerTimers, ...);
#include <memory>
#include <vector>

#include "Main/Config/ItemUpgradeType.h"
#include "Restaurant/Domain/Kitchen.h"

namespace engine {
class Component;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CookerTimerView;
class GameConfig;
class GameModel;
class ShopManager;

class CookerSlots {
 public:
  // The slots' times: F, B and W of the level and the item.
  struct Times {
    float Fried = 0;
    float Burnt = 0;
    float Fire = 0;
  };

  // The number of slots made (0 without the item's shop row, which the tool
  // then names once).
  template <class TSlot>
  static int Create(Kitchen& kitchen, const engine::Component& tool, ItemUpgradeType item,
                    const std::vector<engine::SpriteRenderer*>& pans, const std::vector<CookerTimerView*>& timers,
                    const GameModel& model, const ShopManager& shop, const GameConfig& config) {
    Times times;
    const int amount = Prepare(tool, item, pans, timers, model, shop, config, times);
    kitchen.Cookers.clear();
    for (int i = 0; i < amount; ++i)
      kitchen.Cookers.push_back(std::make_shared<TSlot>(times.Fried, times.Burnt, times.Fire, model));
    Bind(kitchen, timers);
    return amount;
  }

  static void Clear(Kitchen& kitchen, const std::vector<engine::SpriteRenderer*>& pans,
                    const std::vector<CookerTimerView*>& timers);

 private:
  // Shows the pans and timers below the amount and works out the times.
  static int Prepare(const engine::Component& tool, ItemUpgradeType item,
                     const std::vector<engine::SpriteRenderer*>& pans, const std::vector<CookerTimerView*>& timers,
                     const GameModel& model, const ShopManager& shop, const GameConfig& config, Times& times);
  static void Bind(Kitchen& kitchen, const std::vector<CookerTimerView*>& timers);
};

}  // namespace game
