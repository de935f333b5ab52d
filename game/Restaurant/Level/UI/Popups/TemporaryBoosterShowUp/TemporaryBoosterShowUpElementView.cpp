/*
 * Fills one booster entry when its model changes, putting the icon into the image and the text
 * into the label. Each part is skipped if the template lacks it, so one can be missing without
 * affecting the other.
 */
#include "Restaurant/Level/UI/Popups/TemporaryBoosterShowUp/TemporaryBoosterShowUpElementView.h"

#include "Main/UI/ImageOverride.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Text.h"

namespace game {

void TemporaryBoosterShowUpElementView::DeclareFields(engine::FieldList& f) {
  f.Add("_img", &TemporaryBoosterShowUpElementView::_img);
  f.Add("_txt", &TemporaryBoosterShowUpElementView::_txt);
}

void TemporaryBoosterShowUpElementView::OnModelChanged(TemporaryBoosterShowUpElementModel* model) {
  if (engine::Object::IsAlive(_img)) _img->SetAsyncSprite(model->Icon);
  if (engine::Object::IsAlive(_txt)) _txt->SetText(model->Text);
}

}  // namespace game

PD_COMPONENT(game::TemporaryBoosterShowUpElementView, "TemporaryBoosterShowUpElementView")
