/*
 * Pairs reward entities with their icons for a hint bubble: Create skips null entities, asks the
 * sprite manager for an icon by type name and stores each pair through Add.
 */
#include "Main/UI/Hints/HintWithItemsModel.h"

#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "Main/Utils/StringUtil.h"
#include "engine/Core/EnumNames.h"

namespace game {

std::shared_ptr<HintWithItemsModel> HintWithItemsModel::Create(
    const std::vector<std::shared_ptr<Entity>>& entities, SpriteManager& spriteManager) {
  auto model = std::make_shared<HintWithItemsModel>();
  for (const auto& entity : entities) {
    if (!entity) continue;
    model->Add(entity, spriteManager.GetSprite(StringUtil::Format(kPathSprite, {engine::EnumName(entity->Id)})));
  }
  return model;
}

void HintWithItemsModel::Add(std::shared_ptr<Entity> entity, std::shared_ptr<AsyncSprite> sprite) {
  // Entries match by pointer, not by type: two separate objects with the same Id keep two entries.
  for (auto& entry : _entityList)
    if (entry.first == entity) {
      entry.second = std::move(sprite);
      return;
    }
  _entityList.emplace_back(std::move(entity), std::move(sprite));
}

}  // namespace game
