#pragma once
// The ActionManager with read access to its running top-level actions.
#include <memory>
#include <vector>

#include "Main/Core/ActionManager.h"

namespace game {

class ExtendedActionManager : public ActionManager {
 public:
  const std::vector<std::shared_ptr<ActionBase>>& Actions() const { return _actions; }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ExtendedActionManager, "Game.Core.ExtendedActionManager")
