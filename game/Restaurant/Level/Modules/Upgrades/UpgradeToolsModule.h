#pragma once
// Puts the upgraded pictures of the restaurant's tools and ingredients into
// the scene when a level starts, before the tools are made: for every entry
// of the view whose item the player has (unlocked, level 0 to 2) the sprite
// named after the item and its level. A missing sprite leaves the renderer
// without one and logs "Not found sprite " with the path.
//
// Injected: PrefabManager, GameManager, ShopManager.
#include <string>

#include "Main/Config/ItemUpgradeType.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Restaurant/Level/Modules/Upgrades/UpgradeSprites.h"
#include "Restaurant/Level/Modules/Upgrades/UpgradeToolsView.h"

namespace game {

class GameManager;
class ShopManager;

class UpgradeToolsModule : public Module<UpgradeToolsView> {
 public:
  // {0} the restaurant's bundle folder, {1} the item, {2} the level.
  static constexpr const char* kUpgradesPath = "{0}/Sprites/Upgrades/{1}_{2}";
  static constexpr const char* kIngredientUpgradesPath =
      "{0}/Sprites/UpgradeIngredients/{1}_{2}_upgrade_ingridient";
  // The dish icons' pictures (DishesPoolFactory).
  static constexpr const char* kUpdradeOrderPath = "{0}/Sprites/UpgradeOrder/{1}_{2}_upgrade_orders";

  explicit UpgradeToolsModule(UpgradeToolsView* view) : Module(view) {}

  void Initialize() override;
  void Dispose() override;

  std::string GetSpriteName(ItemUpgradeType type, int level) const;
  std::string GetIngredientSpriteName(ItemUpgradeType type, int level) const;

 protected:
  PD_INJECT(IInjectable, &UpgradeToolsModule::_prefabManager, &UpgradeToolsModule::_gameManager,
            &UpgradeToolsModule::_shopManager)

 private:
  void Apply(const UpgradeToolData& data, bool ingredient);

  PrefabManager* _prefabManager = nullptr;
  GameManager* _gameManager = nullptr;
  ShopManager* _shopManager = nullptr;
  UpgradeSprites _prefabResults;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::UpgradeToolsModule, "Game.Modules.UpgradeToolsModule")
