#pragma once
// Keeps the blinking warning frames of the level's order bubbles in step:
// every frame added restarts the blinking of all of them together. One per
// order pool; the bubbles find it among their parents.
#include <vector>

#include "Main/Core/BehaviourComponent.h"
#include "engine/Scene/Object.h"

namespace engine {
class Image;
}

namespace game {

class OrderSyncBehaviour : public BehaviourComponent {
 public:
  // Seconds of one fade (to transparent, then back).
  static constexpr float kDurationFade = 0.5f;
  static constexpr int kInfLoop = -1;

  // Adds the frame, then restarts every frame's blinking from the first
  // frame's position.
  void SyncWarningFrame(engine::Image* imgWarningFrame);
  // Opaque white, its blinking stopped, out of the list.
  void RemoveWarningFrame(engine::Image* imgWarningFrame);

  size_t FramesCount() const { return _warningFrameList.size(); }

 private:
  std::vector<engine::WeakRef<engine::Image>> _warningFrameList;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::OrderSyncBehaviour, "Game.Restaurant.OrderSyncBehaviour")
