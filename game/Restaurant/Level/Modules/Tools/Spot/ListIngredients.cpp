/*
 * Lets a list of ingredients be read as a one-key record.
 */
#include "Restaurant/Level/Modules/Tools/Spot/ListIngredients.h"

namespace game {

void ListIngredients::DeclareRecordFields(engine::RecordFields<ListIngredients>& f) {
  f.Add("Ingredients", &ListIngredients::Ingredients);
}

}  // namespace game
