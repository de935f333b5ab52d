#pragma once
// A strategy told by two tables, which is how every restaurant kind's
// strategy is written: one row per ingredient (kitchen, cooked or not, shop
// items in order, source path or none), the row for any other ingredient,
// and one row per kitchen (raw food, spot and cooker format paths, the raw
// preparation path or none). An empty path is none.
#include <array>
#include <vector>

#include "Restaurant/Bot/Strategies/AIStrategy.h"

namespace game {

class TableAIStrategy : public AIStrategy {
 public:
  struct IngredientRow {
    Ingredient ingredient = Ingredient::None;
    KitchenType kitchen = KitchenType::Kitchen1;
    bool cooked = false;
    std::vector<ItemUpgradeType> tools;
    std::string source;
  };
  // Any ingredient without a row of its own: never cooked, no source path.
  struct OtherRow {
    KitchenType kitchen = KitchenType::Kitchen1;
    std::vector<ItemUpgradeType> tools;
  };
  struct KitchenRow {
    std::string raw;
    std::string spot;
    std::string grill;
    std::string prepareRaw;
  };
  // Indexed by KitchenType.
  using KitchenRows = std::array<KitchenRow, 3>;

  std::vector<ItemUpgradeType> GetToolsByIngredient(Ingredient ingredient) const override;
  KitchenType GetKitchen(Ingredient ingredient) const override;
  std::string GetRawModuleName(KitchenType kitchen) const override;
  std::string GetSpotModuleName(KitchenType kitchen) const override;
  std::string GetGrillModuleName(KitchenType kitchen) const override;
  std::map<Ingredient, std::string> GetPathesMap() const override;
  bool IsCookingIngredient(Ingredient ingredient) const override;
  std::string TryToPrepareRaw(KitchenType kitchen) const override;

 protected:
  // Short names for the tables of the subclasses.
  using I = Ingredient;
  using K = KitchenType;
  using T = ItemUpgradeType;

  TableAIStrategy(std::vector<IngredientRow> ingredients, OtherRow other, KitchenRows kitchens);

 private:
  const IngredientRow* Row(Ingredient ingredient) const;
  const KitchenRow& Of(KitchenType kitchen) const;

  std::vector<IngredientRow> _ingredients;
  OtherRow _other;
  KitchenRows _kitchens;
};

}  // namespace game
