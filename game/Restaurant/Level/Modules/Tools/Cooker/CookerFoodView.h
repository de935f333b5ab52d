#pragma once
// Food in a pan drawn as one sprite per look (raw, fried, burnt), with steam
// while it is in the pan and not burnt, smoke while cooked food is about to
// burn and a burnt mark once it has. The view's own object shows while the
// pan holds food.
//
// Template fields: "_typeFoodSprites" (three sprites: raw, fried, burnt),
// "_srFood" (sprite renderer), "_goSmokes", "_goActives", "_goInactives"
// (objects), "_goBurntSmoke", "_goBurnt" (objects, may be left out).
#include <memory>
#include <span>
#include <vector>

#include "Restaurant/Level/Modules/Tools/Cooker/BaseCookerFoodView.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerFoodType.h"

namespace engine {
class FieldList;
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CookerFoodView : public BaseCookerFoodView {
 public:
  CookerFoodType Type() const { return _type; }
  // Replaces the three food sprites (the cooker upgrade's pictures).
  void ApplyContent(std::span<const std::shared_ptr<engine::Sprite>> sprites);
  void SetMeatSprite(CookerFoodType type);

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnApplyModel(BaseCookerModel* model) override;
  void OnModelChanged(BaseCookerModel* model) override;
  void OnComponentDisabled() override;

 private:
  void HideSmokes();
  void SetSmokes(bool active);

  std::vector<std::shared_ptr<engine::Sprite>> _typeFoodSprites;
  engine::SpriteRenderer* _srFood = nullptr;
  std::vector<engine::GameObject*> _goSmokes;
  engine::GameObject* _goBurntSmoke = nullptr;
  engine::GameObject* _goBurnt = nullptr;
  std::vector<engine::GameObject*> _goActives;
  std::vector<engine::GameObject*> _goInactives;
  CookerFoodType _type = CookerFoodType::None;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CookerFoodView, "Game.Restaurant.CookerFoodView")
