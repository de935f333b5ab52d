/*
 * Compares one restaurant scene with the game config and with the taps the bot's strategy would
 * make, without playing a level, and returns the mismatches as findings marked as errors or
 * warnings. The public class picks out the dishes of its kind and the dishes customers order, then
 * hands them to a Checker made for that one run. The Checker turns each active tool view into a
 * Tool record and a list of tap Targets through Describe, and all its checks read those records.
 * The dish check turns bot paths into points, finds the topmost target there and judges it by
 * role, food and station.
 */
#include "Restaurant/Support/KitchenSceneCheck.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "Main/Config/GameConfig.h"
#include "Main/Config/KitchenType.h"
#include "Restaurant/Bot/BotPathInput.h"
#include "Restaurant/Bot/Strategies/AIStrategy.h"
#include "Restaurant/Level/Modules/Tools/Bottle/BottleModuleView.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerPizzaView.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerTool1View.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerTool3View.h"
#include "Restaurant/Level/Modules/Tools/Cooker/OneAfterAnotherCookerTool1View.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic1View.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic2View.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic3View.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic4View.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerWithTimerView.h"
#include "Restaurant/Level/Modules/Tools/Drink/GlassView.h"
#include "Restaurant/Level/Modules/Tools/Drink/GlassView4.h"
#include "Restaurant/Level/Modules/Tools/Garnish/Garnish3View.h"
#include "Restaurant/Level/Modules/Tools/Garnish/GarnishLogic1View.h"
#include "Restaurant/Level/Modules/Tools/Garnish/GarnishLogic2View.h"
#include "Restaurant/Level/Modules/Tools/Garnish/GarnishLogic3View.h"
#include "Restaurant/Level/Modules/Tools/IKitchenTool.h"
#include "Restaurant/Level/Modules/Tools/Raw/RawMainFoodLogic1View.h"
#include "Restaurant/Level/Modules/Tools/Raw/RawPizzaView.h"
#include "Restaurant/Level/Modules/Tools/Soup/SoupLogicView.h"
#include "Restaurant/Level/Modules/Tools/Spot/Spot2View.h"
#include "Restaurant/Level/Modules/Tools/Spot/SpotPizzaView.h"
#include "Restaurant/Level/Modules/Tools/Spot/SpotView.h"
#include "Restaurant/Level/Modules/Tools/ToolView.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/Paths.h"
#include "engine/Core/TypeNames.h"
#include "engine/Physics2D/Collider2D.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game::test {

