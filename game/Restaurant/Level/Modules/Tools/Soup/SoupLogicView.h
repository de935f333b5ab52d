#pragma once
// A soup pot: the pot and its progress glass, its tap target, the bowls
// (index i is bowl i) and their places, and whether the pot starts by
// itself whenever a bowl is free.
//
// Template fields: "ToolType" (the pot's upgrade item), "GlassToolType" (the
// bowls' item, which prices the soup), "Ingredient", "DrinkMaker"
// (DrinkMakerView), "DrinkMakerGlass" (GlassView), "SrGlasses" (sprite
// renderers), "SrMachine" (sprite renderer), "Plates" (objects),
// "IsAutomatic", "AnimateByWidth", "_kitchen".
#include <vector>

#include "Main/Config/Ingredient.h"
#include "Restaurant/Level/Modules/Tools/IKitchenTool.h"
#include "Restaurant/Level/Modules/Tools/ToolView.h"

namespace engine {
class FieldList;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class DrinkMakerView;
class GlassView;

class SoupLogicView : public ToolView, public IKitchenTool {
 public:
  ItemUpgradeType GlassToolType = ItemUpgradeType::None;
  DrinkMakerView* DrinkMaker = nullptr;
  GlassView* DrinkMakerGlass = nullptr;
  std::vector<engine::SpriteRenderer*> SrGlasses;
  engine::SpriteRenderer* SrMachine = nullptr;
  std::vector<engine::GameObject*> Plates;
  game::Ingredient Ingredient = game::Ingredient::None;
  bool IsAutomatic = false;
  // A tapped start pulses the pot's width, not its height.
  bool AnimateByWidth = false;
  // Each bowl's local x scale when the view woke.
  std::vector<float> Scales;

  KitchenType Kitchen() const override { return _kitchen; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;

  KitchenType _kitchen = KitchenType::Kitchen1;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SoupLogicView, "Game.Restaurant.SoupLogicView")
