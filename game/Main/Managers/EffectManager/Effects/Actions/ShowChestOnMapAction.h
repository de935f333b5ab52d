#pragma once
// The burst over a chest that just opened on the map, at the chest's world
// position; it ends when the burst does.
#include <vector>

#include "Main/Core/ActionBase.h"
#include "engine/Math/Vector3.h"

namespace game {

class ShowChestOnMapAction : public ActionBase {
 public:
  explicit ShowChestOnMapAction(const engine::Vector3& position) : _positions{position} {}
  const std::vector<engine::Vector3>& Positions() const { return _positions; }

 protected:
  // The burst comes with the effects service; until it runs there is
  // nothing to wait for.
  bool Do() override { return true; }

 private:
  std::vector<engine::Vector3> _positions;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ShowChestOnMapAction, "Game.Effects.ShowChestOnMapAction")
