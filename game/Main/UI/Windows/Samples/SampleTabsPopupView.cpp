/*
 * Registers the tabbed popup and binds its tab buttons and content area, on top of the fields its
 * base view declares.
 */
#include "Main/UI/Windows/Samples/SampleTabsPopupView.h"

#include "Main/UI/Windows/TabItemView.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"

namespace game {

void SampleTabsPopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowView::DeclareFields(f);
  f.Add("_tabs", &SampleTabsPopupView::_tabs);
  f.Add("_content", &SampleTabsPopupView::_content);
}

}  // namespace game

PD_COMPONENT(game::SampleTabsPopupView, "SampleTabsPopupView")
