#pragma once
// Map authoring: numbers the level dots. DoNumeration writes startNumber,
// startNumber + 1, ... into every active world-space text under the
// component's object (itself included), in hierarchy order.
#include "engine/Scene/Component.h"

namespace game::DevTools {

class LevelDotsNumerator : public engine::Component {
 public:
  int startNumber = 1;
  int numeration = 0;

  void DoNumeration();
};

}  // namespace game::DevTools

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DevTools::LevelDotsNumerator, "Game.DevTools.LevelDotsNumerator")
