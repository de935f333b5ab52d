/*
 * Writes a timed booster's duration into its text field, by putting the number in the place of the
 * format's marker.
 */
#include "Main/UI/Popups/LevelStart/SelectTemporaryBoosterView.h"

#include <cstdio>
#include <string>

#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Text.h"

namespace game {

void SelectTemporaryBoosterView::DeclareFields(engine::FieldList& f) {
  f.Add("_txtDuration", &SelectTemporaryBoosterView::_txtDuration);
}

void SelectTemporaryBoosterView::OnModelChanged(SelectTemporaryBoosterModel* model) {
  if (!engine::Object::IsAlive(_txtDuration)) return;
  // The shortest decimal form: 30 gives "30s", 7.5 gives "7.5s".
  char number[32];
  // %g keeps six significant digits, so 1234567 would come out as 1.23457e+06; the buffer has
  // ample room for that form.
  std::snprintf(number, sizeof number, "%g", static_cast<double>(model->Duration));
  std::string text = kDurationFormat;
  // The 3 is the length of "{0}". The format must contain that marker, or replace throws
  // std::out_of_range.
  text.replace(text.find("{0}"), 3, number);
  _txtDuration->SetText(text);
}

}  // namespace game

PD_COMPONENT(game::SelectTemporaryBoosterView, "SelectTemporaryBoosterView")
