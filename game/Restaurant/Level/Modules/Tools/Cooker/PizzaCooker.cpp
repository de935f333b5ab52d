/*
 * Binds one topping's renderer, ingredient and sprite list to their scene names, so a pizza view's
 * records can be filled from data.
 */
#include "Restaurant/Level/Modules/Tools/Cooker/PizzaCooker.h"

#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"

namespace game {

void PizzaCooker::DeclareRecordFields(engine::RecordFields<PizzaCooker>& f) {
  f.Add("SrFood", &PizzaCooker::SrFood);
  f.Add("IngredientsFood", &PizzaCooker::IngredientsFood);
  f.Add("Sprites", &PizzaCooker::Sprites);
}

}  // namespace game
