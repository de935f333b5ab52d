#include "Restaurant/Level/RestaurantComponents.h"

#include "Restaurant/Level/Client/ClientAppearanceView.h"
#include "Restaurant/Level/Client/ClientView.h"
#include "Restaurant/Level/LevelView.h"
#include "Restaurant/Level/Order/OrderDishView.h"
#include "Restaurant/Level/Order/OrderSyncBehaviour.h"
#include "Restaurant/Level/Order/OrderView.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

void RegisterRestaurantComponents() {
  engine::ComponentRegistry::Register<LevelView>("LevelView");
  engine::ComponentRegistry::Register<OrderView>("OrderView");
  engine::ComponentRegistry::Register<OrderDishView>("OrderDishView");
  engine::ComponentRegistry::Register<OrderSyncBehaviour>("OrderSyncBehaviour");
  engine::ComponentRegistry::Register<ClientView>("ClientView");
  engine::ComponentRegistry::Register<ClientAppearanceView>("ClientAppearanceView");
}

}  // namespace game
