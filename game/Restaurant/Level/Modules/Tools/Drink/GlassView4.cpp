/*
 * Redraws a glass that can be full, filling or hidden, using its current sprite and active flag as
 * the memory of which one it is.
 */
#include "Restaurant/Level/Modules/Tools/Drink/GlassView4.h"

#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"

namespace game {

void GlassView4::OnModelChanged(DrinkMakerModel* model) {
  engine::GameObject* glass = GetGameObject();
  const bool shown = glass->ActiveSelf();
  // A hidden glass never counts as full, even if it still holds the last stage, so it gets
  // refilled.
  const bool full = shown && SrFillStage != nullptr && !_sprtFillStages.empty() &&
                    SrFillStage->GetSprite() != nullptr && SrFillStage->GetSprite() == _sprtFillStages.back();
  for (engine::GameObject* pouring : _pourings) ToolObjects::SetActive(pouring, model->Duration > 0 && !full);
  if (!shown) {
    // The picture is reset before activation so the old full one does not reappear.
    if (!_sprtFillStages.empty()) ToolObjects::SetSprite(SrFillStage, _sprtFillStages.front());
    glass->SetActive(true);
  }
  // Skipping the base redraw keeps the last stage while the next round's progress starts low.
  if (full) return;
  BaseGlassView::OnModelChanged(model);
}

void GlassView4::DeclareFields(engine::FieldList& f) {
  BaseGlassView::DeclareFields(f);
  f.Add("_pourings", &GlassView4::_pourings);
}

}  // namespace game

PD_COMPONENT(game::GlassView4, "GlassView4")
