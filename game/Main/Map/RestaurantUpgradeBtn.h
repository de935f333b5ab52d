#pragma once
// The upgrade button of a restaurant on the map: its clickable sprite.
#include "Main/Config/RestaurantType.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/FieldTraits.h"

namespace game {

struct RestaurantUpgradeBtn {
  game::RestaurantType RestaurantType = game::RestaurantType::None;
  engine::SpriteRenderer* Button = nullptr;

  static void DeclareRecordFields(engine::RecordFields<RestaurantUpgradeBtn>& f) {
    f.Add("RestaurantType", &RestaurantUpgradeBtn::RestaurantType);
    f.Add("Button", &RestaurantUpgradeBtn::Button);
  }
};

}  // namespace game
