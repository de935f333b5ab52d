#pragma once
// The data of a hint bubble that lists rewards: a text and, in insertion
// order, each reward entity with its icon (one entry per entity object).
//
//   auto model = HintWithItemsModel::Create(rewards, *_spriteManager);   // icons "Currency/{type}"
//   model->Text = text;
//   view->SetModel(model);
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Main/Core/Entity.h"
#include "Main/Core/Observable.h"
#include "Main/Managers/SpriteManager/AsyncSprite.h"

namespace game {

class SpriteManager;

class HintWithItemsModel : public Observable {
 public:
  static constexpr const char* kPathSprite = "Currency/{0}";

  using Entry = std::pair<std::shared_ptr<Entity>, std::shared_ptr<AsyncSprite>>;

  static std::shared_ptr<HintWithItemsModel> Create(const std::vector<std::shared_ptr<Entity>>& entities,
                                                    SpriteManager& spriteManager);

  // Adds the entity at the end, or gives an entity already listed its new icon.
  void Add(std::shared_ptr<Entity> entity, std::shared_ptr<AsyncSprite> sprite);
  const std::vector<Entry>& EntityList() const { return _entityList; }

  std::string Text;

 private:
  std::vector<Entry> _entityList;
};

}  // namespace game
