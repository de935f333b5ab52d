/*
 * Writes the three balances of the bound currency model into their labels, all of them again on
 * every change.
 */
#include "Main/UI/CurrencyView.h"

#include <string>

#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Text.h"

namespace game {

namespace {

void SetCount(engine::Text* text, int count) {
  // A label that is absent or already destroyed is skipped, so the others still update.
  if (engine::Object::IsAlive(text)) text->SetText(std::to_string(count));
}

}  // namespace

void CurrencyView::OnModelChanged(CurrencyModel* model) {
  SetCount(_txtCoins, model->Coins);
  SetCount(_txtGems, model->Gems);
  SetCount(_txtFameBucks, model->FameBucks);
}

void CurrencyView::DeclareFields(engine::FieldList& f) {
  f.Add("_txtCoins", &CurrencyView::_txtCoins);
  f.Add("_txtGems", &CurrencyView::_txtGems);
  f.Add("_txtFameBucks", &CurrencyView::_txtFameBucks);
}

}  // namespace game

PD_COMPONENT(game::CurrencyView, "CurrencyView")
