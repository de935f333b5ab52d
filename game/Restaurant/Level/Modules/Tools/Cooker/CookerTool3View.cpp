/*
 * Prepares the batch cooker's scene data: it names the fields a template can fill and, on waking,
 * records how wide each container is drawn. The recorded widths share the container index, so a
 * show animation can return container i to its own size. Being taken in Awake, they come before
 * later scaling.
 */
#include "Restaurant/Level/Modules/Tools/Cooker/CookerTool3View.h"

#include "Restaurant/Level/Modules/Tools/Cooker/CookerTimerView.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

void CookerTool3View::Awake() {
  Scales.clear();
  // A missing container still gets an entry, 1, so that Scales[i] keeps belonging to SrGlasses[i].
  for (engine::SpriteRenderer* glass : SrGlasses)
    Scales.push_back(glass != nullptr ? glass->GetTransform()->LocalScale().x : 1.0f);
}

void CookerTool3View::DeclareFields(engine::FieldList& f) {
  ToolView::DeclareFields(f);
  f.Add("GlassToolType", &CookerTool3View::GlassToolType);
  f.Add("Timer", &CookerTool3View::Timer);
  f.Add("SrGlasses", &CookerTool3View::SrGlasses);
  f.Add("SrMachine", &CookerTool3View::SrMachine);
  f.Add("Plates", &CookerTool3View::Plates);
  f.Add("Ingredient", &CookerTool3View::Ingredient);
  f.Add("GoActives", &CookerTool3View::GoActives);
  f.Add("GoInactives", &CookerTool3View::GoInactives);
  f.Add("_kitchen", &CookerTool3View::_kitchen);
}

}  // namespace game

PD_COMPONENT(game::CookerTool3View, "CookerTool3View")
