#pragma once
// A station's plates: plate i is SrPlates[i], and GoDishes[i] the group of
// the dish pictures drawn on it (the other tools show their pictures in it).
//
// Template fields: "ToolType", "SrPlates" (sprite renderers), "GoDishes"
// (objects), "_kitchen".
#include <vector>

#include "Restaurant/Level/Modules/Tools/IKitchenTool.h"
#include "Restaurant/Level/Modules/Tools/ToolView.h"

namespace engine {
class FieldList;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class SpotView : public ToolView, public IKitchenTool {
 public:
  std::vector<engine::SpriteRenderer*> SrPlates;
  std::vector<engine::GameObject*> GoDishes;

  KitchenType Kitchen() const override { return _kitchen; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  KitchenType _kitchen = KitchenType::Kitchen1;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SpotView, "Game.Restaurant.SpotView")
