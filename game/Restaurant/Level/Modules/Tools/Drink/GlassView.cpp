/*
 * Adds a timer to the base glass: each model change updates the timer object, then the base
 * picture, then the timer's fill.
 */
#include "Restaurant/Level/Modules/Tools/Drink/GlassView.h"

#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Image.h"

namespace game {

void GlassView::OnModelChanged(DrinkMakerModel* model) {
  ToolObjects::SetActive(GoTimer, model->Duration > 0);
  BaseGlassView::OnModelChanged(model);
  if (ImgFillTimer != nullptr) ImgFillTimer->SetFillAmount(FillShare(*model));
}

void GlassView::OnComponentDisabled() {
  // The timer is a separate object reference, so it is switched off explicitly here; the next
  // model change with a positive duration shows it again.
  BaseGlassView::OnComponentDisabled();
  ToolObjects::SetActive(GoTimer, false);
}

void GlassView::DeclareFields(engine::FieldList& f) {
  BaseGlassView::DeclareFields(f);
  f.Add("GoTimer", &GlassView::GoTimer);
  f.Add("ImgFillTimer", &GlassView::ImgFillTimer);
}

}  // namespace game

PD_COMPONENT(game::GlassView, "GlassView")
