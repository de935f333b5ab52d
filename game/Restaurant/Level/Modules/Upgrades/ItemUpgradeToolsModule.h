#pragma once
// Shows on each renderer of the view its own sprite for the item's upgrade
// level when a level starts; a locked item, or a level without a sprite,
// leaves the renderer without one.
//
// Injected: ShopManager, GameManager.
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Restaurant/Level/Modules/Upgrades/ItemUpgradeToolsView.h"

namespace game {

class GameManager;
class ShopManager;

class ItemUpgradeToolsModule : public Module<ItemUpgradeToolsView> {
 public:
  explicit ItemUpgradeToolsModule(ItemUpgradeToolsView* view) : Module(view) {}

  void Initialize() override;
  void Dispose() override {}

 protected:
  PD_INJECT(IInjectable, &ItemUpgradeToolsModule::_shopManager, &ItemUpgradeToolsModule::_gameManager)

 private:
  ShopManager* _shopManager = nullptr;
  GameManager* _gameManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ItemUpgradeToolsModule, "Game.Modules.ItemUpgradeToolsModule")
