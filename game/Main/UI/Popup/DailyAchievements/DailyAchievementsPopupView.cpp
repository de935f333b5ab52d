/*
 * Binds the daily-tasks popup's widgets to the template and copies each new model into them. The
 * gift button sends CollectGiftInput through the listener that the base window view manages, so
 * nothing here decides what collecting does. Each widget is tested for null before it is written,
 * so a template lacking one still shows the rest.
 */
#include "Main/UI/Popup/DailyAchievements/DailyAchievementsPopupView.h"

#include <cmath>

#include "Main/UI/CurrencyView.h"
#include "Main/UI/TextOverride.h"
#include "Main/Utils/DateUtils.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Button.h"
#include "engine/UI/Slider.h"

namespace game {

void DailyAchievementsPopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowViewWithModel::DeclareFields(f);
  f.Add("_titleText", &DailyAchievementsPopupView::_titleText);
  f.Add("_timerText", &DailyAchievementsPopupView::_timerText);
  f.Add("TasksContainer", &DailyAchievementsPopupView::_tasksContainer);
  f.Add("GiftViews", &DailyAchievementsPopupView::_giftViews);
  f.Add("_giftBar", &DailyAchievementsPopupView::_giftBar);
  f.Add("_collectGiftButton", &DailyAchievementsPopupView::_collectGiftButton);
  f.Add("_currencyView", &DailyAchievementsPopupView::_currencyView);
}

// A progress within 0.01 of 1 is replaced by 0.8, the tolerance absorbing float error: 0.995 and
// 1.0 both give 0.8, while 0.5 and 2.0 pass unchanged.
float DailyAchievementsPopupView::GiftBarValue(float progress) {
  return std::fabs(progress - 1.0f) <= 0.01f ? kSliderCorrestion : progress;
}

void DailyAchievementsPopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  AddListener(_collectGiftButton, DailyAchievementsInput::CollectGiftInput);
}

void DailyAchievementsPopupView::OnModelChanged(DailyAchievementsPopupModel* model) {
  if (_titleText != nullptr) _titleText->SetText(model->LocalizationTitle);
  if (_giftBar != nullptr) _giftBar->SetValue(GiftBarValue(model->Progress));
  if (_timerText != nullptr) _timerText->SetText(DateUtils::DateToHHMMSS(model->TimerValue));
  if (_currencyView != nullptr) _currencyView->SetModel(model->CurrencyModel);
}

}  // namespace game

PD_COMPONENT(game::DailyAchievementsPopupView, "DailyAchievementsPopupView")
