#pragma once
// The glasses whose fill pictures follow the shop's level of one item
// (GlassUpgradeToolModule), with optional front and back pictures per level.
//
// Template fields: "Glasses" (BaseGlassViews), "GlassContents"
// (GlassContent per level), "GlassContentsFrontAndBack"
// (GlassContentFrontAndBack per level, may be empty), "ItemUpgradeType".
#include <vector>

#include "Main/Config/ItemUpgradeType.h"
#include "Main/Core/BehaviourComponent.h"
#include "Restaurant/Level/Modules/Tools/Drink/GlassContent.h"
#include "Restaurant/Level/Modules/Upgrades/GlassContentFrontAndBack.h"

namespace engine {
class FieldList;
}  // namespace engine

namespace game {

class BaseGlassView;
class GlassUpgradeToolView : public BehaviourComponent {
 public:
  std::vector<BaseGlassView*> Glasses;
  std::vector<GlassContent> GlassContents;
  std::vector<GlassContentFrontAndBack> GlassContentsFrontAndBack;
  game::ItemUpgradeType ItemUpgradeType = game::ItemUpgradeType::None;

  static void DeclareFields(engine::FieldList& f);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GlassUpgradeToolView, "Game.Modules.GlassUpgradeToolView")
