#pragma once
// A window view with tab buttons, in the ascending order of the tab values.
#include <vector>

#include "Main/UI/Windows/IWindow.h"

namespace game {

class TabItemView;

class IWindowWithTabs : public virtual IWindow {
 public:
  virtual std::vector<TabItemView*> Tabs() const = 0;
};

}  // namespace game
