#pragma once
// A restaurant building on the map in its reached and unreached looks, and
// where its next-restaurant tag stands.
#include "Main/Config/RestaurantType.h"
#include "engine/Resources/FieldTraits.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

struct RestaurantMapStruct {
  game::RestaurantType RestaurantType = game::RestaurantType::None;
  engine::GameObject* Active = nullptr;
  engine::GameObject* Inactive = nullptr;
  engine::Transform* NewRestaurantPosition = nullptr;

  // Shows the reached look when true, the other one when false.
  void SetRestaurantView(bool isActive) const;

  static void DeclareRecordFields(engine::RecordFields<RestaurantMapStruct>& f);
};

}  // namespace game
