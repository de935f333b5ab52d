#pragma once
// An event token (a dish, a food-rush customer, a die) flying from an order
// along a path into its counter ("Currency/<kind>" icon, silent); it ends
// when the icon has landed. Injected: SpriteManager.
#include <vector>

#include "Main/Managers/EffectManager/EffectAction.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Object.h"

namespace game {

class EntityFlyEffect;

class EntityFlyAction : public EffectAction {
 public:
  static constexpr const char* kIconsPath = "Currency/{0}";

  EntityFlyAction(std::vector<engine::Vector3> positions, EntityType entityType);

  void Dispose() override;

 protected:
  PD_INJECT(EffectAction, &EntityFlyAction::_spriteManager)

  bool Do() override;

  SpriteManager* _spriteManager = nullptr;

 private:
  std::vector<engine::Vector3> _path;
  EntityType _entityType;
  engine::WeakRef<EntityFlyEffect> _effect;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::EntityFlyAction, "Game.Managers.EntityFlyAction")
