#pragma once
// What the level's music needs of the window service: the windows opening
// and closing (by window id) and whether a window is on the stack. The level
// hands the window service's own events and stack to the music keeper
// through it.
#include "Main/Core/Event.h"

namespace game {

class ILevelWindows {
 public:
  // The kitchen shop, opened from the level.
  static constexpr int kShopWindow = 13;

  virtual ~ILevelWindows() = default;
  // Raised with the id of a window that opened, and of one that closed.
  virtual Event<int>& WindowOpened() = 0;
  virtual Event<int>& WindowClosed() = 0;
  virtual bool IsOpen(int windowId) const = 0;
};

}  // namespace game
