#pragma once
// The checks every shipped restaurant scene must pass, on a copy of its
// template ("Level" a direct child of the copy's root, left inactive):
//
// - every active tool's items (ToolType, GlassToolType, ToolType2, a raw
//   stock's ItemUpgradeType) have a shop row of the kind with an amount of at
//   least 1 at every upgrade level, and the tool's item arrays hold the
//   largest amount (arrays per plate the largest amount of the station's
//   plates, a stock's food views that of the station's pans);
// - per station at most one plate tool, one cooker tool, one drink-family
//   tool (drink machines, bottles, soup pots) and one timed garnish;
// - a raw stock lies after the cooker tool whose pans it binds;
// - a dish icon "{kind}/Dishes/{key}" for every dish of the kind and "None";
// - the play bot's strategy serves every dish of the kind with this layout:
//   each path it taps for the dish resolves, a dish without a cooked
//   ingredient finds a drink-family tool in its kitchen, and its taps (the
//   raw preparation of every step included) land, at the tapped object's
//   position on the topmost tap target, on tools that put each ingredient on
//   a plate in recipe order and serve it (a plate, or a drink tool of a
//   one-ingredient dish).
//
// A dish that some level of the kind orders and the bot cannot serve is an
// error; an unordered one a warning. Messages name the scene, station and
// tool ("FastFood, Kitchen1, Level/Table/Salad (GarnishLogic1View): ...") or
// the dish and the path ("FastFood, dish FF_Potatoes, path Level/Table/Potatoes: ...").
//
//   KitchenSceneCheck check(RestaurantType::FastFood, *restaurant, config);
//   for (const auto& finding : check.Run()) ...
#include <set>
#include <string>
#include <vector>

#include "Main/Config/DishInfo.h"
#include "Main/Config/RestaurantType.h"

namespace engine {
class GameObject;
}

namespace game {

class GameConfig;

namespace test {

class KitchenSceneCheck {
 public:
  struct Finding {
    bool Error = true;
    std::string Text;
  };

  // The dishes of the kind and the names its customer records order come
  // from the configuration; the dish icons are looked up in the data folder.
  KitchenSceneCheck(RestaurantType kind, engine::GameObject& restaurant, const GameConfig& config);

  // Replace what the configuration gave (rule cases on fixtures).
  std::vector<DishInfo> Dishes;
  std::set<std::string> OrderedDishes;

  std::vector<Finding> Run() const;
  // The error texts alone.
  static std::vector<std::string> Errors(const std::vector<Finding>& findings);

 private:
  RestaurantType _kind;
  engine::GameObject& _restaurant;
  const GameConfig& _config;
};

}  // namespace test
}  // namespace game
