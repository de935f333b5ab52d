#pragma once
// A pizza station's plates, where a pizza is put together raw: plate i is
// SrPlates[i], GoDishes[i] the group of the pictures drawn on it.
//
// Template fields: "ToolType", "SrPlates" (sprite renderers), "GoDishes"
// (objects), "_kitchen".
#include <vector>

#include "Restaurant/Level/Modules/Tools/IKitchenTool.h"
#include "Restaurant/Level/Modules/Tools/ToolView.h"
#include "engine/Core/TypeNames.h"

namespace engine {
class FieldList;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class SpotPizzaView : public ToolView, public IKitchenTool {
 public:
  std::vector<engine::SpriteRenderer*> SrPlates;
  std::vector<engine::GameObject*> GoDishes;

  KitchenType Kitchen() const override { return _kitchen; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  KitchenType _kitchen = KitchenType::Kitchen1;
};

}  // namespace game

PD_TYPE_NAME(game::SpotPizzaView, "Game.Restaurant.SpotPizzaView")
