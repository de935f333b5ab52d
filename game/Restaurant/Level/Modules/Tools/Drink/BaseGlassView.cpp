/*
 * Turns a drink's progress into one of the glass's stage sprites at each model change. The stages
 * come from the template or from ApplyContent, which replaces the whole list but draws nothing
 * until the next change.
 */
#include "Restaurant/Level/Modules/Tools/Drink/BaseGlassView.h"

#include <cmath>

#include "Restaurant/Level/Modules/Tools/Drink/GlassContent.h"
#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"

namespace game {

void BaseGlassView::Awake() {
  // Without a fill renderer the scale stays 1.
  if (SrFillStage != nullptr) _scale = SrFillStage->GetTransform()->LocalScale().x;
}

void BaseGlassView::ApplyContent(const GlassContent& content) { _sprtFillStages = content.SprtFillStages; }

float BaseGlassView::FillShare(const DrinkMakerModel& model) {
  const float progress = model.Progress();
  // NaN is the only value unequal to itself.
  return progress == progress ? progress : 0.0f;
}

void BaseGlassView::OnModelChanged(DrinkMakerModel* model) {
  const size_t count = _sprtFillStages.size();
  if (count == 0) return;
  // An empty last slot takes the picture the renderer holds now. This has to come before SetSprite
  // below, which would overwrite that picture.
  if (_sprtFillStages.back() == nullptr && SrFillStage != nullptr) _sprtFillStages.back() = SrFillStage->GetSprite();
  // With five stages, a share of 0.6 gives floor(2.4) = stage 2 and a share of 1 gives stage 4;
  // the min below holds a share above 1 at the last stage.
  const auto index = static_cast<size_t>(std::floor(FillShare(*model) * static_cast<float>(count - 1)));
  ToolObjects::SetSprite(SrFillStage, _sprtFillStages[std::min(index, count - 1)]);
}

void BaseGlassView::DeclareFields(engine::FieldList& f) {
  f.Add("SrFillStage", &BaseGlassView::SrFillStage);
  f.Add("_sprtFillStages", &BaseGlassView::_sprtFillStages);
}

}  // namespace game

PD_COMPONENT(game::BaseGlassView, "BaseGlassView")
