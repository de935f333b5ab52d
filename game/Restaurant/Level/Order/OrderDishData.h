#pragma once
// One picture of a dish icon that shows an upgradable kitchen item: the item
// and the image its current upgrade is drawn in. A value record of the dish
// icon's template.
#include "Main/Config/ItemUpgradeType.h"
#include "engine/Resources/FieldTraits.h"

namespace engine {
class Image;
}

namespace game {

struct OrderDishData {
  ItemUpgradeType Type = ItemUpgradeType::None;
  engine::Image* Item = nullptr;

  static void DeclareRecordFields(engine::RecordFields<OrderDishData>& f);
};

}  // namespace game
