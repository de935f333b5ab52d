/*
 * Redraws a timed drink machine from its model: a positive duration means running, and that one
 * flag drives the timer, both object lists and the timer image.
 */
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerWithTimerView.h"

#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Image.h"

namespace game {

// Kept empty with the same signature as DrinkMakerView::ApplyContent; the content's renderer and
// stage sprites are ignored.
void DrinkMakerWithTimerView::ApplyContent(const DrinkMakerContent& /*content*/) {}

void DrinkMakerWithTimerView::OnModelChanged(DrinkMakerModel* model) {
  const bool running = model->Duration > 0;
  ToolObjects::SetActive(GoTimer, running);
  for (engine::GameObject* item : GoActiveItems) ToolObjects::SetActive(item, running);
  for (engine::GameObject* item : GoInactiveItems) ToolObjects::SetActive(item, !running);
  // Progress is read only while running, so a stopped machine resets the image to 0 whatever the
  // model would report.
  if (ImgFillTimer != nullptr) ImgFillTimer->SetFillAmount(running ? model->Progress() : 0.0f);
}

void DrinkMakerWithTimerView::DeclareFields(engine::FieldList& f) {
  f.Add("GoActiveItems", &DrinkMakerWithTimerView::GoActiveItems);
  f.Add("GoInactiveItems", &DrinkMakerWithTimerView::GoInactiveItems);
  f.Add("GoTimer", &DrinkMakerWithTimerView::GoTimer);
  f.Add("ImgFillTimer", &DrinkMakerWithTimerView::ImgFillTimer);
  f.Add("SrFillStage", &DrinkMakerWithTimerView::SrFillStage);
}

}  // namespace game

PD_COMPONENT(game::DrinkMakerWithTimerView, "DrinkMakerWithTimerView")
