#pragma once
// One topping's picture in a pizza oven: the renderer that draws it, the
// topping it stands for and its sprites by CookerFoodType (raw, baked,
// burnt). A value record of the scene: "SrFood", "IngredientsFood",
// "Sprites".
#include <memory>
#include <vector>

#include "Main/Config/Ingredient.h"
#include "engine/Resources/FieldTraits.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

struct PizzaCooker {
  engine::SpriteRenderer* SrFood = nullptr;
  Ingredient IngredientsFood = Ingredient::None;
  std::vector<std::shared_ptr<engine::Sprite>> Sprites;

  static void DeclareRecordFields(engine::RecordFields<PizzaCooker>& f);
};

}  // namespace game
