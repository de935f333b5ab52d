#pragma once
// What the play bot knows of one restaurant kind's kitchen: for every
// ingredient the kitchen (of the level's three) that makes it, whether it is
// cooked, the shop items that make it and the scene path of its source; for
// every kitchen the paths of its raw food, its plate spots and its cookers,
// and what to tap each step to prepare raw food. A path with "{0}" takes the
// 1-based number of the spot or cooker (FormatPath). The answers are fixed
// tables of the subclasses (one per restaurant kind); no strategy holds
// state, and the bot makes a new one for every shop visit and level.
//
//   auto strategy = std::make_unique<HotdogsMeatballsStrategy>();
//   strategy->GetKitchen(Ingredient::HotdogsMeatballsMeatballs);                 // Kitchen2
//   AIStrategy::FormatPath(strategy->GetGrillModuleName(KitchenType::Kitchen1), 2);
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Main/Config/Ingredient.h"
#include "Main/Config/ItemUpgradeType.h"
#include "Main/Config/KitchenType.h"
#include "Main/Config/RestaurantType.h"

namespace game {

class Kitchen;
struct DishInfo;

class AIStrategy {
 public:
  static constexpr const char* kBurnProoferButton =
      "CanvasUI/WindowLayer/LevelStart(Clone)/PopupAnimator/Content/back/BoostersPanel/BoostersHolder/"
      "BoosterBurn";

  virtual ~AIStrategy() = default;

  // A new strategy of the restaurant kind; null for None or a value outside the seven kinds.
  static std::unique_ptr<AIStrategy> Create(RestaurantType type);

  // The shop items that make the ingredient, in the table's order (a new array each call).
  virtual std::vector<ItemUpgradeType> GetToolsByIngredient(Ingredient ingredient) const = 0;
  virtual KitchenType GetKitchen(Ingredient ingredient) const = 0;
  virtual std::string GetRawModuleName(KitchenType kitchen) const = 0;
  // Format path of the kitchen's plate spot number {0}.
  virtual std::string GetSpotModuleName(KitchenType kitchen) const = 0;
  // Format path of the kitchen's cooker number {0}.
  virtual std::string GetGrillModuleName(KitchenType kitchen) const = 0;
  // The source path of every ingredient that is not cooked and has one (a new map each call).
  virtual std::map<Ingredient, std::string> GetPathesMap() const = 0;
  virtual bool IsCookingIngredient(Ingredient ingredient) const = 0;
  // The path to tap in every step to prepare raw food of that kitchen; empty for none.
  virtual std::string TryToPrepareRaw(KitchenType kitchen) const = 0;
  // A further readiness condition of a dish; every kind answers true.
  virtual bool IsAllIngredientsReady(const std::vector<Ingredient>& ingredients,
                                     const Kitchen& kitchen) const;
  // The buttons to tap on the level start popup: the burn proofer's.
  virtual std::vector<std::string> GetLevelStartBoosterButtons() const;

  // The first cooked ingredient, in order, into `cookingIngredient` (None
  // and false when there is none).
  bool IsContainsCookingIngredient(const std::vector<Ingredient>& ingredients,
                                   Ingredient& cookingIngredient) const;
  // The first ingredient the bot cannot make: neither cooked nor with a source path.
  std::optional<Ingredient> FindUnmakeableIngredient(const std::vector<Ingredient>& ingredients) const;
  // The error that ends a run on such a dish, naming the dish and the ingredient.
  static std::string UnmakeableDishMessage(const DishInfo& dish, Ingredient ingredient);

  // Every "{0}" of a format path replaced by `number`.
  static std::string FormatPath(const std::string& format, int number);
};

}  // namespace game
