#pragma once
// Pairs an open order with its bubble and answers which of its dishes a
// finished plate is. The bubble is held as the view that draws the model (not
// owned: the level's pool owns the bubbles).
#include <memory>
#include <span>

#include "Main/Config/DishInfo.h"
#include "Main/Config/Ingredient.h"
#include "Main/Core/IBehaviourWithModel.h"
#include "Main/Core/IDisposable.h"
#include "Restaurant/Domain/IngredientStack.h"
#include "Restaurant/Level/Order/OrderModel.h"

namespace game {

class OrderController : public virtual IDisposable {
 public:
  // Gives the model to the view, which draws it at once. The view may be
  // absent (an order without a bubble).
  OrderController(std::shared_ptr<OrderModel> model, IBehaviourWithModel<OrderModel>* view);

  // Takes the model away from the view.
  void Dispose() override;

  OrderModel& Model() const { return *_model; }
  const std::shared_ptr<OrderModel>& SharedModel() const { return _model; }
  IBehaviourWithModel<OrderModel>* View() const { return _view; }

  // As many dishes served as the order has.
  bool IsCompleted() const;

  // The first dish, in dish order, that is not served yet and equals the plate;
  // -1 when none. The array lists the plate from the top down.
  int GetEqualsDishIndex(std::span<const Ingredient> ingredients) const;
  int GetEqualsDishIndex(const IngredientStack& ingredients) const;

  // Whether the plate is the dish: as many ingredients, the plate's bottom the
  // dish's first ingredient and so on up. `source` lists the plate from the top.
  static bool IsEqualsDishes(std::span<const Ingredient> source, const DishInfo& target);
  static bool IsEqualsDishes(const IngredientStack& source, const DishInfo& target);

 private:
  std::shared_ptr<OrderModel> _model;
  IBehaviourWithModel<OrderModel>* _view;
};

}  // namespace game
