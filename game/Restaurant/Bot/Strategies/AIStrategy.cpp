/*
 * Chooses the strategy object for a restaurant kind and supplies the logic that all kinds share on
 * top of their own answers. The ingredient helpers call the virtual IsCookingIngredient and
 * GetPathesMap, so their results follow the subclass. FormatPath turns the path patterns that
 * subclasses return into paths of one numbered object.
 */
#include "Restaurant/Bot/Strategies/AIStrategy.h"

#include "Main/Config/DishInfo.h"
#include "Restaurant/Bot/Strategies/FastFoodAIStrategy.h"
#include "Restaurant/Bot/Strategies/FishChickenAIStrategy.h"
#include "Restaurant/Bot/Strategies/HotdogsMeatballsStrategy.h"
#include "Restaurant/Bot/Strategies/JuicesAiStrategy.h"
#include "Restaurant/Bot/Strategies/MexicanAIStrategy.h"
#include "Restaurant/Bot/Strategies/RibsWafflesAIStrategy.h"
#include "Restaurant/Bot/Strategies/SeafoodAIStrategy.h"
#include "engine/Core/EnumNames.h"

namespace game {

std::unique_ptr<AIStrategy> AIStrategy::Create(RestaurantType type) {
  // There is no default label, so a compiler with switch warnings on can point out a newly added
  // kind. Values that match no case reach the final return.
  switch (type) {
    case RestaurantType::FastFood:
      return std::make_unique<FastFoodAIStrategy>();
    case RestaurantType::HotdogsMeatballs:
      return std::make_unique<HotdogsMeatballsStrategy>();
    case RestaurantType::Seafood:
      return std::make_unique<SeafoodAIStrategy>();
    case RestaurantType::Juices:
      return std::make_unique<JuicesAiStrategy>();
    case RestaurantType::RibsWaffles:
      return std::make_unique<RibsWafflesAIStrategy>();
    case RestaurantType::Mexican:
      return std::make_unique<MexicanAIStrategy>();
    case RestaurantType::FishChicken:
      return std::make_unique<FishChickenAIStrategy>();
    case RestaurantType::None:
      break;
  }
  return nullptr;
}

bool AIStrategy::IsAllIngredientsReady(const std::vector<Ingredient>&, const Kitchen&) const {
  return true;
}

std::vector<std::string> AIStrategy::GetLevelStartBoosterButtons() const {
  return {kBurnProoferButton};
}

bool AIStrategy::IsContainsCookingIngredient(const std::vector<Ingredient>& ingredients,
                                             Ingredient& cookingIngredient) const {
  for (Ingredient ingredient : ingredients) {
    if (IsCookingIngredient(ingredient)) {
      cookingIngredient = ingredient;
      return true;
    }
  }
  cookingIngredient = Ingredient::None;
  return false;
}

std::optional<Ingredient> AIStrategy::FindUnmakeableIngredient(
    const std::vector<Ingredient>& ingredients) const {
  // The map is built anew by each call, so it is fetched once before the loop.
  const std::map<Ingredient, std::string> sources = GetPathesMap();
  for (Ingredient ingredient : ingredients) {
    // Cooked ingredients are tested first because they have no source path and would otherwise be
    // reported as unmakeable.
    if (!IsCookingIngredient(ingredient) && sources.count(ingredient) == 0) return ingredient;
  }
  return std::nullopt;
}

std::string AIStrategy::UnmakeableDishMessage(const DishInfo& dish, Ingredient ingredient) {
  return "The bot cannot make " + engine::EnumName(ingredient) + " of the dish " + dish.Name +
         ": no cooker makes it and no source path is known for it";
}

std::string AIStrategy::FormatPath(const std::string& format, int number) {
  static const std::string kSlot = "{0}";
  const std::string value = std::to_string(number);
  std::string out;
  size_t from = 0;
  // The search runs over the format, not the output, and resumes behind each slot:
  // "Spot_{0}/Spot_{0}/StickPlate" with 2 becomes "Spot_2/Spot_2/StickPlate". A format without a
  // slot comes back unchanged through the last append.
  for (size_t at = format.find(kSlot); at != std::string::npos; at = format.find(kSlot, from)) {
    out.append(format, from, at - from);
    out += value;
    from = at + kSlot.size();
  }
  out.append(format, from, std::string::npos);
  return out;
}

}  // namespace game
