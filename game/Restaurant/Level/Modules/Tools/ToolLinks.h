#pragma once
// The tutorial links of the kitchen tools: each family's key list per
// station, and appending or removing a tool's renderers to the list of the
// tool's own station only.
//
//   for (auto [kitchen, key] : ToolLinks::kSpotKeys)
//     ToolLinks::Link(*_uiLinkManager, _view->Kitchen(), kitchen, key, _view->SrPlates);
#include <array>
#include <utility>
#include <vector>

#include "Main/Config/KitchenType.h"
#include "Main/Managers/UILinkManager/UILinkKey.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "engine/Render/SpriteRenderer.h"

namespace game {

class ToolLinks {
 public:
  using Keys = std::array<std::pair<KitchenType, UILinkKey>, 3>;

  static constexpr Keys kCookedKeys = {{{KitchenType::Kitchen1, UILinkKey::CookedElementsKitchen1},
                                        {KitchenType::Kitchen2, UILinkKey::CookedElementsKitchen2},
                                        {KitchenType::Kitchen3, UILinkKey::CookedElementsKitchen3}}};
  static constexpr Keys kSpotKeys = {{{KitchenType::Kitchen1, UILinkKey::SpotElementsKitchen1},
                                      {KitchenType::Kitchen2, UILinkKey::SpotElementsKitchen2},
                                      {KitchenType::Kitchen3, UILinkKey::SpotElementsKitchen3}}};
  static constexpr Keys kDrinkKeys = {{{KitchenType::Kitchen1, UILinkKey::DrinkElementsKitchen1},
                                       {KitchenType::Kitchen2, UILinkKey::DrinkElementsKitchen2},
                                       {KitchenType::Kitchen3, UILinkKey::DrinkElementsKitchen3}}};

  // Appends every renderer (hidden ones included) to the key's list when
  // the kitchen is the tool's own.
  static void Link(UILinkManager& links, KitchenType own, KitchenType kitchen, UILinkKey key,
                   const std::vector<engine::SpriteRenderer*>& renderers) {
    if (kitchen != own) return;
    for (engine::SpriteRenderer* renderer : renderers) links.LinkComponentList(key, renderer);
  }
  static void Unlink(UILinkManager& links, KitchenType own, KitchenType kitchen, UILinkKey key,
                     const std::vector<engine::SpriteRenderer*>& renderers) {
    if (kitchen != own) return;
    for (engine::SpriteRenderer* renderer : renderers) links.UnlinkComponentList(key, renderer);
  }
};

}  // namespace game
