#pragma once
// One booster of the bag ("Popups/BoosterPack/BoosterInBag"): its name,
// icon (grey while locked) and owned count; a tap on "_button" raises
// CLICKED with the booster's type while the view is enabled.
#include <memory>

#include "Main/Core/BehaviourWithModel.h"
#include "Main/Core/Event.h"
#include "Restaurant/Level/UI/Popups/BoosterPack/BoosterInBagModel.h"

namespace engine {
class Button;
class FieldList;
class Material;
class Text;
}  // namespace engine

namespace game {

class ImageOverride;

class BoosterInBagView : public BehaviourWithModel<BoosterInBagModel> {
 public:
  Event<BoosterType> CLICKED;

  engine::Button* Button() const { return _button; }
  engine::Text* TitleText() const { return _titleText; }
  engine::Text* CountText() const { return _countText; }
  ImageOverride* Icon() const { return _icon; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnModelChanged(BoosterInBagModel* model) override;

 private:
  void OnButtonClick();

  engine::Button* _button = nullptr;
  engine::Text* _titleText = nullptr;
  ImageOverride* _icon = nullptr;
  engine::Text* _countText = nullptr;
  std::shared_ptr<engine::Material> _blackAndWhiteMaterial;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BoosterInBagView, "Game.Restaurant.BoosterInBagView")
