/*
 * Checks whether a restaurant's shop lists a tool's item and reports a missing row. Nothing is
 * remembered between calls: each failing call logs again, so a caller that wants one warning must
 * ask once.
 */
#include "Restaurant/Level/Modules/Tools/ToolShop.h"

#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "engine/Core/EnumNames.h"
#include "engine/Scene/Component.h"

namespace game {

bool ToolShop::HasRow(const ShopManager& shop, ItemUpgradeType item, RestaurantType restaurant,
                      const engine::Component& tool) {
  if (shop.HasItem(item, restaurant)) return true;
  Log::Warning(Channel::Restaurant, "The kitchen tool " + tool.Name() + " is " + engine::EnumName(item) +
                                        ", which the " + engine::EnumName(restaurant) +
                                        " shop does not list: it stays hidden and its dish pays 0");
  return false;
}

}  // namespace game
