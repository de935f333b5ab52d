#pragma once
// Shows the scene objects of the upgrade level each item has reached when a
// level starts and hides those of the other levels; a locked item shows
// none of them.
//
// Injected: ShopManager, GameManager.
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Restaurant/Level/Modules/Upgrades/UnlockedToolsView.h"

namespace game {

class GameManager;
class ShopManager;

class UnlockedToolsModule : public Module<UnlockedToolsView> {
 public:
  explicit UnlockedToolsModule(UnlockedToolsView* view) : Module(view) {}

  void Initialize() override;
  void Dispose() override {}

 protected:
  PD_INJECT(IInjectable, &UnlockedToolsModule::_shopManager, &UnlockedToolsModule::_gameManager)

 private:
  ShopManager* _shopManager = nullptr;
  GameManager* _gameManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::UnlockedToolsModule, "Game.Modules.UnlockedToolsModule")
