#pragma once
// Gives the restaurant's drink machines the fill pictures of their item's
// upgrade level when a level starts, before the tools are made. An item the
// restaurant does not have, or that is still locked, keeps the scene's
// pictures.
//
// Injected: ShopManager, GameManager.
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Restaurant/Level/Modules/Upgrades/DrinkMakerUpgradeToolsView.h"

namespace game {

class GameManager;
class ShopManager;

class DrinkMakerUpgradeToolsModule : public Module<DrinkMakerUpgradeToolsView> {
 public:
  explicit DrinkMakerUpgradeToolsModule(DrinkMakerUpgradeToolsView* view) : Module(view) {}

  void Initialize() override;
  void Dispose() override {}

 protected:
  PD_INJECT(IInjectable, &DrinkMakerUpgradeToolsModule::_shopManager,
            &DrinkMakerUpgradeToolsModule::_gameManager)

 private:
  ShopManager* _shopManager = nullptr;
  GameManager* _gameManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DrinkMakerUpgradeToolsModule, "Game.Modules.DrinkMakerUpgradeToolsModule")
