/*
 * Binds the two shine parts from the template; the getters hand them to the code that animates
 * them.
 */
#include "Main/UI/BadgeView.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/RectTransform.h"
#include "engine/UI/Image.h"

namespace game {

void BadgeView::DeclareFields(engine::FieldList& f) {
  f.Add("_shineTransform", &BadgeView::_shineTransform);
  f.Add("_shineIcon", &BadgeView::_shineIcon);
}

}  // namespace game

PD_COMPONENT(game::BadgeView, "BadgeView")
