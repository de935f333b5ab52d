#pragma once
// The scene part of a kitchen tool, set up in the restaurant scene: the shop
// item the tool is (its number of working items, cooking time and dish price
// come from that item's upgrade row) and, in each subclass, the tool's item
// arrays. Index i of every array of a tool belongs to its item i.
//
// Template field: "ToolType" (the ItemUpgradeType name).
#include "Main/Config/ItemUpgradeType.h"
#include "Main/Core/BehaviourComponent.h"

namespace engine {
class FieldList;
}

namespace game {

class ToolView : public BehaviourComponent {
 public:
  ItemUpgradeType ToolType = ItemUpgradeType::None;

  static void DeclareFields(engine::FieldList& f);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ToolView, "Game.Restaurant.ToolView")
