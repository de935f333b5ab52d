/*
 * Fills a hint bubble from its model: the text goes to the base view, and each entity and icon
 * pair becomes a tile taken from the pool. Every model change rebuilds the whole row, and
 * disabling the view empties it.
 */
#include "Main/UI/Hints/HintWithItemsView.h"

#include "Main/Managers/StorageManager/EntityType.h"
#include "Main/UI/ComponentPoolFactory.h"
#include "Main/UI/Rewards/PurchaseCompleteView.h"
#include "Main/Utils/StringUtil.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

std::string HintWithItemsView::CountText(const Entity& entity) {
  switch (entity.Id) {
    // A key shows "x1" whatever its Count is; 30 of unlimited lives gives "30min", and 5 of
    // another type "x5".
    case EntityType::Key:
      return StringUtil::Format(kPattern, {"1"});
    case EntityType::UnlimitedLives:
      return StringUtil::Format(kUnlimitedLivesPattern, {std::to_string(entity.Count)});
    default:
      return StringUtil::Format(kPattern, {std::to_string(entity.Count)});
  }
}

void HintWithItemsView::OnModelChanged(HintWithItemsModel* model) {
  SetInfoText(model->Text);
  // Tiles of the previous state go back first, otherwise each change would append a second row to
  // the old one.
  ReleaseItems();
  if (!engine::Object::IsAlive(_pool)) return;
  for (const auto& [entity, sprite] : model->EntityList()) {
    auto* item = _pool->Get<PurchaseCompleteView>();
    if (item == nullptr) continue;
    auto tile = std::make_shared<PurchaseCompleteModel>();
    tile->Type = entity->Id;
    tile->Count = entity->Count;
    tile->CountText = CountText(*entity);
    tile->Icon = sprite;
    item->SetModel(std::move(tile));
  }
}

void HintWithItemsView::OnComponentDisabled() {
  SetModel(nullptr);
  ReleaseItems();
}

void HintWithItemsView::ReleaseItems() {
  if (engine::Object::IsAlive(_pool)) _pool->ReleaseAllInstances();
}

void HintWithItemsView::DeclareFields(engine::FieldList& f) {
  HintView::DeclareFields(f);
  f.Add("_pool", &HintWithItemsView::_pool);
}

}  // namespace game

PD_COMPONENT(game::HintWithItemsView, "HintWithItemsView")
