/*
 * Answers the bot's questions about a restaurant by looking them up in tables that are set once,
 * in the constructor. Questions about an ingredient go through Row and fall back to the row for
 * other ingredients; questions about a kitchen go through Of. The lookups change nothing.
 */
#include "Restaurant/Bot/Strategies/TableAIStrategy.h"

namespace game {

TableAIStrategy::TableAIStrategy(std::vector<IngredientRow> ingredients, OtherRow other, KitchenRows kitchens)
    : _ingredients(std::move(ingredients)), _other(std::move(other)), _kitchens(std::move(kitchens)) {}

// Returns the first match, or null for an unlisted ingredient. The pointer refers into
// _ingredients, so it must not outlive the strategy.
const TableAIStrategy::IngredientRow* TableAIStrategy::Row(Ingredient ingredient) const {
  for (const IngredientRow& row : _ingredients) {
    if (row.ingredient == ingredient) return &row;
  }
  return nullptr;
}

// A value outside the table, such as 3, gets the first row, so callers always have a row to read.
const TableAIStrategy::KitchenRow& TableAIStrategy::Of(KitchenType kitchen) const {
  const auto index = static_cast<size_t>(kitchen);
  return index < _kitchens.size() ? _kitchens[index] : _kitchens[0];
}

std::vector<ItemUpgradeType> TableAIStrategy::GetToolsByIngredient(Ingredient ingredient) const {
  const IngredientRow* row = Row(ingredient);
  return row != nullptr ? row->tools : _other.tools;
}

KitchenType TableAIStrategy::GetKitchen(Ingredient ingredient) const {
  const IngredientRow* row = Row(ingredient);
  return row != nullptr ? row->kitchen : _other.kitchen;
}

std::string TableAIStrategy::GetRawModuleName(KitchenType kitchen) const {
  return Of(kitchen).raw;
}

std::string TableAIStrategy::GetSpotModuleName(KitchenType kitchen) const {
  return Of(kitchen).spot;
}

std::string TableAIStrategy::GetGrillModuleName(KitchenType kitchen) const {
  return Of(kitchen).grill;
}

// Cooked rows stay out even if they have a source. Should an ingredient be listed twice, the later
// path wins here, whereas Row takes the earlier row.
std::map<Ingredient, std::string> TableAIStrategy::GetPathesMap() const {
  std::map<Ingredient, std::string> map;
  for (const IngredientRow& row : _ingredients) {
    if (!row.cooked && !row.source.empty()) map[row.ingredient] = row.source;
  }
  return map;
}

bool TableAIStrategy::IsCookingIngredient(Ingredient ingredient) const {
  const IngredientRow* row = Row(ingredient);
  return row != nullptr && row->cooked;
}

std::string TableAIStrategy::TryToPrepareRaw(KitchenType kitchen) const {
  return Of(kitchen).prepareRaw;
}

}  // namespace game
