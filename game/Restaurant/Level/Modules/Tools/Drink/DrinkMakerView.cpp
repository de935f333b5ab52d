/*
 * Redraws a drink machine from its model. ApplyContent swaps in the stage pictures of an upgrade,
 * and OnModelChanged later turns the model's duration and progress into object visibility and one
 * of those pictures.
 */
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerView.h"

#include <cmath>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Restaurant/Level/Modules/Tools/Cooker/DrinkMakerContent.h"
#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "engine/Core/TypeNames.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"

namespace game {

void DrinkMakerView::ApplyContent(const DrinkMakerContent& content) {
  if (SrFillStage == nullptr) SrFillStage = content.SrFillStage;
  // The list is replaced but nothing is redrawn, so the new pictures appear at the next
  // OnModelChanged.
  _sprtFillStages = content.SprtFillStages;
}

void DrinkMakerView::OnModelChanged(DrinkMakerModel* model) {
  const bool running = model->Duration > 0;
  for (engine::GameObject* item : GoActiveItems) {
    if (item == nullptr) {
      Log::Warning(Channel::Restaurant, this,
                   "Missing asset" + Name() + " (" + engine::TypeNames::FullOfObject(*this) + ")");
      continue;
    }
    ToolObjects::SetActive(item, running);
  }
  for (engine::GameObject* item : GoInactiveItems) ToolObjects::SetActive(item, !running);
  const size_t count = _sprtFillStages.size();
  // With no sprites, count - 1 would wrap around to a huge unsigned index.
  if (count == 0 || SrFillStage == nullptr) return;
  const float progress = running ? model->Progress() : 0.0f;
  // Rounding up leaves stage 0 as soon as progress is above zero: with 5 sprites, 0.1 gives
  // ceil(0.4) = 1, 0.5 gives 2 and 1.0 gives 4. The min below keeps progress above 1 on the last
  // sprite.
  const auto index = static_cast<size_t>(std::ceil(progress * static_cast<float>(count - 1)));
  ToolObjects::SetSprite(SrFillStage, _sprtFillStages[std::min(index, count - 1)]);
}

void DrinkMakerView::DeclareFields(engine::FieldList& f) {
  f.Add("GoActiveItems", &DrinkMakerView::GoActiveItems);
  f.Add("GoInactiveItems", &DrinkMakerView::GoInactiveItems);
  f.Add("SrFillStage", &DrinkMakerView::SrFillStage);
  f.Add("_sprtFillStages", &DrinkMakerView::_sprtFillStages);
}

}  // namespace game

PD_COMPONENT(game::DrinkMakerView, "DrinkMakerView")
