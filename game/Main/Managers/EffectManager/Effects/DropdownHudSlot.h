#pragma once
// One slot of the lobby's dropdown HUD as the currency flights see it: its
// sliding part (resting place = start position, off screen = end position)
// and the rectangle the icons fly to.
namespace engine {
class RectTransform;
}

namespace game {

class MoveableBehaviour;

struct DropdownHudSlot {
  MoveableBehaviour* moveable = nullptr;
  engine::RectTransform* toFlyTransform = nullptr;
};

}  // namespace game
