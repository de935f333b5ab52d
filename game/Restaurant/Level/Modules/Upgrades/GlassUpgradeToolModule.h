#pragma once
// Gives the restaurant's glasses the fill pictures (and, where the scene has
// them, the front and back pictures) of their item's upgrade level when a
// level starts, before the tools are made. An item the restaurant does not
// have, or that is still locked, keeps the scene's pictures.
//
// Injected: ShopManager, GameManager.
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Restaurant/Level/Modules/Upgrades/GlassUpgradeToolView.h"

namespace game {

class GameManager;
class ShopManager;

class GlassUpgradeToolModule : public Module<GlassUpgradeToolView> {
 public:
  explicit GlassUpgradeToolModule(GlassUpgradeToolView* view) : Module(view) {}

  void Initialize() override;
  void Dispose() override {}

 protected:
  PD_INJECT(IInjectable, &GlassUpgradeToolModule::_shopManager, &GlassUpgradeToolModule::_gameManager)

 private:
  ShopManager* _shopManager = nullptr;
  GameManager* _gameManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GlassUpgradeToolModule, "Game.Modules.GlassUpgradeToolModule")
