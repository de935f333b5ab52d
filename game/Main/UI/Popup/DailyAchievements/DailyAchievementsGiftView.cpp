/*
 * Fills a gift marker's caption from its model on a model change; a marker whose template has no
 * title text is left as it is.
 */
#include "Main/UI/Popup/DailyAchievements/DailyAchievementsGiftView.h"

#include "Main/UI/TextOverride.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

void DailyAchievementsGiftView::DeclareFields(engine::FieldList& f) {
  f.Add("_titleText", &DailyAchievementsGiftView::_titleText);
}

void DailyAchievementsGiftView::OnModelChanged(DailyAchievementsGiftModel* model) {
  if (_titleText != nullptr) _titleText->SetText(model->LocalizationTitle);
}

}  // namespace game

PD_COMPONENT(game::DailyAchievementsGiftView, "DailyAchievementsGiftView")
