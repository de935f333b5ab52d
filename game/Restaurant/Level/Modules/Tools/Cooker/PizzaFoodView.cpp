/*
 * Turns an oven slot's contents and countdown into pictures: each model change picks one bake look
 * for the whole pizza, then shows the toppings it holds in that look. The remembered look then
 * drives the running and idle objects, so it must be set before they are switched.
 */
#include "Restaurant/Level/Modules/Tools/Cooker/PizzaFoodView.h"

#include <algorithm>

#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"

namespace game {

void PizzaFoodView::OnApplyModel(BaseCookerModel* model) {
  BaseCookerFoodView::OnApplyModel(model);
  _type = CookerFoodType::None;
  // The pizza stays hidden until a model change finds food in the oven.
  ToolObjects::SetActive(GetGameObject(), false);
}

void PizzaFoodView::OnModelChanged(BaseCookerModel* model) {
  INGREDIENT_CHANGED.Invoke();
  const bool empty = model->IsEmpty();
  ToolObjects::SetActive(GetGameObject(), !empty);
  // The look follows the countdown even in an empty oven. With BurntDuration 5, 5.1 is raw, 5 down
  // to 0 is baked and anything below 0 is burnt.
  if (model->Duration > model->BurntDuration) {
    SetMeatSprite(CookerFoodType::Raw);
  } else if (model->Duration >= 0) {
    SetMeatSprite(CookerFoodType::Fried);
  } else {
    SetMeatSprite(CookerFoodType::Burnt);
  }
  const bool burnt = _type == CookerFoodType::Burnt;
  for (engine::GameObject* object : _goInactives) ToolObjects::SetActive(object, empty || burnt);
  for (engine::GameObject* object : _goActives) ToolObjects::SetActive(object, !empty && !burnt);
}

void PizzaFoodView::SetMeatSprite(CookerFoodType type) {
  // Without a model the list is empty, so every topping is hidden.
  const std::span<const Ingredient> pizza =
      Model() != nullptr ? Model()->GetIngredients() : std::span<const Ingredient>();
  const auto index = static_cast<size_t>(type);
  for (const PizzaCooker& topping : _pizzaCookers) {
    if (topping.SrFood == nullptr) continue;
    const bool shown = std::find(pizza.begin(), pizza.end(), topping.IngredientsFood) != pizza.end();
    ToolObjects::SetActive(topping.SrFood->GetGameObject(), shown);
    // A topping with no sprite for this look keeps the picture it had.
    if (shown && index < topping.Sprites.size()) ToolObjects::SetSprite(topping.SrFood, topping.Sprites[index]);
  }
  _type = type;
}

void PizzaFoodView::DeclareFields(engine::FieldList& f) {
  f.Add("_pizzaCookers", &PizzaFoodView::_pizzaCookers);
  f.Add("_goActives", &PizzaFoodView::_goActives);
  f.Add("_goInactives", &PizzaFoodView::_goInactives);
}

}  // namespace game

PD_COMPONENT(game::PizzaFoodView, "PizzaFoodView")
