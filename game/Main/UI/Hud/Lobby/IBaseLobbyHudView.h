#pragma once
// What every lobby button view offers its presenter besides IHud: the parts
// that slide off screen while a window is open and back when input returns.
#include <vector>

namespace game {

class MoveableBehaviour;

class IBaseLobbyHudView {
 public:
  virtual ~IBaseLobbyHudView() = default;
  virtual const std::vector<MoveableBehaviour*>& MoveableObjects() const = 0;
};

}  // namespace game
