#include "Main/UI/Bank/BankPopupView.h"

#include "Main/UI/CurrencyView.h"
#include "Main/UI/TextOverride.h"
#include "Main/UI/Windows/TabItemView.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

void BankPopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowView::DeclareFields(f);
  f.Add("_tabs", &BankPopupView::_tabs);
  f.Add("_tabContainer", &BankPopupView::_tabContainer);
  f.Add("_currencyView", &BankPopupView::_currencyView);
  f.Add("_txtGems", &BankPopupView::_txtGems);
  f.Add("_txtBoosters", &BankPopupView::_txtBoosters);
  f.Add("_txtRemoveAds", &BankPopupView::_txtRemoveAds);
}

void BankPopupView::SetTexts(const std::string& gems, const std::string& boosters, const std::string& removeAds) {
  if (engine::Object::IsAlive(_txtGems)) _txtGems->SetText(gems);
  if (engine::Object::IsAlive(_txtBoosters)) _txtBoosters->SetText(boosters);
  if (engine::Object::IsAlive(_txtRemoveAds)) _txtRemoveAds->SetText(removeAds);
}

}  // namespace game

PD_COMPONENT(game::BankPopupView, "BankPopupView")
