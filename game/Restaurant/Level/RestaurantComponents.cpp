#include "Restaurant/Level/RestaurantComponents.h"

#include "Restaurant/Level/Client/ClientAppearanceView.h"
#include "Restaurant/Level/Client/ClientView.h"
#include "Restaurant/Level/LevelView.h"
#include "Restaurant/Level/Order/OrderDishView.h"
#include "Restaurant/Level/Order/OrderSyncBehaviour.h"
#include "Restaurant/Level/Order/OrderView.h"
#include "Restaurant/Level/UI/FoodTruck/FoodTruckLevelStartPopupView.h"
#include "Restaurant/Level/UI/FoodTruck/FoodTruckLevelWinPopupView.h"
#include "Restaurant/Level/UI/FoodTruck/FoodTruckProgressTester.h"
#include "Restaurant/Level/UI/FoodTruck/FoodTruckProgressView.h"
#include "Restaurant/Level/UI/Huds/Pause/PauseHudView.h"
#include "Restaurant/Level/UI/Popups/LevelStartBar/LevelStartBarPopupView.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

void RegisterRestaurantComponents() {
  engine::ComponentRegistry::Register<LevelView>("LevelView");
  engine::ComponentRegistry::Register<OrderView>("OrderView");
  engine::ComponentRegistry::Register<OrderDishView>("OrderDishView");
  engine::ComponentRegistry::Register<OrderSyncBehaviour>("OrderSyncBehaviour");
  engine::ComponentRegistry::Register<ClientView>("ClientView");
  engine::ComponentRegistry::Register<ClientAppearanceView>("ClientAppearanceView");
  engine::ComponentRegistry::Register<FoodTruckProgressView>("FoodTruckProgressView");
  engine::ComponentRegistry::Register<FoodTruckProgressTester>("FoodTruckProgressTester");
  engine::ComponentRegistry::Register<FoodTruckLevelStartPopupView>("FoodTruckLevelStartPopupView");
  engine::ComponentRegistry::Register<FoodTruckLevelWinPopupView>("FoodTruckLevelWinPopupView");
  engine::ComponentRegistry::Register<PauseHudView>("PauseHudView");
  engine::ComponentRegistry::Register<LevelStartBarPopupView>("LevelStartBarPopupView");
}

}  // namespace game
