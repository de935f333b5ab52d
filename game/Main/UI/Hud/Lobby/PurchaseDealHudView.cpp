/*
 * Writes the deal model's time and discount into the template's two texts, skipping either one
 * that is not alive.
 */
#include "Main/UI/Hud/Lobby/PurchaseDealHudView.h"

#include <cmath>
#include <string>

#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Text.h"

namespace game {

void PurchaseDealHudView::DeclareFields(engine::FieldList& f) {
  BaseLobbyHudView::DeclareFields(f);
  f.Add("_txtTime", &PurchaseDealHudView::_txtTime);
  f.Add("_txtDiscount", &PurchaseDealHudView::_txtDiscount);
}

void PurchaseDealHudView::OnModelChanged(PurchaseDealHudModel* model) {
  if (engine::Object::IsAlive(_txtTime)) _txtTime->SetText(model->Time);
  if (engine::Object::IsAlive(_txtDiscount)) {
    std::string text = kDiscountFormat;
    // Replaces the three characters of "{0}" with the discount rounded to a whole number: 49.6
    // gives 50, so the text reads "-50%".
    text.replace(text.find("{0}"), 3, std::to_string(static_cast<int>(std::lround(model->Discount))));
    _txtDiscount->SetText(text);
  }
}

}  // namespace game
