/*
 * Switches scene objects on and off so that each record's lists match its item's shop level.
 */
#include "Restaurant/Level/Modules/Upgrades/UnlockedToolsModule.h"

#include <array>
#include <vector>

#include "Main/Managers/ShopManager/ShopManager.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Scene/GameObject.h"

namespace game {

namespace {

void SetActive(const std::vector<engine::GameObject*>& objects, bool active) {
  for (engine::GameObject* object : objects)
    if (object != nullptr) object->SetActive(active);
}

}  // namespace

void UnlockedToolsModule::Initialize() {
  for (const UnlockedToolData& data : _view->Datas) {
    const std::array<const std::vector<engine::GameObject*>*, 3> levels = {
        &data.Level1ActiveObjects, &data.Level2ActiveObjects, &data.Level3ActiveObjects};
    // Hiding all three lists before showing one lets an object belong to several levels: listed
    // for levels 0 and 1, at level 1 it is hidden twice and then shown. Hiding the other lists
    // afterwards would switch it off again.
    for (const auto* objects : levels) SetActive(*objects, false);
    const int level = _shopManager->GetLevel(data.Type, _gameManager->Model().Info);
    if (level >= 0 && level < static_cast<int>(levels.size()))
      SetActive(*levels[static_cast<size_t>(level)], true);
  }
}

}  // namespace game
