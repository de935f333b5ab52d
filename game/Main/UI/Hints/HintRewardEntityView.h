#pragma once
// One reward entry of a hint, placed by its screen: its template names the
// entity type it stands for and a text, which shows "x{count}", or
// "{count}m" for unlimited lives (minutes). Without a text nothing is shown
// and the entity is not kept.
#include <memory>

#include "Main/Core/BehaviourComponent.h"
#include "Main/Core/Entity.h"
#include "Main/Managers/StorageManager/EntityType.h"

namespace engine {
class FieldList;
class Text;
}  // namespace engine

namespace game {

class HintRewardEntityView : public BehaviourComponent {
 public:
  static constexpr const char* kValuePattern = "x{0}";
  static constexpr const char* kLivesPattern = "{0}m";

  EntityType GetEntityType() const { return _entityType; }
  const std::shared_ptr<Entity>& Value() const { return _value; }
  void SetValue(std::shared_ptr<Entity> value);

  static void DeclareFields(engine::FieldList& f);

 private:
  EntityType _entityType = EntityType::None;
  engine::Text* _text = nullptr;
  std::shared_ptr<Entity> _value;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::HintRewardEntityView, "Game.UI.Hints.HintRewardEntityView")
