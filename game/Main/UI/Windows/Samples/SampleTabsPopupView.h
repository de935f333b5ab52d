#pragma once
// The sample tabbed popup of the window tests ("Popups/SampleTabs"): three
// tab buttons over a content area where the tab pages go, and a close button.
#include <vector>

#include "Main/UI/Windows/BaseWindowView.h"
#include "Main/UI/Windows/IWindowWithTabs.h"
#include "Main/UI/Windows/Samples/SampleWindowInput.h"

namespace engine {
class FieldList;
class Transform;
}  // namespace engine

namespace game {

class TabItemView;

class SampleTabsPopupView : public BaseWindowView<SampleWindowInput>, public IWindowWithTabs {
 public:
  std::vector<TabItemView*> Tabs() const override { return _tabs; }
  // Where the pages are made.
  engine::Transform* Content() const { return _content; }

  static void DeclareFields(engine::FieldList& f);

 private:
  std::vector<TabItemView*> _tabs;
  engine::Transform* _content = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SampleTabsPopupView, "Game.UI.SampleTabsPopupView")
