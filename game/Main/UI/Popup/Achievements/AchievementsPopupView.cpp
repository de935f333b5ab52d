/*
 * Binds the template's fields, turns a click on the gems button into BankInput through the window
 * base, and passes the title and currency model on to their widgets when the popup's model
 * changes.
 */
#include "Main/UI/Popup/Achievements/AchievementsPopupView.h"

#include "Main/UI/ComponentPoolFactory.h"
#include "Main/UI/CurrencyView.h"
#include "Main/UI/TextOverride.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Button.h"

namespace game {

void AchievementsPopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowViewWithModel::DeclareFields(f);
  f.Add("_titleText", &AchievementsPopupView::_titleText);
  f.Add("_currencyView", &AchievementsPopupView::_currencyView);
  f.Add("_gemsButton", &AchievementsPopupView::_gemsButton);
  f.Add("_factory", &AchievementsPopupView::_factory);
}

void AchievementsPopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  AddListener(_gemsButton, AchievementsInput::BankInput);
}

// Each widget is tested first, so a template that leaves one out still shows the other.
void AchievementsPopupView::OnModelChanged(AchievementsPopupModel* model) {
  if (_titleText != nullptr) _titleText->SetText(model->LocalizationTitle);
  if (_currencyView != nullptr) _currencyView->SetModel(model->CurrencyModel);
}

}  // namespace game

PD_COMPONENT(game::AchievementsPopupView, "AchievementsPopupView")
