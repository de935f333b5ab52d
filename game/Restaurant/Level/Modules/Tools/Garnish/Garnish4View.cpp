/*
 * Draws two independent states of one model: how many portions are ready, and whether another is
 * being prepared. A portion can therefore be on show while the next one is in progress.
 */
#include "Restaurant/Level/Modules/Tools/Garnish/Garnish4View.h"

#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Image.h"

namespace game {

void Garnish4View::Awake() {
  if (SprtCookedIngredient != nullptr) ToolObjects::SetActive(SprtCookedIngredient->GetGameObject(), false);
}

void Garnish4View::OnModelChanged(Garnish4Model* model) {
  const bool prepared = model->CountIngredients > 0;
  if (SprtCookedIngredient != nullptr) {
    ToolObjects::SetActive(SprtCookedIngredient->GetGameObject(), prepared);
    // A count of 0 also picks the half sprite, but the renderer's object is hidden then; 1 shows
    // half, and 2 or more show full.
    ToolObjects::SetSprite(SprtCookedIngredient,
                           model->CountIngredients < 2 ? model->HalfSprite : model->FullSprite);
  }
  ToolObjects::SetActive(GoEmptyIngredient, !prepared);
  const bool preparing = model->Duration > 0;
  // This switches off the view's own object when idle, so GoIdle and the portion picture can be
  // seen then only if they sit outside it in the hierarchy.
  ToolObjects::SetActive(GetGameObject(), preparing);
  ToolObjects::SetActive(GoTimer, preparing);
  for (engine::GameObject* item : GoInProgress) ToolObjects::SetActive(item, preparing);
  ToolObjects::SetActive(GoIdle, !preparing);
  if (ImgFillTimer != nullptr) ImgFillTimer->SetFillAmount(model->Progress());
}

void Garnish4View::DeclareFields(engine::FieldList& f) {
  f.Add("GoIdle", &Garnish4View::GoIdle);
  f.Add("GoTimer", &Garnish4View::GoTimer);
  f.Add("GoInProgress", &Garnish4View::GoInProgress);
  f.Add("ImgFillTimer", &Garnish4View::ImgFillTimer);
  f.Add("SprtCookedIngredient", &Garnish4View::SprtCookedIngredient);
  f.Add("GoEmptyIngredient", &Garnish4View::GoEmptyIngredient);
}

}  // namespace game

PD_COMPONENT(game::Garnish4View, "Garnish4View")
