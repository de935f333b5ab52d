/*
 * Turns a cooking slot's countdown into what the player sees in the pan. Binding a slot resets the
 * view to hidden with no look; after that each model change derives the look from Duration, and
 * SetMeatSprite switches the sprite and marks. _type holds the last look, so these are touched
 * only when it changes, while the steam is set on every call.
 */
#include "Restaurant/Level/Modules/Tools/Cooker/CookerFoodView.h"

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"

namespace game {

void CookerFoodView::ApplyContent(std::span<const std::shared_ptr<engine::Sprite>> sprites) {
  _typeFoodSprites.assign(sprites.begin(), sprites.end());
}

void CookerFoodView::OnApplyModel(BaseCookerModel* model) {
  BaseCookerFoodView::OnApplyModel(model);
  // With None stored, the first look after binding counts as a change and gets its sprite.
  _type = CookerFoodType::None;
  HideSmokes();
  ToolObjects::SetActive(_goBurntSmoke, false);
  ToolObjects::SetActive(_goBurnt, false);
  ToolObjects::SetActive(GetGameObject(), false);
}

void CookerFoodView::OnComponentDisabled() {
  BaseCookerFoodView::OnComponentDisabled();
  HideSmokes();
}

void CookerFoodView::OnModelChanged(BaseCookerModel* model) {
  INGREDIENT_CHANGED.Invoke();
  const bool empty = model->IsEmpty();
  ToolObjects::SetActive(GetGameObject(), !empty);
  const float duration = model->Duration;
  // Duration counts down. With a BurntDuration of 5, 8 is raw, 5 down to 0 is fried and anything
  // below 0 is burnt; an empty slot below 0 keeps its last look.
  if (duration > model->BurntDuration) {
    SetMeatSprite(CookerFoodType::Raw);
  } else if (duration >= 0) {
    SetMeatSprite(CookerFoodType::Fried);
  } else if (model->GetIngredient() != Ingredient::None) {
    SetMeatSprite(CookerFoodType::Burnt);
  }
  const bool burnt = _type == CookerFoodType::Burnt;
  for (engine::GameObject* object : _goInactives) ToolObjects::SetActive(object, empty || burnt);
  for (engine::GameObject* object : _goActives) ToolObjects::SetActive(object, !empty && !burnt);
}

void CookerFoodView::SetMeatSprite(CookerFoodType type) {
  // Comes before the early return because the slot can fill or empty while the look stays the
  // same.
  SetSmokes(type != CookerFoodType::Burnt && Model() != nullptr && !Model()->IsEmpty());
  if (type == _type) return;
  _type = type;
  const auto index = static_cast<size_t>(type);
  // None is -1 and becomes a huge index here, so the size check also keeps it from picking a
  // sprite.
  if (_srFood != nullptr && index < _typeFoodSprites.size()) _srFood->SetSprite(_typeFoodSprites[index]);
  // Despite its name this smoke belongs to the fried look, as a warning before the food burns.
  ToolObjects::SetActive(_goBurntSmoke, type == CookerFoodType::Fried);
  ToolObjects::SetActive(_goBurnt, type == CookerFoodType::Burnt);
}

void CookerFoodView::HideSmokes() { SetSmokes(false); }

void CookerFoodView::SetSmokes(bool active) {
  for (engine::GameObject* smoke : _goSmokes) {
    if (smoke == nullptr) {
      Log::Warning(Channel::Restaurant, "Missing asset " + Name(), this);
      continue;
    }
    ToolObjects::SetActive(smoke, active);
  }
}

void CookerFoodView::DeclareFields(engine::FieldList& f) {
  f.Add("_typeFoodSprites", &CookerFoodView::_typeFoodSprites);
  f.Add("_srFood", &CookerFoodView::_srFood);
  f.Add("_goSmokes", &CookerFoodView::_goSmokes);
  f.Add("_goBurntSmoke", &CookerFoodView::_goBurntSmoke);
  f.Add("_goBurnt", &CookerFoodView::_goBurnt);
  f.Add("_goActives", &CookerFoodView::_goActives);
  f.Add("_goInactives", &CookerFoodView::_goInactives);
}

}  // namespace game

PD_COMPONENT(game::CookerFoodView, "CookerFoodView")
