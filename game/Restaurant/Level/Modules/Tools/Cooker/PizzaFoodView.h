#pragma once
// The pizza in one oven: each topping's picture shows while the pizza holds
// that topping, in its raw, baked or burnt look; the view's own object
// shows while the oven holds a pizza. _goActives show while a pizza that is
// not burnt bakes, _goInactives while the oven is empty or the pizza burnt.
//
// Template fields: "_pizzaCookers" (PizzaCooker records), "_goActives",
// "_goInactives" (objects).
#include <vector>

#include "Restaurant/Level/Modules/Tools/Cooker/BaseCookerFoodView.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerFoodType.h"
#include "Restaurant/Level/Modules/Tools/Cooker/PizzaCooker.h"
#include "engine/Core/TypeNames.h"

namespace engine {
class FieldList;
class GameObject;
}  // namespace engine

namespace game {

class PizzaFoodView : public BaseCookerFoodView {
 public:
  CookerFoodType Type() const { return _type; }
  void SetMeatSprite(CookerFoodType type);

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnApplyModel(BaseCookerModel* model) override;
  void OnModelChanged(BaseCookerModel* model) override;

 private:
  std::vector<PizzaCooker> _pizzaCookers;
  std::vector<engine::GameObject*> _goActives;
  std::vector<engine::GameObject*> _goInactives;
  CookerFoodType _type = CookerFoodType::None;
};

}  // namespace game

PD_TYPE_NAME(game::PizzaFoodView, "Game.Restaurant.PizzaFoodView")
