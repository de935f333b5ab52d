#pragma once
// The level's module that flies a finished dish or drink to its order: on
// ITEM_FLY_ORDER(item, targetItem, duration) a copy of the target item flies
// from the item (at the item's size factor) onto the target, under the UI
// effects parent, and the target is marked as processing until the copy
// lands. KILL_ALL_EFFECTS and the disposal end every flight at once.
// Injected: EffectManager, FlyItemsManager.
#include <memory>
#include <vector>

#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/EffectManager/EffectsView.h"
#include "Main/Managers/EffectManager/FlyItemController.h"
#include "Main/Managers/FlyItemsManager/FlyItemsManager.h"

namespace engine {
class GameObject;
}

namespace game {

class FlyItemsModule : public Module<EffectsView> {
 public:
  explicit FlyItemsModule(EffectsView* view) : Module(view) {}

  void Initialize() override;
  void Dispose() override;

  const std::vector<std::shared_ptr<FlyItemController>>& Items() const { return _items; }

 protected:
  PD_INJECT(Module<EffectsView>, &FlyItemsModule::_effectManager, &FlyItemsModule::_flyItemsManager)

  EffectManager* _effectManager = nullptr;
  FlyItemsManager* _flyItemsManager = nullptr;

 private:
  void OnItemFlyOrder(engine::GameObject* item, engine::GameObject* targetItem, float duration);
  void OnItemComplete(FlyItemController* controller);
  void OnKillAllEffects();
  void EndAll();

  std::vector<std::shared_ptr<FlyItemController>> _items;

  // Controllers whose move just ended: still raising their COMPLETE, so

  // they are let go of at the next event of the module.

  std::vector<std::shared_ptr<FlyItemController>> _released;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FlyItemsModule, "Game.Managers.FlyItemsModule")
