#pragma once
// Gives the pan food of the restaurant's raw-food stocks the pictures of the
// upgraded raw food when a level starts, before the tools are made: for each
// stock whose item the player has (unlocked, level 0 to 2), the raw, fried
// and burnt sprites named after the stock's ingredient and level go to
// every plain CookerFoodView of its Foods. Missing sprites are handed on as
// none, without a warning.
//
// Injected: ShopManager, GameManager, PrefabManager.
#include <memory>
#include <string>

#include "Main/Config/Ingredient.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerFoodType.h"
#include "Restaurant/Level/Modules/Upgrades/CookerUpgradeToolsView.h"
#include "Restaurant/Level/Modules/Upgrades/UpgradeSprites.h"

namespace engine {
class Sprite;
}

namespace game {

class GameManager;
class ShopManager;

class CookerUpgradeToolsModule : public Module<CookerUpgradeToolsView> {
 public:
  // {0} the bundle folder, {1} the ingredient, {2} the level, {3} Raw, Fried or Burnt.
  static constexpr const char* kUpgradesPath = "{0}/Sprites/CookerUpgrades/{1}_{2}_{3}";

  explicit CookerUpgradeToolsModule(CookerUpgradeToolsView* view) : Module(view) {}

  void Initialize() override;
  void Dispose() override;

  std::shared_ptr<engine::Sprite> LoadSprite(Ingredient ingredient, int level, CookerFoodType foodType);
  std::string GetSpriteName(Ingredient ingredient, int level, CookerFoodType foodType) const;

 protected:
  PD_INJECT(IInjectable, &CookerUpgradeToolsModule::_shopManager, &CookerUpgradeToolsModule::_gameManager,
            &CookerUpgradeToolsModule::_prefabManager)

 private:
  ShopManager* _shopManager = nullptr;
  GameManager* _gameManager = nullptr;
  PrefabManager* _prefabManager = nullptr;
  UpgradeSprites _prefabResults;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CookerUpgradeToolsModule, "Game.Modules.CookerUpgradeToolsModule")
