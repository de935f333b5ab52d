/*
 * Builds one customer's order by matching the dish names in its row against the already parsed
 * dish list, which must therefore be loaded first.
 */
#include "Main/Config/CustomerRestaurantInfo.h"

#include <algorithm>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"

namespace game {

CustomerRestaurantInfo CustomerRestaurantInfo::Parse(const ConfigRow& values,
                                                     const std::vector<DishInfo>& dishes) {
  CustomerRestaurantInfo info;
  info.Level = ConfigCells::Int(values, 0);
  info.SubLevel = ConfigCells::Int(values, 1);
  // A row of five cells yields two dishes; one of three or fewer yields none.
  size_t end = std::min<size_t>(values.size(), 6);
  for (size_t i = 3; i < end; ++i) {
    const std::string& name = values[i];
    auto it = std::find_if(dishes.begin(), dishes.end(), [&](const DishInfo& d) { return d.Name == name; });
    if (it == dishes.end()) {
      Log::Warning(Channel::Config, "Not found dish with name " + name);
      // The empty dish holds the place, so later dishes keep their index.
      info.Dishes.emplace_back();
    } else {
      info.Dishes.push_back(*it);
    }
  }
  return info;
}

}  // namespace game