namespace {

using Finding = KitchenSceneCheck::Finding;

// Groups the tools that compete for a station's shared models. CheckStations reports two of one
// family in a station, with an exception for some drink machines; Other is exempt and is what a
// view unknown to Describe keeps.
enum class Family { Plate, Cooker, Drink, TimedGarnish, Other };

// What a tap on one of a tool's tap targets does.
enum class Role {
  Plate,       // serves the plate it is
  Pan,         // puts the tool's cooked ingredient on a plate
  Stock,       // puts raw food into the station's pans
  Garnish,     // puts the tool's ingredient on a plate
  Batch,       // starts a batch that comes out on the station's plates
  DrinkServe,  // serves the tool's ingredient as a dish of its own
  DrinkStart,  // starts the tool's machines
};

// What the checks need to know of one tool view. Fields that a class of tool has no use for keep
// their defaults, and the checks read an empty list as nothing to compare.
struct Tool {
  ToolView* View = nullptr;
  std::string Path;
  std::string Class;
  KitchenType Station = KitchenType::Kitchen1;
  Family Kind = Family::Other;
  Ingredient Makes = Ingredient::None;
  // Ingredient::None in this list stands for a plate with nothing on it yet, since the recipe
  // walks start from None.
  std::vector<Ingredient> Linked;  // the tops a plate must show to take it
  bool NeedsStart = false;         // its drinks are made only after a start tap
  // Every item listed here must have a shop row. The first is the view's own ToolType, which also
  // sets the amount for OwnArrays.
  std::vector<ItemUpgradeType> Items;
  // Arrays indexed by the tool's own amount, by plate and by pan.
  std::vector<std::pair<std::string, size_t>> OwnArrays, PlateArrays, PanArrays;
};

// Describe leaves Owner null because it returns the Tool by value and the final address is not
// known yet; the Checker constructor fills it in.
struct Target {
  const Tool* Owner = nullptr;
  Role Does = Role::Plate;
  engine::SpriteRenderer* Renderer = nullptr;
};

// Where a tap lands.
struct Hit {
  std::string Path;
  bool Resolved = false;
  // Points into the Checker's target list, which does not grow after construction. Null means the
  // tap reaches no tool, even when the path resolved.
  const Target* On = nullptr;
};

// Keeps the part after the last dot, so a full name "A.B.SpotView" gives "SpotView"; a name
// without a dot is returned whole.
std::string ClassName(const ToolView& view) {
  std::string full = engine::TypeNames::FullOfObject(view);
  const size_t dot = full.rfind('.');
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

template <class T>
std::pair<std::string, size_t> Array(const char* name, const std::vector<T>& items) {
  return {name, items.size()};
}

// The tool's description and its tap targets in the order its module registers them.
Tool Describe(ToolView& view, std::vector<Target>& targets, const std::string& path) {
  Tool tool;
  tool.View = &view;
  tool.Path = path;
  tool.Class = ClassName(view);
  // A view that is not an IKitchenTool keeps the default station, Kitchen1, and is checked as part
  // of it.
  if (auto* kitchen = dynamic_cast<IKitchenTool*>(&view)) tool.Station = kitchen->Kitchen();
  tool.Items.push_back(view.ToolType);
  // The order of this list matters: when two targets overlap with equal sorting order, Tap picks
  // the one registered first.
  std::vector<std::pair<Role, engine::SpriteRenderer*>> taps;
  if (auto* pans = dynamic_cast<CookerTool1View*>(&view)) {
    tool.Kind = Family::Cooker;
    tool.Makes = pans->Ingredient;
    tool.Linked = {pans->LinkedIngredient};
    tool.OwnArrays = {Array("SrCookers", pans->SrCookers), Array("CookerTimers", pans->CookerTimers)};
    // The derived view is tested inside its base's branch, so it keeps the shared fields and adds
    // one more array to them. Spot2View is handled the same way under SpotView.
    if (auto* stacked = dynamic_cast<OneAfterAnotherCookerTool1View*>(&view))
      tool.OwnArrays.push_back(Array("CookerCollider2Ds", stacked->CookerCollider2Ds));
    tool.PlateArrays = {Array("PlateFoods", pans->PlateFoods)};
    for (auto* pan : pans->SrCookers) taps.push_back({Role::Pan, pan});
  } else if (auto* batch = dynamic_cast<CookerTool3View*>(&view)) {
    tool.Kind = Family::Cooker;
    tool.Makes = batch->Ingredient;
    tool.Items.push_back(batch->GlassToolType);
    tool.OwnArrays = {Array("SrGlasses", batch->SrGlasses), Array("Plates", batch->Plates)};
    taps.push_back({Role::Batch, batch->SrMachine});
  } else if (auto* ovens = dynamic_cast<CookerPizzaView*>(&view)) {
    tool.Kind = Family::Cooker;
    tool.OwnArrays = {Array("SrCookers", ovens->SrCookers), Array("CookerTimers", ovens->CookerTimers),
                      Array("CookerFoodViews", ovens->CookerFoodViews)};
    // Ovens get the serving role, but the tool's Makes stays None, so the search for a
    // single-ingredient dish does not match them to a named ingredient.
    for (auto* oven : ovens->SrCookers) taps.push_back({Role::DrinkServe, oven});
  } else if (auto* stock = dynamic_cast<RawMainFoodLogic1View*>(&view)) {
    tool.Makes = stock->Ingredient;
    if (stock->ItemUpgradeType != ItemUpgradeType::None) tool.Items.push_back(stock->ItemUpgradeType);
    tool.PanArrays = {Array("Foods", stock->Foods)};
    taps.push_back({Role::Stock, stock->SrClickableArea});
  } else if (auto* dough = dynamic_cast<RawPizzaView*>(&view)) {
    tool.Makes = dough->Ingredient;
    // Dough goes on an empty plate only, which makes it fit as the first ingredient of a recipe
    // and not as a later one.
    tool.Linked = {Ingredient::None};
    tool.PlateArrays = {Array("GoDishes", dough->GoDishes)};
    taps.push_back({Role::Garnish, dough->SrClickableArea});
  } else if (auto* plates = dynamic_cast<SpotView*>(&view)) {
    tool.Kind = Family::Plate;
    tool.OwnArrays = {Array("SrPlates", plates->SrPlates), Array("GoDishes", plates->GoDishes)};
    if (auto* combos = dynamic_cast<Spot2View*>(&view))
      tool.OwnArrays.push_back(Array("SpotDishViews", combos->SpotDishViews));
    for (auto* plate : plates->SrPlates) taps.push_back({Role::Plate, plate});
  } else if (auto* pizzaPlates = dynamic_cast<SpotPizzaView*>(&view)) {
    tool.Kind = Family::Plate;
    tool.OwnArrays = {Array("SrPlates", pizzaPlates->SrPlates), Array("GoDishes", pizzaPlates->GoDishes)};
    for (auto* plate : pizzaPlates->SrPlates) taps.push_back({Role::Plate, plate});
  } else if (auto* drink1 = dynamic_cast<DrinkMakerLogic1View*>(&view)) {
    tool.Kind = Family::Drink;
    tool.Makes = drink1->Ingredient;
    tool.Items.push_back(drink1->GlassToolType);
    tool.OwnArrays = {Array("SrGlasses", drink1->SrGlasses)};
    for (auto* glass : drink1->SrGlasses) taps.push_back({Role::DrinkServe, glass});
    // The machine serves as well as the glasses do, so a tap on either counts as serving the
    // drink.
    taps.push_back({Role::DrinkServe, drink1->SrMachine});
  } else if (auto* drink2 = dynamic_cast<DrinkMakerLogic2View*>(&view)) {
    tool.Kind = Family::Drink;
    tool.Makes = drink2->Ingredient;
    tool.Items.push_back(drink2->GlassToolType);
    tool.OwnArrays = {Array("DrinkMakers", drink2->DrinkMakers), Array("Glasses", drink2->Glasses)};
    // A null entry in Glasses still counts towards the array's size; its null renderer is dropped
    // at the end of this function.
    for (auto* glass : drink2->Glasses) taps.push_back({Role::DrinkServe, glass ? glass->SrFillStage : nullptr});
  } else if (auto* drink3 = dynamic_cast<DrinkMakerLogic3View*>(&view)) {
    tool.Kind = Family::Drink;
    tool.Makes = drink3->Ingredient;
    tool.NeedsStart = true;
    tool.Items.push_back(drink3->GlassToolType);
    tool.OwnArrays = {Array("DrinkMakers", drink3->DrinkMakers), Array("Glasses", drink3->Glasses)};
    taps.push_back({Role::DrinkStart, drink3->RawRenderer});
    for (auto* glass : drink3->Glasses) taps.push_back({Role::DrinkServe, glass ? glass->SrFillStage : nullptr});
  } else if (auto* drink4 = dynamic_cast<DrinkMakerLogic4View*>(&view)) {
    tool.Kind = Family::Drink;
    tool.Makes = drink4->Ingredient;
    tool.Items.push_back(drink4->GlassToolType);
    tool.OwnArrays = {Array("Glasses", drink4->Glasses)};
    taps.push_back({Role::DrinkServe, drink4->DrinkMaker ? drink4->DrinkMaker->SrFillStage : nullptr});
  } else if (auto* bottle = dynamic_cast<BottleModuleView*>(&view)) {
    tool.Kind = Family::Drink;
    tool.Makes = bottle->Ingredient;
    tool.Items.push_back(bottle->GlassToolType);
    tool.OwnArrays = {Array("GlassViews", bottle->GlassViews), Array("SrGlasses", bottle->SrGlasses)};
    for (auto* glass : bottle->SrGlasses) taps.push_back({Role::DrinkServe, glass});
  } else if (auto* soup = dynamic_cast<SoupLogicView*>(&view)) {
    tool.Kind = Family::Drink;
    tool.Makes = soup->Ingredient;
    // An automatic soup needs no start tap. The start target is registered either way, because it
    // can still cover other targets on the screen.
    tool.NeedsStart = !soup->IsAutomatic;
    tool.Items.push_back(soup->GlassToolType);
    tool.OwnArrays = {Array("SrGlasses", soup->SrGlasses)};
    for (auto* bowl : soup->SrGlasses) taps.push_back({Role::DrinkServe, bowl});
    taps.push_back({Role::DrinkStart, soup->SrMachine});
  } else if (auto* garnish1 = dynamic_cast<GarnishLogic1View*>(&view)) {
    tool.Makes = garnish1->Ingredient;
    tool.Linked = {garnish1->LinkedIngredient};
    tool.PlateArrays = {Array("GoFoods", garnish1->GoFoods)};
    taps.push_back({Role::Garnish, garnish1->SrClickableArea});
  } else if (auto* garnish2 = dynamic_cast<GarnishLogic2View*>(&view)) {
    tool.Makes = garnish2->Ingredient;
    tool.Linked = garnish2->LinkedIngredients;
    tool.PlateArrays = {Array("GoFoods", garnish2->GoFoods)};
    taps.push_back({Role::Garnish, garnish2->SrClickableArea});
  } else if (auto* garnish3 = dynamic_cast<GarnishLogic3View*>(&view)) {
    tool.Kind = Family::TimedGarnish;
    tool.Makes = garnish3->Ingredient;
    tool.Linked = garnish3->LinkedIngredients;
    tool.Items.push_back(garnish3->ToolType2);
    tool.PlateArrays = {Array("GoFoods", garnish3->GoFoods)};
    // Without a RawItem there are no pieces to measure or tap, and the clickable area below is the
    // tool's one target.
    if (garnish3->RawItem != nullptr) {
      tool.OwnArrays = {Array("RawItem.SprtCookedIngredient", garnish3->RawItem->SprtCookedIngredient)};
      for (auto* piece : garnish3->RawItem->SprtCookedIngredient) taps.push_back({Role::Garnish, piece});
    }
    taps.push_back({Role::Garnish, garnish3->SrClickableArea});
  }
  // Unset renderers are skipped here, so every registered target has a renderer that Covers and
  // Tap can read without a null check.
  for (const auto& [role, renderer] : taps)
    if (renderer != nullptr) targets.push_back({nullptr, role, renderer});
  return tool;
}

std::string PathBelow(const engine::GameObject& object, const engine::GameObject& level) {
  std::string path;
  // Walks up from the object and puts each name in front, ending with the level's own: a Pan under
  // Grill under Level gives "Level/Grill/Pan", the same form as the bot's paths.
  for (const engine::Transform* at = object.GetTransform(); at != nullptr; at = at->Parent()) {
    path = path.empty() ? at->GetGameObject()->Name() : at->GetGameObject()->Name() + "/" + path;
    if (at->GetGameObject() == &level) break;
  }
  return path;
}

// Active once the level wakes: every object from it up to the level is active.
bool ActiveInLevel(const engine::GameObject& object, const engine::GameObject& level) {
  for (const engine::Transform* at = object.GetTransform(); at != nullptr; at = at->Parent()) {
    // Reaching the level answers true before its own flag is read, so a level that is still
    // switched off does not make its tools count as inactive. An object outside the level gives
    // false.
    if (at->GetGameObject() == &level) return true;
    if (!at->GetGameObject()->ActiveSelf()) return false;
  }
  return false;
}

// A touch-down target is hit by its collider's box when it has a collider,
// by its sprite's box otherwise.
bool Covers(const engine::SpriteRenderer& renderer, engine::Vector2 point) {
  // The two boxes are described differently: a collider by centre and half size, a sprite by
  // corner and full size. A collider centred at x 2 with extent 0.5 covers 1.5 to 2.5, edges
  // included. Depth is ignored.
  if (const auto* collider = renderer.GetGameObject()->GetComponent<engine::Collider2D>()) {
    const engine::Bounds box = collider->GetBounds();
    return std::abs(point.x - box.center.x) <= box.extents.x && std::abs(point.y - box.center.y) <= box.extents.y;
  }
  const engine::Rect box = renderer.Bounds();
  return point.x >= box.x && point.x <= box.x + box.width && point.y >= box.y && point.y <= box.y + box.height;
}

// Holds the state of a single run. The constructor gathers tools and targets, Findings runs the
// checks over them, and the config, dishes and ordered names are held by reference, so they must
// outlive it.
class Checker {
 public:
  Checker(RestaurantType kind, engine::GameObject& restaurant, const GameConfig& config,
      const std::vector<DishInfo>& dishes, const std::set<std::string>& ordered)
      : _kind(kind), _name(engine::EnumName(kind)), _config(config), _dishes(dishes), _ordered(ordered) {
    // Without a level there is nothing to gather. The error is recorded, _level stays null, and
    // Findings then returns that one error without running the checks.
    engine::Transform* level = restaurant.GetTransform()->Find("Level");
    if (level == nullptr) {
      Error(_name + ": the scene has no \"Level\" under its root");
      return;
    }
    _level = level->GetGameObject();
    for (ToolView* view : _level->GetComponentsInChildren<ToolView>(true)) {
      if (!ActiveInLevel(*view->GetGameObject(), *_level)) continue;
      // Describe appends to the shared list, so the new tool's targets are those from this index
      // on: with 5 targets before and 7 after, entries 5 and 6 get this owner.
      const size_t first = _targets.size();
      // Each Tool is allocated on its own so that its address stays the same when the list grows;
      // the targets keep plain pointers to it.
      _tools.push_back(std::make_unique<Tool>(Describe(*view, _targets, PathBelow(*view->GetGameObject(), *_level))));
      for (size_t i = first; i < _targets.size(); ++i) _targets[i].Owner = _tools.back().get();
    }
    _strategy = AIStrategy::Create(kind);
  }

  // Moves the list out, so it is meant to be called once for each Checker. The order of the calls
  // is the order of the findings.
  std::vector<Finding> Findings() {
    if (_level == nullptr) return std::move(_findings);
    CheckItems();
    CheckStations();
    CheckOrder();
    CheckIcons();
    CheckDishes();
    return std::move(_findings);
  }

 private:
  void Error(std::string text) { _findings.push_back({true, std::move(text)}); }
  std::string Where(const Tool& tool) const {
    return _name + ", " + std::string(engine::EnumName(tool.Station)) + ", " + Name(tool);
  }
  static std::string Name(const Tool& tool) { return tool.Path + " (" + tool.Class + ")"; }

  // The largest amount over the item's upgrade levels; -1 without a row.
  int LargestAmount(ItemUpgradeType item, int* smallest = nullptr) const {
    for (const ShopUpgradeInfo& row : _config.ShopUpgrades()) {
      // The first row that matches both kind and item decides. With level amounts 2, 3 and 5 the
      // result is 5 and smallest becomes 2; with no matching row the result is -1 and smallest is
      // left untouched.
      if (row.RestaurantType != _kind || row.ItemType != item) continue;
      int largest = 0;
      // Reads the first level directly, so a matching row must have at least one level.
      int least = row.Levels[0].Amount;
      for (const auto& level : row.Levels) {
        largest = std::max(largest, level.Amount);
        least = std::min(least, level.Amount);
      }
      if (smallest != nullptr) *smallest = least;
      return largest;
    }
    return -1;
  }
  // Returns the earliest match in scene order, or null. The checks take this tool as the one whose
  // plates or pans the rest of the station works with.
  const Tool* First(KitchenType station, Family family) const {
    for (const auto& tool : _tools)
      if (tool->Station == station && tool->Kind == family) return tool.get();
    return nullptr;
  }

  void CheckArrays(const Tool& tool, const std::vector<std::pair<std::string, size_t>>& arrays, int amount,
                   const std::string& of) {
    // An array may be longer than the amount but not shorter: 3 slots for an amount of 4 is an
    // error, 5 slots is fine. The cast to int matters when the amount is -1 for a missing row, as
    // an unsigned comparison would turn it into a huge number and report every array.
    for (const auto& [field, size] : arrays)
      if (static_cast<int>(size) < amount)
        Error(Where(tool) + ": " + field + " holds " + std::to_string(size) + ", the shop's largest amount of " +
              of + " is " + std::to_string(amount));
  }

  void CheckItems() {
    for (const auto& tool : _tools) {
      for (ItemUpgradeType item : tool->Items) {
        int smallest = 0;
        const int largest = LargestAmount(item, &smallest);
        const std::string name(engine::EnumName(item));
        // The largest amount starts from 0 for a row that exists, so a negative result can only
        // mean that there is no row.
        if (largest < 0) {
          Error(Where(*tool) + ": item " + name + " has no shop row of " + _name);
        } else if (smallest < 1) {
          Error(Where(*tool) + ": item " + name + " has a shop amount below 1");
        }
      }
      // Only the view's own item measures its arrays. The further items, such as the glass item,
      // are checked for a shop row and a lowest amount but not against array sizes.
      const int own = LargestAmount(tool->View->ToolType);
      CheckArrays(*tool, tool->OwnArrays, own, std::string(engine::EnumName(tool->View->ToolType)));
      // These arrays have one slot for each plate, so the size they need comes from the station's
      // plate tool and not from the tool that holds them. A station without plates skips the
      // comparison; the pans below work the same way.
      if (const Tool* plates = First(tool->Station, Family::Plate))
        CheckArrays(*tool, tool->PlateArrays, LargestAmount(plates->View->ToolType),
                    "the station's plates " + std::string(engine::EnumName(plates->View->ToolType)));
      if (const Tool* pans = First(tool->Station, Family::Cooker))
        CheckArrays(*tool, tool->PanArrays, LargestAmount(pans->View->ToolType),
                    "the station's pans " + std::string(engine::EnumName(pans->View->ToolType)));
    }
  }

  void CheckStations() {
    static const std::pair<Family, const char*> kFamilies[] = {{Family::Plate, "plate tools"},
                                                               {Family::Cooker, "cooker tools"},
                                                               {Family::Drink, "drink-family tools"},
                                                               {Family::TimedGarnish, "timed garnishes"}};
    for (KitchenType station : {KitchenType::Kitchen1, KitchenType::Kitchen2, KitchenType::Kitchen3}) {
      for (const auto& [family, what] : kFamilies) {
        std::vector<const Tool*> found;
        for (const auto& tool : _tools)
          if (tool->Station == station && tool->Kind == family) found.push_back(tool.get());
        if (found.size() < 2) continue;
        if (family == Family::Drink && SingleMachines(found)) continue;
        // Builds a readable list for the message: three tools come out as "A, B and C", two as "A
        // and B".
        std::string names;
        for (size_t i = 0; i < found.size(); ++i)
          names += (i == 0 ? "" : i + 1 == found.size() ? " and " : ", ") + Name(*found[i]);
        Error(_name + ", " + std::string(engine::EnumName(station)) + ": " + std::to_string(found.size()) + " " +
              what + " in one station, " + names);
      }
    }
  }

  // Single machines each add their own model to the station and make
  // different drinks, so several can share a station; any other drink-family
  // tool takes the station's drink models for itself.
  static bool SingleMachines(const std::vector<const Tool*>& tools) {
    // The set finds repeats: inserting a drink that is already there reports false, so two
    // machines of the same drink are refused just like a tool of another class.
    std::set<Ingredient> drinks;
    for (const Tool* tool : tools)
      if (dynamic_cast<DrinkMakerLogic1View*>(tool->View) == nullptr || !drinks.insert(tool->Makes).second)
        return false;
    return true;
  }

  // A raw stock binds its food views to the pans' slots when it starts.
  void CheckOrder() {
    // The position in _tools is taken as the start order. A stock at index 2 whose cooker sits at
    // index 4 is reported, since it would bind pans that have not been set up.
    for (size_t i = 0; i < _tools.size(); ++i) {
      const Tool& tool = *_tools[i];
      if (dynamic_cast<RawMainFoodLogic1View*>(tool.View) == nullptr) continue;
      const Tool* pans = First(tool.Station, Family::Cooker);
      if (pans == nullptr) {
        Error(Where(tool) + ": binds the pans of its station, which has no cooker tool");
        continue;
      }
      for (size_t j = i + 1; j < _tools.size(); ++j)
        if (_tools[j].get() == pans)
          Error(Where(tool) + ": comes before " + Name(*pans) + ", whose pans it binds");
    }
  }

  void CheckIcons() {
    // The "None" icon is required in every restaurant, whatever its dishes are.
    std::vector<std::string> keys = {"None"};
    for (const DishInfo& dish : _dishes) {
      // Joins the ingredient names in recipe order with underscores, so a dish of A and B needs
      // the icon "A_B". The same ingredients in another order make a different key.
      std::string key;
      for (Ingredient ingredient : dish.Ingredients)
        key += (key.empty() ? "" : "_") + std::string(engine::EnumName(ingredient));
      keys.push_back(key);
    }
    for (const std::string& key : keys) {
      const std::string resource = _name + "/Dishes/" + key;
      // With an error code the file query answers false on a failure instead of throwing, so an
      // unreadable path is reported as a missing icon.
      std::error_code ec;
      if (!std::filesystem::is_regular_file(engine::Paths::DataFolder() + "/" + resource + ".json", ec))
        Error(_name + ": no dish icon " + resource);
    }
  }

  // --- The bot's dishes ---

  Hit Tap(const std::string& path) const {
    Hit hit;
    hit.Path = path;
    std::deque<std::string> parts = BotPathInput::SplitPath(path);
    // Bot paths start at "Level", and the search begins at that object, so the first part is
    // checked and then removed. An empty path or another first part leaves the hit unresolved.
    if (parts.empty() || parts.front() != "Level") return hit;
    parts.pop_front();
    engine::GameObject* end = BotPathInput::FindPath(_level, parts);
    if (end == nullptr) return hit;
    // Set before the component test, so an object that exists but has neither sprite nor collider
    // is told apart from a path that leads nowhere.
    hit.Resolved = true;
    if (end->GetComponent<engine::SpriteRenderer>() == nullptr && end->GetComponent<engine::Collider2D>() == nullptr)
      return hit;
    // The tap goes to the object's own position, which need not be the middle of its box. Another
    // tool's target may therefore lie on top there and take the tap.
    const engine::Vector3 at = end->GetTransform()->Position();
    const engine::Vector2 point{at.x, at.y};
    // The highest sorting order wins, the first registered among equals.
    for (const Target& target : _targets) {
      if (!ActiveInLevel(*target.Owner->View->GetGameObject(), *_level) || !Covers(*target.Renderer, point)) continue;
      if (hit.On == nullptr || target.Renderer->SortingOrder() > hit.On->Renderer->SortingOrder()) hit.On = &target;
    }
    return hit;
  }

  static std::string Landing(const Hit& hit) {
    if (!hit.Resolved) return "does not resolve";
    if (hit.On == nullptr) return "lands on no tool";
    return "lands on " + Name(*hit.On->Owner) + " of " + std::string(engine::EnumName(hit.On->Owner->Station));
  }
  // Why a tap misses what it should land on.
  static std::string Misses(const Hit& hit, const std::string& expected) {
    if (!hit.Resolved) return "path " + hit.Path + " does not resolve";
    return "path " + hit.Path + " " + Landing(hit) + ", not on " + expected;
  }
  // A tool with an empty list takes no plate at all, and one that lists None takes an empty plate.
  static bool Takes(const Tool& tool, Ingredient under) {
    return std::find(tool.Linked.begin(), tool.Linked.end(), under) != tool.Linked.end();
  }
  static bool Is(const Hit& hit, Role role, Ingredient makes, KitchenType station) {
    return hit.On != nullptr && hit.On->Does == role && hit.On->Owner->Makes == makes &&
           hit.On->Owner->Station == station;
  }

  // The taps of every step of the level loop: raw preparation of each
  // kitchen, then raw food for the pans of each kitchen that has pans (the
  // first kitchen without them ends the round).
  std::vector<Hit> StepTaps() const {
    std::vector<Hit> taps;
    static constexpr KitchenType kKitchens[] = {KitchenType::Kitchen1, KitchenType::Kitchen2, KitchenType::Kitchen3};
    for (KitchenType kitchen : kKitchens) {
      const std::string path = _strategy->TryToPrepareRaw(kitchen);
      // An empty path means that the strategy has nothing to prepare in this kitchen, so no tap is
      // recorded.
      if (!path.empty()) taps.push_back(Tap(path));
    }
    for (KitchenType kitchen : kKitchens) {
      // Stops the loop instead of skipping the kitchen: with pans in Kitchen1 and Kitchen3 but
      // none in Kitchen2, only Kitchen1's raw food is tapped.
      if (First(kitchen, Family::Cooker) == nullptr) break;
      taps.push_back(Tap(_strategy->GetRawModuleName(kitchen)));
    }
    return taps;
  }

  // Empty when the bot serves the dish; otherwise why not, naming the path.
  std::string WhyUnservable(const DishInfo& dish, const std::vector<Hit>& steps) const {
    const auto& ingredients = dish.Ingredients;
    // Must come first, because the kitchen is read from ingredients[0] below.
    if (ingredients.empty()) return "it has no ingredients";
    // Comes before the source lookups further down, which throw for an ingredient that the map
    // does not hold.
    if (auto missing = _strategy->FindUnmakeableIngredient(ingredients))
      return "ingredient " + std::string(engine::EnumName(*missing)) + " is neither cooked nor has a source path";
    const KitchenType kitchen = _strategy->GetKitchen(ingredients[0]);
    const std::string station(engine::EnumName(kitchen));
    const auto source = _strategy->GetPathesMap();
    // These taps belong to every round and not to one dish, so a single unresolved step makes all
    // dishes that get this far unservable.
    for (const Hit& step : steps)
      if (!step.Resolved) return "path " + step.Path + " (tapped every step) does not resolve";
    Ingredient cooking = Ingredient::None;
    if (_strategy->IsContainsCookingIngredient(ingredients, cooking)) {
      // Ingredients in recipe order at this kitchen's tools, then its plate.
      Ingredient under = Ingredient::None;
      // The loop step stores the ingredient just handled in under and then moves on. For A, B, C
      // the pairs tested are A on None, B on A and C on B, so each tool must accept what the
      // previous one left on top.
      for (size_t j = 0; j < ingredients.size(); under = ingredients[j++]) {
        const Ingredient ingredient = ingredients[j];
        const std::string name(engine::EnumName(ingredient));
        if (_strategy->IsCookingIngredient(ingredient)) {
          const Hit grill = Tap(AIStrategy::FormatPath(_strategy->GetGrillModuleName(kitchen), 1));
          // A batch comes out on the plates by itself, so it fits only as the first ingredient,
          // and it needs no raw stock. Later in the recipe it falls through to the test below and
          // is reported.
          if (Is(grill, Role::Batch, ingredient, kitchen) && j == 0) continue;
          if (!Is(grill, Role::Pan, ingredient, kitchen) || !Takes(*grill.On->Owner, under))
            return Misses(grill, "a cooker of " + name + " in " + station);
          // A pan alone is not enough: one of the taps made every round must also land on a stock
          // of the same ingredient in the same station, or the pan would stay empty.
          const bool stocked = std::any_of(steps.begin(), steps.end(),
                                           [&](const Hit& step) { return Is(step, Role::Stock, ingredient, kitchen); });
          if (!stocked)
            return "path " + _strategy->GetRawModuleName(kitchen) + ": no raw-food tap lands on a stock of " + name +
                   " in " + station;
          continue;
        }
        // The source tap is judged by where it lands, so a correct path that is covered by another
        // tool is reported along with that tool's name.
        const Hit tap = Tap(source.at(ingredient));
        if (!Is(tap, Role::Garnish, ingredient, kitchen) || !Takes(*tap.On->Owner, under))
          return Misses(tap, "a tool that puts " + name + " on the plates of " + station);
      }
      // After all ingredients are placed, the serving tap has to land on a plate of the same
      // station. The food on it needs no test here, because the loop has already followed it.
      const Hit spot = Tap(AIStrategy::FormatPath(_strategy->GetSpotModuleName(kitchen), 1));
      if (spot.On == nullptr || spot.On->Does != Role::Plate || spot.On->Owner->Station != kitchen)
        return Misses(spot, "a plate of " + station);
      return {};
    }
    // Without a cooked ingredient: the bot waits for a ready drink-family
    // tool of the dish's kitchen and taps the sources alone.
    if (First(kitchen, Family::Drink) == nullptr)
      return "it waits for a drink-family tool in " + station + ", which has none";
    // The bot's readiness reads the station's machines of the dish's own food:
    // a single drink made by a drink-family tool needs that tool in the
    // station the bot reads. Where that station's drink tool keeps the
    // station's drink models for itself, no second machine can join it yet:
    // a warning.
    const auto makesIt = [&](const Tool& tool) { return tool.Kind == Family::Drink && tool.Makes == ingredients[0]; };
    std::string elsewhere;
    bool madeThere = false;
    for (const auto& tool : _tools) {
      // Only a dish of one ingredient is tested. For longer recipes both results stay empty and
      // the whole readiness test is passed over.
      if (ingredients.size() != 1 || !makesIt(*tool)) continue;
      if (tool->Station == kitchen) madeThere = true;
      else elsewhere += (elsewhere.empty() ? "" : ", ") + Name(*tool) + " makes it in " +
                        std::string(engine::EnumName(tool->Station));
    }
    if (!madeThere && !elsewhere.empty()) {
      const std::string why = "its readiness reads the drink-family tools of " + station + ", none of which makes " +
                              std::string(engine::EnumName(ingredients[0])) + " (" + elsewhere + ")";
      // True when the station's drink tools are all single machines, which leave room for another
      // one. Then the mismatch counts as a reason the dish fails; otherwise it becomes a warning
      // and the dish is judged further.
      const bool shared = std::all_of(_tools.begin(), _tools.end(), [&](const auto& tool) {
        return tool->Station != kitchen || tool->Kind != Family::Drink ||
               dynamic_cast<DrinkMakerLogic1View*>(tool->View) != nullptr;
      });
      if (shared) return why;
      _warnings.push_back(_name + ", dish " + dish.Name + ": the bot taps it for nothing while another drink is ready: " +
                          why + "; that station's drink tool takes the station's drink models for itself");
    }
    // Keeps one tap for each ingredient in recipe order, so taps[j] is the source of
    // ingredients[j] in the messages below.
    std::vector<Hit> taps;
    for (Ingredient ingredient : ingredients) {
      taps.push_back(Tap(source.at(ingredient)));
      if (!taps.back().Resolved) return "path " + taps.back().Path + " does not resolve";
    }
    // The dish's own taps come before the steps, so the searches below prefer a target that the
    // dish itself reaches.
    std::vector<Hit> all = taps;
    all.insert(all.end(), steps.begin(), steps.end());
    if (ingredients.size() == 1) {
      for (const Hit& hit : all) {
        // Only a serving target that makes this very ingredient counts. The first one found
        // settles the dish, whether it turns out to be started or not.
        if (hit.On == nullptr || hit.On->Does != Role::DrinkServe || hit.On->Owner->Makes != ingredients[0]) continue;
        const Tool& drink = *hit.On->Owner;
        // The start tap must reach the same tool that serves, not just another tool of the same
        // drink. Tools that fill on their own pass at once.
        const bool started = !drink.NeedsStart || std::any_of(all.begin(), all.end(), [&](const Hit& other) {
                               return other.On != nullptr && other.On->Owner == &drink && other.On->Does == Role::DrinkStart;
                             });
        if (!started) return "no tap starts " + Name(drink) + " (path " + hit.Path + " serves it)";
        return {};
      }
    }
    // A plate put together by the sources (and the batches the steps start) and served by a tap.
    const Hit* plate = nullptr;
    // Takes the first tap that lands on a plate and ignores any later ones.
    for (const Hit& hit : all)
      if (plate == nullptr && hit.On != nullptr && hit.On->Does == Role::Plate) plate = &hit;
    if (plate == nullptr) {
      std::string landings;
      for (const Hit& tap : taps) landings += (landings.empty() ? "" : "; ") + tap.Path + " " + Landing(tap);
      return "no tap serves it: " + landings;
    }
    // The station is read from the plate that is actually tapped, which may differ from the
    // strategy's kitchen for this dish. All ingredients must then arrive there.
    const KitchenType at = plate->On->Owner->Station;
    Ingredient under = Ingredient::None;
    for (size_t j = 0; j < ingredients.size(); under = ingredients[j++]) {
      const Ingredient ingredient = ingredients[j];
      // Asks only whether some tap puts the ingredient on what lies below it, not whether the taps
      // come in recipe order. A batch again counts for the first ingredient only.
      const bool put = std::any_of(all.begin(), all.end(), [&](const Hit& hit) {
        return (Is(hit, Role::Garnish, ingredient, at) && Takes(*hit.On->Owner, under)) ||
               (j == 0 && Is(hit, Role::Batch, ingredient, at));
      });
      if (!put)
        return "path " + taps[j].Path + " " + Landing(taps[j]) + ": nothing puts " +
               std::string(engine::EnumName(ingredient)) + " on the plates of " + std::string(engine::EnumName(at)) +
               " that " + plate->Path + " serves";
    }
    return {};
  }

  void CheckDishes() {
    // Tested here and not in the constructor, so the scene checks still report their findings for
    // a kind without a strategy.
    if (!_strategy) {
      Error(_name + ": the bot has no strategy for this kind");
      return;
    }
    // The step taps do not depend on the dish, so they are worked out once and shared by all.
    const std::vector<Hit> steps = StepTaps();
    _warnings.clear();
    for (const DishInfo& dish : _dishes) {
      const std::string why = WhyUnservable(dish, steps);
      if (why.empty()) continue;
      // A dish that no customer record lists gives a warning, while one that is listed gives an
      // error.
      const bool ordered = _ordered.count(dish.Name) > 0;
      _findings.push_back({ordered, _name + ", dish " + dish.Name + (ordered ? "" : " (ordered by no level)") +
                                        ": the bot cannot serve it: " + why});
    }
    // Added after the loop, so the readiness warnings follow all the findings on unservable
    // dishes.
    for (const std::string& warning : _warnings) _findings.push_back({false, warning});
  }

  RestaurantType _kind;
  std::string _name;
  const GameConfig& _config;
  const std::vector<DishInfo>& _dishes;
  const std::set<std::string>& _ordered;
  engine::GameObject* _level = nullptr;
  std::vector<std::unique_ptr<Tool>> _tools;
  // Hits keep pointers to these elements, so nothing may be added once the constructor is done.
  std::vector<Target> _targets;
  std::unique_ptr<AIStrategy> _strategy;
  std::vector<Finding> _findings;
  // Mutable because WhyUnservable is const and still has to note a warning for a dish it may go on
  // to accept.
  mutable std::vector<std::string> _warnings;
};

}  // namespace

KitchenSceneCheck::KitchenSceneCheck(RestaurantType kind, engine::GameObject& restaurant, const GameConfig& config)
    : _kind(kind), _restaurant(restaurant), _config(config) {
  // A dish belongs to the kind when the name of its first ingredient starts with the kind's name:
  // for a kind X, a dish that starts with XBun is taken, whatever follows it. Dishes without
  // ingredients are left out.
  const std::string prefix(engine::EnumName(kind));
  for (const DishInfo& dish : config.Dishes())
    if (!dish.Ingredients.empty() && std::string(engine::EnumName(dish.Ingredients[0])).rfind(prefix, 0) == 0)
      Dishes.push_back(dish);
  // Several records can order the same dish; the set keeps its name once.
  for (const CustomerRestaurantInfo& record : config.CustomersRestaurantInfo(kind))
    for (const DishInfo& dish : record.Dishes) OrderedDishes.insert(dish.Name);
}

std::vector<KitchenSceneCheck::Finding> KitchenSceneCheck::Run() const {
  // Each run builds a new Checker, so calling it again gathers the scene afresh and does not
  // repeat earlier findings.
  return Checker(_kind, _restaurant, _config, Dishes, OrderedDishes).Findings();
}

std::vector<std::string> KitchenSceneCheck::Errors(const std::vector<Finding>& findings) {
  // Keeps the texts of the errors in their order and leaves the warnings out, so an empty result
  // can still go with findings that are only warnings.
  std::vector<std::string> out;
  for (const Finding& finding : findings)
    if (finding.Error) out.push_back(finding.Text);
  return out;
}

}  // namespace game::test
