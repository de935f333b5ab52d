/*
 * Binds an item and the image that shows its upgrade to template names.
 */
#include "Restaurant/Level/Order/OrderDishData.h"

#include "engine/UI/Image.h"

namespace game {

void OrderDishData::DeclareRecordFields(engine::RecordFields<OrderDishData>& f) {
  f.Add("Type", &OrderDishData::Type);
  f.Add("Item", &OrderDishData::Item);
}

}  // namespace game
