#pragma once
// What the region map view shows: the restaurants reached, the upgrade
// buttons' text and whether they show, the counter of the chest that leads
// off the map, and the low-quality switch.
#include <string>
#include <vector>

#include "Main/Config/RestaurantType.h"
#include "Main/Core/Observable.h"

namespace engine {
class Camera;
}

namespace game {

class MapModel : public Observable {
 public:
  engine::Camera* Camera = nullptr;
  std::vector<RestaurantType> ActiveRestaurant;
  std::string LocalizationUpgrade;
  bool IsRestaurantUpgradeBtnsActive = false;
  bool IsLastChest = false;
  std::string LastChestText;
  bool IsLowPerformance = false;
};

}  // namespace game
