/*
 * Shows a garnish being cut: Awake hides the cut pieces once, and each model change then updates
 * the timer, the working objects and the fill image.
 */
#include "Restaurant/Level/Modules/Tools/Garnish/Garnish3View.h"

#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Image.h"

namespace game {

void Garnish3View::Awake() {
  // Nothing in this class shows the pieces again, so whoever uses them must activate them.
  for (engine::SpriteRenderer* piece : SprtCookedIngredient)
    if (piece != nullptr) ToolObjects::SetActive(piece->GetGameObject(), false);
}

void Garnish3View::OnModelChanged(Garnish3Model* model) {
  const bool cutting = model->Duration > 0;
  ToolObjects::SetActive(GoTimer, cutting);
  for (engine::GameObject* item : GoInProgress) ToolObjects::SetActive(item, cutting);
  // Progress is passed on without checking the cutting flag, so when no cut runs the image shows
  // whatever the model reports.
  if (ImgFillTimer != nullptr) ImgFillTimer->SetFillAmount(model->Progress());
}

void Garnish3View::DeclareFields(engine::FieldList& f) {
  f.Add("GoTimer", &Garnish3View::GoTimer);
  f.Add("GoInProgress", &Garnish3View::GoInProgress);
  f.Add("ImgFillTimer", &Garnish3View::ImgFillTimer);
  f.Add("SprtCookedIngredient", &Garnish3View::SprtCookedIngredient);
}

}  // namespace game

PD_COMPONENT(game::Garnish3View, "Garnish3View")
