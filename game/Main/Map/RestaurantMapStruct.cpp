/*
 * Switches a restaurant's two building objects against each other and names the record's fields
 * for loading.
 */
#include "Main/Map/RestaurantMapStruct.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

// Both objects get opposite states in one call, so with both alive exactly one is switched on.
void RestaurantMapStruct::SetRestaurantView(bool isActive) const {
  if (engine::Object::IsAlive(Active)) Active->SetActive(isActive);
  if (engine::Object::IsAlive(Inactive)) Inactive->SetActive(!isActive);
}

void RestaurantMapStruct::DeclareRecordFields(engine::RecordFields<RestaurantMapStruct>& f) {
  f.Add("RestaurantType", &RestaurantMapStruct::RestaurantType);
  f.Add("Active", &RestaurantMapStruct::Active);
  f.Add("Inactive", &RestaurantMapStruct::Inactive);
  f.Add("NewRestaurantPosition", &RestaurantMapStruct::NewRestaurantPosition);
}

}  // namespace game
