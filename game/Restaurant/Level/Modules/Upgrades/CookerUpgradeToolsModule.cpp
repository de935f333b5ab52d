/*
 * Loads the raw, fried and burnt sprites for each stock's current shop level and applies them to
 * its plain pan food. Initialize drives the work through LoadSprite and GetSpriteName, and
 * _prefabResults collects the loads until Dispose releases them together.
 */
#include "Restaurant/Level/Modules/Upgrades/CookerUpgradeToolsModule.h"

#include <array>
#include <typeinfo>

#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/Utils/StringUtil.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerFoodView.h"
#include "Restaurant/Level/Modules/Tools/Raw/RawMainFoodLogic1View.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Core/EnumNames.h"
#include "engine/Render/Sprite.h"

namespace game {

namespace {

// None and values outside the enum both give "None".
const char* FoodTypeName(CookerFoodType type) {
  switch (type) {
    case CookerFoodType::Raw:
      return "Raw";
    case CookerFoodType::Fried:
      return "Fried";
    case CookerFoodType::Burnt:
      return "Burnt";
    case CookerFoodType::None:
      break;
  }
  return "None";
}

}  // namespace

void CookerUpgradeToolsModule::Initialize() {
  for (RawMainFoodLogic1View* stock : _view->Modules) {
    if (stock == nullptr) continue;
    const int level = _shopManager->GetLevel(stock->ToolType, _gameManager->Model().Info);
    // A negative level leaves the stock's food with the pictures it already has.
    if (level < 0) continue;
    // Loaded once per stock and shared by its foods. The order raw, fried, burnt is what
    // ApplyContent receives.
    const std::array<std::shared_ptr<engine::Sprite>, 3> sprites = {
        LoadSprite(stock->Ingredient, level, CookerFoodType::Raw),
        LoadSprite(stock->Ingredient, level, CookerFoodType::Fried),
        LoadSprite(stock->Ingredient, level, CookerFoodType::Burnt)};
    // The exact typeid comparison keeps subclasses of CookerFoodView out, which a dynamic_cast
    // would let in, and makes the static_cast valid.
    for (BaseCookerFoodView* food : stock->Foods) {
      // Mixer food draws its own level rows.
      if (food != nullptr && typeid(*food) == typeid(CookerFoodView))
        static_cast<CookerFoodView*>(food)->ApplyContent(sprites);
    }
  }
}

void CookerUpgradeToolsModule::Dispose() {
  _prefabResults.ReleaseAll();
}

std::shared_ptr<engine::Sprite> CookerUpgradeToolsModule::LoadSprite(Ingredient ingredient, int level,
                                                                     CookerFoodType foodType) {
  return _prefabResults.Load(_prefabManager, GetSpriteName(ingredient, level, foodType));
}

// With bundle folder "B", an ingredient named "X", level 1 and Fried, the result is
// "B/Sprites/CookerUpgrades/X_1_Fried".
std::string CookerUpgradeToolsModule::GetSpriteName(Ingredient ingredient, int level,
                                                    CookerFoodType foodType) const {
  return StringUtil::Format(kUpgradesPath, {_gameManager->Model().BundleName, engine::EnumName(ingredient),
                                            std::to_string(level), FoodTypeName(foodType)});
}

}  // namespace game
