#pragma once
// The restaurant's kitchen tools: which tool module drives each kind of tool
// view. Fill writes one entry per line of the kitchen's tool table
// (ToolModuleTable) into GameConfig::ToolViewToModuleMap; the level then
// gives every active view of such an exact class its module, in scene order.
// Link adds a tool that is not a ToolView:
//
//   Link<SomeView, SomeModule>(config);
//
// A module is made from the view alone, or, for a view that names its
// station (KitchenType Kitchen() const) and a module made from (Kitchen&,
// TView*), from the level's Kitchen of that station and the view.
#include <concepts>
#include <memory>
#include <typeinfo>

#include "Main/Config/GameConfig.h"
#include "Main/Config/KitchenType.h"
#include "Main/Core/Context.h"
#include "Restaurant/Domain/Kitchen.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Scene/Component.h"

namespace game {

class ToolModuleLinks {
 public:
  // Repeated calls write the same pairs again.
  static void Fill(GameConfig& config);

  template <class TView, class TModule>
  static void Link(GameConfig& config) {
    config.ToolViewToModuleMap[typeid(TView)] = [](engine::Component& component,
                                                   Context& context) -> std::shared_ptr<Module<>> {
      auto& view = static_cast<TView&>(component);
      if constexpr (std::constructible_from<TModule, Kitchen&, TView*> && requires(const TView& v) {
                      { v.Kitchen() } -> std::convertible_to<KitchenType>;
                    }) {
        return std::make_shared<TModule>(context.Get<GameManager>()->GetKitchen(view.Kitchen()), &view);
      } else {
        return std::make_shared<TModule>(&view);
      }
    };
  }
};

}  // namespace game
