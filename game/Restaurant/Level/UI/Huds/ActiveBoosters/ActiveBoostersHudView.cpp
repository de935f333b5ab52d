/*
 * Binds the template's "Items" to the button list that ActiveBoostersHudMediator walks to set up,
 * find and release its buttons.
 */
#include "Restaurant/Level/UI/Huds/ActiveBoosters/ActiveBoostersHudView.h"

#include "Restaurant/Level/UI/Huds/ActiveBoosters/ActiveBoosterItemView.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

void ActiveBoostersHudView::DeclareFields(engine::FieldList& f) {
  f.Add("Items", &ActiveBoostersHudView::_items);
}

}  // namespace game

PD_COMPONENT(game::ActiveBoostersHudView, "ActiveBoostersHudView")
