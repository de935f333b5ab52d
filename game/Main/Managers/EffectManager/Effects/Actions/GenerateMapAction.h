#pragma once
// Asks the lobby map to rebuild its points (after a chest opened).
#include "Main/Core/ActionBase.h"
#include "Main/Core/Inject.h"

namespace game {

class MapManager;

class GenerateMapAction : public ActionBase {
 protected:
  void CollectInjectFields(Inject& inject) const override;
  bool Do() override;

  MapManager* _mapManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GenerateMapAction, "Game.Effects.GenerateMapAction")
