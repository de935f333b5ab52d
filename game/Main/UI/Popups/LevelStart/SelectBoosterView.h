#pragma once
// One booster slot of the pre-level popups. Set in the template: the slot's
// booster (Type), its tap button, its icon with the open and the locked
// sprite. Drawn from its model: the recommended mark, the owned count while
// the booster is open and owned, the buy mark while it is open and not owned,
// the icon's open or locked sprite, and the chosen labels while it is chosen.
// While a win streak makes the booster a timed one, the slot's timed view
// ("_temporaryBooster") shows with the slot's TemporaryModel, unless the slot
// is locked.
#include <memory>
#include <vector>

#include "Main/Core/BehaviourWithModel.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "Main/UI/Popups/LevelStart/SelectBoosterModel.h"
#include "Main/UI/Popups/LevelStart/SelectTemporaryBoosterView.h"

namespace engine {
class Button;
class FieldList;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace game {

class SelectBoosterView : public BehaviourWithModel<SelectBoosterModel> {
 public:
  engine::Button* ChooseButton() const { return _chooseButton; }
  EntityType Type() const { return _type; }
  engine::Image* BoosterImage() const { return _boosterImage; }
  engine::Transform* UiKeyPosition() const { return _uiKeyPosition; }
  // The model's booster (None without a model).
  EntityType BoosterType() const;
  SelectTemporaryBoosterView* TemporaryBooster() const { return _temporaryBooster; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnModelChanged(SelectBoosterModel* model) override;

 private:
  engine::Button* _chooseButton = nullptr;
  EntityType _type = EntityType::None;
  engine::Image* _boosterImage = nullptr;
  engine::Transform* _uiKeyPosition = nullptr;
  std::shared_ptr<engine::Sprite> _defaultSprite;
  std::shared_ptr<engine::Sprite> _closedSprite;
  std::vector<engine::GameObject*> _selectedBoosterLabels;
  engine::GameObject* _recommended = nullptr;
  engine::GameObject* _buyButton = nullptr;
  engine::GameObject* _countBooster = nullptr;
  engine::Text* _countBoosterText = nullptr;
  SelectTemporaryBoosterView* _temporaryBooster = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SelectBoosterView, "Game.UI.SelectBoosterView")
